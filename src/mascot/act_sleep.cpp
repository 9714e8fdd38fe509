// Do_actSleep (state 3): asleep under its balloon; every ten seconds it wakes with
// probability 1/20.

#include "mascot/random_source.h"
#include "mascot/zapoform.h"

namespace mascot {

void zapoform::Do_actSleep()
{
    recompute();
    switch (animStep) {
    case 0:
        hold(zapo(0));
        face(3);
        envelope();
        balloon(2, 300);
        next(10000, 1);
        break;
    default:
        if (draw(m_random, 10) != 0) {
            face(3);
            envelope();
            next(10000, 1);
            break;
        }
        unballoon();
        hold(zapo(0));
        if (newMailFlag != 0) {
            envelope();
            refresh();
        }
        idle();
        break;
    }
}

} // namespace mascot
