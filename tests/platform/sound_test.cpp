#include "platform/sound.h"
#include "platform/wav_reader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>

using namespace platform;

namespace {

// A short stereo sine tone made here, so no sound file is shipped with the tests.
QString writeTone(const QString &path, int frames, int rate = 22050)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    EXPECT_NE(f, nullptr);
    std::vector<short> data(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const short v = short(8000 * std::sin(i * 2 * M_PI * 440 / rate));
        data[size_t(i) * 2] = v;
        data[size_t(i) * 2 + 1] = short(-v);
    }
    sf_writef_short(f, data.data(), frames);
    sf_close(f);
    return path;
}

} // namespace

TEST(WavReader, ReadsEveryFrameOfAWavFileInChunks)
{
    QTemporaryDir dir;
    const QString path = writeTone(dir.filePath(QStringLiteral("着信.wav")), 5000);
    WavReader reader(path);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.sampleRate(), 22050);
    EXPECT_EQ(reader.channels(), 2);
    std::vector<int16_t> chunk;
    size_t samples = 0;
    int chunks = 0;
    int16_t second = 0;
    while (reader.read(chunk, 2048)) {
        if (chunks == 0)
            second = chunk[3]; // right channel of frame 1 is the inverted left
        samples += chunk.size();
        ++chunks;
    }
    EXPECT_EQ(samples, 5000u * 2);
    EXPECT_EQ(chunks, 3);
    EXPECT_EQ(second, int16_t(-int16_t(8000 * std::sin(2 * M_PI * 440 / 22050))));
}

TEST(WavReader, MissingOrGarbageFileIsNotOpen)
{
    QTemporaryDir dir;
    QFile junk(dir.filePath(QStringLiteral("junk.wav")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("RIFF this is not a sound");
    junk.close();
    for (const QString &path : {QString(), dir.filePath(QStringLiteral("none.wav")), junk.fileName()}) {
        WavReader reader(path);
        EXPECT_FALSE(reader.isOpen()) << path.toStdString();
        std::vector<int16_t> out(4);
        EXPECT_FALSE(reader.read(out, 16));
        EXPECT_TRUE(out.empty());
    }
}

// With no sound server to reach, a sound is silence: even a long synchronous sound returns
// at once instead of holding the window for its length, and nothing fails.
TEST(SystemSound, NoSoundServerMeansSilenceThatDoesNotBlock)
{
    QTemporaryDir dir;
    const QByteArray oldServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath(QStringLiteral("no-server"))));
    const QString longTone = writeTone(dir.filePath(QStringLiteral("long.wav")), 22050 * 60); // one minute
    {
        SystemSound sound;
        QElapsedTimer clock;
        clock.start();
        sound.playSync(dir.filePath(QStringLiteral("missing.wav")));
        sound.playSync(longTone);
        sound.playAsync(longTone);
        sound.playAsync(longTone); // replaces the first
        sound.waitIdle();
        EXPECT_LT(clock.elapsed(), 30000) << "a minute-long sound was waited for without a device";
        sound.playAsync(longTone); // destroying the service while a sound is under way stops it
    }
    if (oldServer.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", oldServer);
}

TEST(RecordingSound, RecordsCallsInOrder)
{
    RecordingSound sound;
    sound.playSync(QStringLiteral("a.wav"));
    sound.beep();
    sound.playAsync(QStringLiteral("b.wav"));
    const QList<RecordingSound::Call> expected{{RecordingSound::Kind::Sync, QStringLiteral("a.wav")},
                                               {RecordingSound::Kind::Beep, QString()},
                                               {RecordingSound::Kind::Async, QStringLiteral("b.wav")}};
    EXPECT_EQ(sound.calls, expected);
}
