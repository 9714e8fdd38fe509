// What the rest of the checker does to the mascot.

#include "mascot/mascot_host.h"
#include "mascot/zapoform.h"

#include <QAction>

namespace mascot {

void zapoform::freezeMascot()
{
    stopTimers();
}

void zapoform::stopTimers()
{
    Timer1.stop();
    ActTimer.stop();
}

void zapoform::leaveEventAnimation()
{
    if (m_walking) {
        // A walk cut short (a check or a deletion began meanwhile) goes back to its column.
        m_walking = false;
        zapoRight = m_walkHome;
        placeAt(zapoRight, zapoBottom, kWidth, kHeight);
        controls(true);
    }
    if (m_gesturing) {
        m_gesturing = false;
        controls(true);
    }
}

void zapoform::startMailArrival()
{
    leaveEventAnimation();
    stopTimers();
    newMailFlag = 1;
    animStep = 0;
    mascotState = kStateRcvMail;
    Do_actRcvMail();
    flushDrawing();
}

void zapoform::startAlchemyGesture(int mode)
{
    leaveEventAnimation();
    animStep = 0;
    mascotState = kStateAlchemy;
    Do_actAlchemy(mode);
    flushDrawing();
}

void zapoform::returnMascotToBase()
{
    if (mascotState == kStateAlchemy && m_gesturing) {
        // The gesture goes on watching the deletion; a check that froze it lets it go on.
        if (!ActTimer.isEnabled())
            ActTimer.start();
        return;
    }
    returnToIdle();
}

void zapoform::returnToIdle()
{
    leaveEventAnimation();
    unballoon();
    mascotState = kStateRestore;
    animStep = 1;
    ActTimer.setInterval(100);
    ActTimer.start();
}

void zapoform::mascotAfterTimeup()
{
    leaveEventAnimation();
    unballoon();
    mascotState = kStateBlink;
    animStep = 1;
    ActTimer.setInterval(100);
    ActTimer.start();
}

void zapoform::resumeAfterOptions()
{
    leaveEventAnimation();
    stopTimers();
    mascotState = kStateYawn;
    animStep = 1;
    ActTimer.start();
}

void zapoform::setMailerMenuEnabled(int index, bool enabled)
{
    if (QAction *entry = menuItem(index == 1 ? QStringLiteral("mexe1") : QStringLiteral("mexe2")))
        entry->setEnabled(enabled);
}

} // namespace mascot
