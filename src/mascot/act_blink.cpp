// Do_actBlink (state 1): the eyes shut for a fifth of a second.

#include "mascot/zapoform.h"

namespace mascot {

void zapoform::Do_actBlink()
{
    recompute();
    switch (animStep) {
    case 0:
        hold(zapo(0));
        face(1);
        envelope();
        next(200, 1);
        break;
    default:
        hold(zapo(0));
        envelope();
        idle();
        break;
    }
}

} // namespace mascot
