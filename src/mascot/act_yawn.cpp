// Do_actYawn (state 2): a yawn with its balloon for a second.

#include "mascot/zapoform.h"

namespace mascot {

void zapoform::Do_actYawn()
{
    recompute();
    switch (animStep) {
    case 0:
        hold(zapo(0));
        face(2);
        envelope();
        balloon(1, 300);
        next(1000, 1);
        break;
    default:
        unballoon();
        hold(zapo(0));
        envelope();
        idle();
        break;
    }
}

} // namespace mascot
