#pragma once
// msgform: the status tip. A one-line box just above the mascot's right edge, always in front
// and never activated, hidden again by its two-second timer.

#include "mascot/twips_scale.h"
#include "platform/timer.h"

#include <QFrame>

class QLabel;

namespace mascot {

class msgform : public QFrame {
    Q_OBJECT
public:
    // `mascot` is the window the tip belongs to.
    msgform(const QWidget &mascot, TwipsScale scale);

    void ShowMsgform(const QString &msg);

    QLabel *msglabel = nullptr;
    // The hide timer: once started it ticks every two seconds for the rest of the run; a new
    // tip does not restart its period, so a tip stays up until the next tick.
    platform::Timer Timer1{2000};

private:
    const QWidget &m_mascot;
    TwipsScale m_scale;
};

} // namespace mascot
