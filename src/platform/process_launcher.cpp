/*
 * The system launcher starts programs with QProcess::startDetached, their output forwarded to
 * ours, and waits in a nested QEventLoop until a pidfd reports the exit or a 100 ms poll no longer
 * finds the process; the recording double logs each call and makes up ids.
 */
#include "platform/process_launcher.h"

#include <QEventLoop>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

int openPidFd(qint64 pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
#else
    (void)pid;
    return -1;
#endif
}

bool processAlive(qint64 pid)
{
    // Signal 0 only probes the process; EPERM means it exists but we may not signal it.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

qint64 SystemProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return 0;
    return pid;
}

void SystemProcessLauncher::waitProcess(qint64 pid)
{
    if (pid <= 0)
        return;
    // The detached program is not our child, so its end is seen through a pidfd (readable
    // once the process has exited), with a light poll where the kernel has none.
    QEventLoop loop;
    // A pidfd turns readable when the process exits, which quits the loop.
    const int fd = openPidFd(pid);
    if (fd >= 0) {
        QSocketNotifier notifier(fd, QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        loop.exec();
        ::close(fd);
        return;
    }
    // Without a pidfd, a process already gone returns at once instead of waiting for the first
    // tick.
    if (!processAlive(pid))
        return;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!processAlive(pid))
            loop.quit();
    });
    poll.start();
    loop.exec();
}

qint64 RecordingProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    started.append({program, arguments});
    // Ids run 1001, 1002 and so on by call count, failed starts included, because each start is
    // recorded before failStart is checked.
    return failStart ? 0 : 1000 + started.size();
}

void RecordingProcessLauncher::waitProcess(qint64 pid)
{
    waited.append(pid);
    if (onWait)
        onWait();
}

} // namespace platform
