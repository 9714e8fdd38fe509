// Do_actIceCream (state 9): an ice cream, licking, now and then a heart.

#include "mascot/random_source.h"
#include "mascot/zapoform.h"

namespace mascot {

void zapoform::Do_actIceCream()
{
    recompute();
    switch (animStep) {
    case 0:
        shape(zapo(12));
        envelope();
        next(1000, 1);
        break;
    case 1: {
        // s runs from 0 to 15. It is 0 only for u·15 ≤ 0.5, about one chance in 30, which ends the
        // animation. It is 1 or 2 for u·15 in (0.5, 2.5], 2 chances in 15, which shows balloon 6.
        const int s = draw(m_random, 15);
        if (s == 0) {
            unballoon();
            shape(zapo(0));
            envelope();
            idle();
        } else if (s <= 2) {
            balloon(6, 100);
            envelope();
            // draw(3) is 0 for u ≤ 1/6, so about one time in six step 2 takes the balloon down
            // before licking resumes.
            next(1000, draw(m_random, 3) == 0 ? 2 : 1);
        } else {
            envelope();
            next(1000, 3);
        }
        break;
    }
    case 2:
        unballoon();
        envelope();
        next(1000, 1);
        break;
    default:
        mouth(34);
        envelope();
        refresh();
        // After half a second the cycle starts again at step 0, which restores shape zapo(12).
        next(500, 0);
        break;
    }
}

} // namespace mascot
