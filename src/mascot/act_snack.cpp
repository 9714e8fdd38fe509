// Do_actSnack (state 7): sweets from a plate, chewing.

#include "mascot/random_source.h"
#include "mascot/zapoform.h"

namespace mascot {

void zapoform::Do_actSnack()
{
    recompute();
    switch (animStep) {
    case 0:
        shape(zapo(9));
        envelope();
        next(1000, 1);
        break;
    case 1:
        shape(zapo(10));
        envelope();
        next(1000, 2);
        break;
    case 2:
        mouth(35);
        envelope();
        refresh();
        next(500, 3);
        break;
    default: {
        // s is 0 only for u ≤ 0.05, one chance in 20, which ends the snack. It is 1 or 2 with
        // chance 1/5, which goes back to the plate at step 1. Otherwise zapo(10) is held and step
        // 2 chews again.
        const int s = draw(m_random, 10);
        if (s == 0) {
            shape(zapo(0));
            envelope();
            idle();
        } else if (s <= 2) {
            shape(zapo(9));
            envelope();
            next(1000, 1);
        } else {
            hold(zapo(10));
            envelope();
            next(1000, 2);
        }
        break;
    }
    }
}

} // namespace mascot
