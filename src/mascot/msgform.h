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
    // The hide timer: a tip stays up until its tick, at most two seconds; a new tip while one
    // is up does not restart the period. The tick stops it, so a hidden tip wakes no one.
    platform::Timer Timer1{2000};

private:
    const QWidget &m_mascot;
    TwipsScale m_scale;
};

} // namespace mascot
