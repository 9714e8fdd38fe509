/*
 * Plays sound files through PulseAudio's simple API, reading samples via WavReader in 2048-frame
 * chunks. Asynchronous requests go to the single worker thread in AsyncPlayer, which holds at most
 * one pending path. Each new request sets a cancel flag that stops the file in progress between
 * chunks. playSync first stops the worker and waits until it is idle, then plays on the caller's
 * thread, so the two never sound together.
 */
#include "platform/sound.h"

#include "platform/wav_reader.h"

#include <QApplication>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {
namespace {

// Cancel is seen only between chunks. So up to one more chunk, about 46 ms at 44100 Hz, can be
// written after it is set.
constexpr int kChunkFrames = 2048;

// Plays one file to its end, or until `cancel` turns true. No server or no readable
// file simply returns: a missing sound must never bother the user.
void playFile(const QString &path, const std::atomic<bool> *cancel)
{
    WavReader reader(path);
    if (!reader.isOpen())
        return;
    pa_sample_spec sampleSpec{};
    sampleSpec.format = PA_SAMPLE_S16NE;
    sampleSpec.rate = uint32_t(reader.sampleRate());
    sampleSpec.channels = uint8_t(reader.channels());
    // A rate or channel count that PulseAudio rejects ends the play silently, before any stream is
    // opened.
    if (!pa_sample_spec_valid(&sampleSpec))
        return;
    int error = 0;
    pa_simple *stream = pa_simple_new(nullptr, "pomku", PA_STREAM_PLAYBACK, nullptr, "pomku sound", &sampleSpec,
                                      nullptr, nullptr, &error);
    if (!stream)
        return;
    std::vector<int16_t> samples;
    bool cancelled = false;
    while (reader.read(samples, kChunkFrames)) {
        if (cancel && cancel->load()) {
            cancelled = true;
            break;
        }
        if (pa_simple_write(stream, samples.data(), samples.size() * sizeof(int16_t), &error) < 0)
            break;
    }
    // A cancel flushes, dropping buffered audio at once. Otherwise drain waits until everything
    // written has played, which is why a synchronous play returns only at the sound's end.
    if (cancelled || (cancel && cancel->load()))
        pa_simple_flush(stream, &error);
    else
        pa_simple_drain(stream, &error);
    pa_simple_free(stream);
}

} // namespace

// One worker thread; a new request cancels the sound in progress, as an asynchronous
// play replaces the previous one.
class SystemSound::AsyncPlayer {
public:
    AsyncPlayer() : m_thread([this] { run(); }) {}
    ~AsyncPlayer()
    {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
            // Setting m_cancel stops a file in progress, so join() does not wait for the file to
            // finish.
            m_cancel = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void play(const QString &path)
    {
        {
            std::lock_guard lock(m_mutex);
            // A newer path overwrites one not yet played, so only the latest request is heard.
            m_pending = path;
            m_cancel = true;
        }
        m_wake.notify_all();
    }

    // Stops what plays and waits until the worker is idle.
    void stopAndWait()
    {
        std::unique_lock lock(m_mutex);
        m_pending.reset();
        m_cancel = true;
        m_wake.notify_all();
        // The wait also covers a file the worker has already taken, since m_busy stays true until
        // playFile returns.
        m_idle.wait(lock, [this] { return !m_busy && !m_pending; });
    }

    void waitIdle()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_busy && !m_pending; });
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_quit || m_pending.has_value(); });
            if (m_quit)
                return;
            const QString path = *m_pending;
            m_pending.reset();
            // m_cancel is cleared only here, under the lock. A cancel set by a request that
            // arrives during a play therefore stays set until that play stops.
            m_cancel = false;
            m_busy = true;
            // The lock is released while playing, so play() and stopAndWait() can queue a path and
            // set the flag meanwhile.
            lock.unlock();
            playFile(path, &m_cancel);
            lock.lock();
            m_busy = false;
            m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<QString> m_pending;
    std::atomic<bool> m_cancel{false};
    bool m_busy = false;
    bool m_quit = false;
    // Declared last, so every other member is built before the constructor starts the thread that
    // uses them.
    std::thread m_thread;
};

SystemSound::SystemSound() : m_async(std::make_unique<AsyncPlayer>()) {}

SystemSound::~SystemSound() = default;

void SystemSound::playSync(const QString &path)
{
    // A synchronous sound replaces an asynchronous one that still plays.
    m_async->stopAndWait();
    // With a null cancel pointer playFile always drains, so this blocks until the whole sound has
    // played.
    playFile(path, nullptr);
}

void SystemSound::playAsync(const QString &path)
{
    m_async->play(path);
}

void SystemSound::beep()
{
    QApplication::beep();
}

void SystemSound::waitIdle()
{
    m_async->waitIdle();
}

} // namespace platform
