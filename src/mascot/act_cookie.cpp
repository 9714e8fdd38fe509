// Do_actCookie (state 10): biscuits from a tub, chewing.

#include "mascot/random_source.h"
#include "mascot/zapoform.h"

namespace mascot {

void zapoform::Do_actCookie()
{
    recompute();
    switch (animStep) {
    case 0:
        shape(zapo(13));
        envelope();
        next(1000, 1);
        break;
    case 1:
        shape(zapo(14));
        envelope();
        next(1000, 2);
        break;
    case 2:
        // The mouth is drawn over the tub shape of step 1 and shown with refresh.
        mouth(35);
        envelope();
        refresh();
        next(500, 3);
        break;
    default: {
        // When draw returns 0 the mascot goes back to the base frame and idles. A 1 goes back to
        // the tub frame of step 1. Any other value holds the chewing shape and returns to step 2
        // for another bite.
        const int s = draw(m_random, 15);
        if (s == 0) {
            shape(zapo(0));
            envelope();
            idle();
        } else if (s == 1) {
            shape(zapo(13));
            envelope();
            next(1000, 1);
        } else {
            hold(zapo(14));
            envelope();
            next(1000, 2);
        }
        break;
    }
    }
}

} // namespace mascot
