/*
 * Tests the two process launchers. SystemProcessLauncher starts real detached programs, returns
 * their pid or 0 when the start fails, and waits for a pid while Qt events keep running.
 * RecordingProcessLauncher records each start and wait, runs onWait on a wait, and returns 0 while
 * failStart is set. Real programs show that they ran by creating a file that the tests poll for.
 */
#include "platform/process_launcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Polls for up to 10 s, running events in 20 ms slices, because a detached program gives no finish
// signal to wait on.
bool waitForFile(const QString &path)
{
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return QFile::exists(path);
}

} // namespace

TEST(SystemProcessLauncher, StartsADetachedProgramWithItsArguments)
{
    QTemporaryDir dir;
    // The marker name holds quotes and spaces, so it must reach touch as one argument, neither
    // split nor quoted.
    const QString marker = dir.filePath(QStringLiteral("ran with 'quotes' and spaces"));
    SystemProcessLauncher launcher;
    const qint64 pid = launcher.startDetached(QStringLiteral("/usr/bin/touch"), {marker});
    EXPECT_GT(pid, 0);
    EXPECT_TRUE(waitForFile(marker));
}

TEST(SystemProcessLauncher, MissingProgramGivesZero)
{
    SystemProcessLauncher launcher;
    EXPECT_EQ(launcher.startDetached(QStringLiteral("/nonexistent/pomkuopt"), {}), 0);
}

TEST(SystemProcessLauncher, WaitProcessReturnsAfterTheEndAndKeepsEventsRunning)
{
    QTemporaryDir dir;
    const QString done = dir.filePath(QStringLiteral("done"));
    SystemProcessLauncher launcher;
    // sh sets $0 to the first argument after the -c script, so the path in done reaches touch
    // without becoming part of the script text.
    const qint64 pid = launcher.startDetached(QStringLiteral("/bin/sh"),
                                              {QStringLiteral("-c"), QStringLiteral("sleep 0.5; touch \"$0\""), done});
    ASSERT_GT(pid, 0);
    int ticks = 0;
    QTimer timer;
    // The timer only ticks if events run while waitProcess blocks.
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    launcher.waitProcess(pid);
    EXPECT_TRUE(QFile::exists(done)) << "returned before the process ended";
    EXPECT_GT(ticks, 0) << "window events did not run during the wait";
}

TEST(SystemProcessLauncher, WaitOnAnEndedProcessReturnsAtOnce)
{
    SystemProcessLauncher launcher;
    const qint64 pid = launcher.startDetached(QStringLiteral("/bin/true"), {});
    ASSERT_GT(pid, 0);
    launcher.waitProcess(pid);
    launcher.waitProcess(pid); // long gone by now
    launcher.waitProcess(0);
    SUCCEED();
}

TEST(RecordingProcessLauncher, RecordsStartsAndRunsTheWaitAction)
{
    RecordingProcessLauncher launcher;
    int runs = 0;
    launcher.onWait = [&] { ++runs; };
    const qint64 pid = launcher.startDetached(QStringLiteral("/x/pomkuopt"), {QStringLiteral("-a")});
    launcher.waitProcess(pid);
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started[0].program, QStringLiteral("/x/pomkuopt"));
    EXPECT_EQ(launcher.started[0].arguments, QStringList{QStringLiteral("-a")});
    EXPECT_EQ(launcher.waited, QList<qint64>{pid});
    EXPECT_EQ(runs, 1);
    launcher.failStart = true;
    EXPECT_EQ(launcher.startDetached(QStringLiteral("/x/pomkuopt"), {}), 0);
}
