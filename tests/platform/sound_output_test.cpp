// The sound service against a real PulseAudio server (a private one with a null sink): what
// is played arrives at the sink, a synchronous play returns only after the sound, an
// asynchronous one at once.

#include "platform/sound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {

// Used both for the tone file and for the recording stream.
constexpr int kRate = 22050;

// Writes a stereo 16-bit WAV holding a 440 Hz sine at amplitude 12000 on both channels. For
// example, 500 ms gives 22050*500/1000 = 11025 frames. Returns path so the call can be used
// inline.
QString writeTone(const QString &path, int milliseconds)
{
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    const int frames = kRate * milliseconds / 1000;
    std::vector<short> data(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i)
        data[size_t(i) * 2] = data[size_t(i) * 2 + 1] = short(12000 * std::sin(i * 2 * M_PI * 440 / kRate));
    sf_writef_short(f, data.data(), frames);
    sf_close(f);
    return path;
}

class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QStringLiteral("/usr/bin/pulseaudio")))
            GTEST_SKIP() << "pulseaudio is not installed (scripts/setup-deps installs it)";
        m_socket = m_dir.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the server's home and runtime directories at the temporary directory.
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        // -n skips the default configuration. The server stays in the foreground, never exits when
        // idle, writes no pid file, and loads only a null sink named pomku_test and a native
        // socket at m_socket that accepts anonymous clients.
        m_server.start(QStringLiteral("/usr/bin/pulseaudio"),
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
                        QStringLiteral("module-null-sink sink_name=pomku_test"), QStringLiteral("-L"),
                        QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(m_socket)});
        ASSERT_TRUE(m_server.waitForStarted(5000));
        // The socket appears once the server is ready. This waits up to 100 × 50 ms = 5 s.
        for (int i = 0; i < 100 && !QFile::exists(m_socket); ++i)
            QThread::msleep(50);
        ASSERT_TRUE(QFile::exists(m_socket)) << m_server.readAll().toStdString();
        m_oldServer = qgetenv("PULSE_SERVER");
        // From here on, PulseAudio clients in this process connect to the private server through
        // PULSE_SERVER.
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_socket));
    }
    void TearDown() override
    {
        if (m_server.state() != QProcess::NotRunning) {
            qputenv("PULSE_SERVER", m_oldServer);
            // terminate asks the server to quit, and kill follows if it has not ended after 5 s.
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
        }
    }

    // Records the sink's monitor on a thread until stopped; keeps the loudest sample.
    void startRecording()
    {
        m_recorder = std::thread([this] {
            // The stream reads signed 16-bit native-endian stereo at kRate. In the buffer
            // attributes, -1 keeps the server default and only fragsize is set.
            pa_sample_spec sampleSpec{PA_SAMPLE_S16NE, kRate, 2};
            // Small fragments: a read returns every few milliseconds, not every two seconds.
            pa_buffer_attr attr{uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1), 4096};
            int error = 0;
            pa_simple *in = pa_simple_new(nullptr, "pomku test", PA_STREAM_RECORD, "pomku_test.monitor", "monitor",
                                          &sampleSpec, nullptr, &attr, &error);
            // m_recording tells the test whether the monitor stream opened. m_started releases the
            // wait in startRecording in either case.
            m_recording = in != nullptr;
            m_started = true;
            if (!in)
                return;
            std::vector<short> chunk(1024);
            while (!m_stop) {
                if (pa_simple_read(in, chunk.data(), chunk.size() * sizeof(short), &error) < 0)
                    break;
                // Keeps the largest absolute sample seen. Only this thread writes m_peak.
                for (short s : chunk)
                    m_peak = std::max(m_peak.load(), std::abs(int(s)));
            }
            pa_simple_free(in);
        });
        // Waits until the thread has tried to open the stream, so m_recording is meaningful when
        // startRecording returns.
        while (!m_started)
            QThread::msleep(5);
    }
    int stopRecording()
    {
        // The loop checks m_stop after each read, so join returns once the current read ends.
        m_stop = true;
        m_recorder.join();
        return m_peak;
    }

    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_server;
    QByteArray m_oldServer;
    std::thread m_recorder;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_recording{false};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_peak{0};
};

} // namespace

TEST_F(SoundOutputTest, SynchronousPlayReachesTheSinkAndReturnsAfterTheSound)
{
    const QString tone = writeTone(m_dir.filePath(QStringLiteral("tone.wav")), 500);
    startRecording();
    ASSERT_TRUE(m_recording);
    platform::SystemSound sound;
    QElapsedTimer clock;
    clock.start();
    sound.playSync(tone);
    // A 500 ms tone must keep playSync busy for at least 400 ms. The 200 ms pause lets the tail
    // reach the monitor before recording stops.
    EXPECT_GE(clock.elapsed(), 400) << "returned before the sound had played";
    QThread::msleep(200);
    // 6000 is half the tone's amplitude of 12000.
    EXPECT_GT(stopRecording(), 6000) << "nothing arrived at the sink";
}

TEST_F(SoundOutputTest, AsynchronousPlayReturnsAtOnceAndStillPlays)
{
    const QString tone = writeTone(m_dir.filePath(QStringLiteral("tone.wav")), 1500);
    startRecording();
    ASSERT_TRUE(m_recording);
    platform::SystemSound sound;
    QElapsedTimer clock;
    clock.start();
    sound.playAsync(tone);
    // playAsync must return within 750 ms, half of the 1500 ms tone, and waitIdle must then block
    // until at least 1200 ms have passed.
    EXPECT_LT(clock.elapsed(), 750) << "an asynchronous play blocked";
    sound.waitIdle();
    EXPECT_GE(clock.elapsed(), 1200) << "the sound was cut short";
    EXPECT_GT(stopRecording(), 6000);
}

TEST_F(SoundOutputTest, SilenceOnlyWhereThereIsNothingToPlay)
{
    startRecording();
    ASSERT_TRUE(m_recording);
    platform::SystemSound sound;
    // A missing file must play nothing, so the peak must stay under 100.
    sound.playSync(m_dir.filePath(QStringLiteral("missing.wav")));
    QThread::msleep(300);
    EXPECT_LT(stopRecording(), 100);
}
