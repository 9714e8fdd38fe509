#pragma once
// New-mail and alchemy sounds. Synchronous play returns when the sound has ended;
// asynchronous play returns at once and replaces whatever asynchronous sound is playing.
// A missing audio device or an unreadable file is silence, never an error.

#include <QList>
#include <QString>

#include <memory>

namespace platform {

class Sound {
public:
    virtual ~Sound() = default;
    virtual void playSync(const QString &path) = 0;
    virtual void playAsync(const QString &path) = 0;
    virtual void beep() = 0;
};

// WAV (and every other format libsndfile reads) through the PulseAudio simple API.
class SystemSound : public Sound {
public:
    SystemSound();
    ~SystemSound() override;
    SystemSound(const SystemSound &) = delete;
    SystemSound &operator=(const SystemSound &) = delete;

    void playSync(const QString &path) override;
    void playAsync(const QString &path) override;
    void beep() override;

    // Blocks until no asynchronous sound is playing (tests and shutdown).
    void waitIdle();

private:
    class AsyncPlayer;
    std::unique_ptr<AsyncPlayer> m_async;
};

// Test double: records every call in order.
class RecordingSound : public Sound {
public:
    enum class Kind { Sync, Async, Beep };
    struct Call {
        Kind kind;
        QString path; // empty for Beep
        bool operator==(const Call &) const = default;
    };

    void playSync(const QString &path) override { calls.append({Kind::Sync, path}); }
    void playAsync(const QString &path) override { calls.append({Kind::Async, path}); }
    void beep() override { calls.append({Kind::Beep, QString()}); }

    QList<Call> calls;
};

} // namespace platform
