/*
 * Drives the X display for desktop tests through the xdotool command. Each helper runs xdotool as
 * a child process and reads its trimmed standard output. findWindow and waitForWindow return
 * window id 0 when nothing matches.
 */
#include "x_desktop.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace xdesktop {

// Waits at most 10 seconds; a missing or stalled xdotool gives empty output.
QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

unsigned long findWindow(const QString &namePattern, bool onlyVisible)
{
    QStringList arguments{QStringLiteral("search")};
    if (onlyVisible)
        arguments << QStringLiteral("--onlyvisible");
    arguments << QStringLiteral("--name") << namePattern;
    // A search prints one id per line, and only the first is taken; toULong turns empty output
    // into 0.
    return xdotool(arguments).section(u'\n', 0, 0).toULong();
}

// Searches before checking the deadline, so a zero timeout still searches once; it polls every 100
// ms.
unsigned long waitForWindow(const QString &namePattern, int timeoutMs, bool onlyVisible)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (const unsigned long found = findWindow(namePattern, onlyVisible))
            return found;
        if (deadline.hasExpired())
            return 0;
        QThread::msleep(100);
    }
}

QString windowName(unsigned long window)
{
    return xdotool({QStringLiteral("getwindowname"), QString::number(window)});
}

void clickIn(unsigned long window, QPoint at)
{
    // With --window the point is relative to that window; the pauses give the application time to
    // see the move before the click and to handle the click.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window), QString::number(at.x()),
             QString::number(at.y()), QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("click"),
             QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.3")});
}

void typeText(const QString &text)
{
    // Types with 30 ms between keystrokes.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

void key(const QString &keys)
{
    xdotool({QStringLiteral("key"), keys});
}

} // namespace xdesktop
