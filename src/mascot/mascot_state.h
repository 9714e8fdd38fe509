#pragma once
// mascotState: the animation in progress.

#include <QtGlobal>

namespace mascot {

enum MascotState : qint16 {
    kStateNone = 0,       // idle, nothing run yet
    kStateBlink = 1,      // Do_actBlink
    kStateYawn = 2,       // Do_actYawn
    kStateSleep = 3,      // Do_actSleep
    kStateRcvMail = 4,    // Do_actRcvMail
    kStateAlchemy = 5,    // Do_actAlchemy
    kStateHair = 6,       // Do_actHair
    kStateSnack = 7,      // Do_actSnack
    kStateAlchemy2 = 8,   // Do_actAlchemy2
    kStateIceCream = 9,   // Do_actIceCream
    kStateCookie = 10,    // Do_actCookie
    kStateRestore = 99,   // Do_actRestore
};

} // namespace mascot
