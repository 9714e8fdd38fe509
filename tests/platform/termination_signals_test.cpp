/*
 * Raises SIGTERM and then SIGHUP in the test process and expects TerminationSignals to turn each
 * into a terminationRequested emission, in the order raised, once the event loop runs.
 */
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <csignal>

TEST(TerminationSignals, ASignalArrivesOnTheEventLoop)
{
    platform::TerminationSignals signals;
    QList<int> received;
    QObject::connect(&signals, &platform::TerminationSignals::terminationRequested,
                     [&](int number) { received << number; });
    ::raise(SIGTERM); // would end the test program without the handler
    ::raise(SIGHUP);
    // The numbers arrive through the event loop, so events are pumped until both are received or
    // five seconds pass.
    QDeadlineTimer deadline(5000);
    while (received.size() < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(received, QList<int>({SIGTERM, SIGHUP}));
}
