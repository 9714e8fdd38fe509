#pragma once
// Lets the event loop run (sockets, notifiers, timers) until a condition holds, with a bound.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace testsupport {

inline bool pumpUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QTimer wake; // bounds each wait for events
    wake.start(5);
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the event loop for a while whatever happens (to show that nothing does).
inline void pumpFor(int ms)
{
    const QDeadlineTimer deadline(ms);
    pumpUntil([&] { return deadline.hasExpired(); }, ms + 1000);
}

} // namespace testsupport
