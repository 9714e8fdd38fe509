#pragma once
// Starting other programs: detached (mail programs) or detached and waited for while the
// caller's windows, timers and sockets keep running (the options editor).

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the program with its own life; the process id, or 0 when it could not start.
    virtual qint64 startDetached(const QString &program, const QStringList &arguments) = 0;
    // Returns when process `pid` has ended, letting window events run meanwhile.
    virtual void waitProcess(qint64 pid) = 0;
};

class SystemProcessLauncher : public ProcessLauncher {
public:
    qint64 startDetached(const QString &program, const QStringList &arguments) override;
    void waitProcess(qint64 pid) override;
};

// Test double: records starts; `onWait` stands in for what the waited-for program does.
class RecordingProcessLauncher : public ProcessLauncher {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };
    qint64 startDetached(const QString &program, const QStringList &arguments) override;
    void waitProcess(qint64 pid) override;

    QList<Start> started;
    QList<qint64> waited;
    bool failStart = false;
    std::function<void()> onWait;
};

} // namespace platform
