// Do_actHair (state 6): a hand at the hair, twirling it, now and then a blink.

#include "mascot/random_source.h"
#include "mascot/zapoform.h"

namespace mascot {

void zapoform::Do_actHair()
{
    recompute();
    switch (animStep) {
    case 0:
        shape(zapo(5));
        face(8);
        envelope();
        next(1000, 1);
        break;
    case 1:
        drawBlock(zapo(6), QSize(14, 14), QPoint(28, 42));
        face(8);
        envelope();
        refresh();
        // After the twirl, a non-zero draw goes to step 2 and a zero to the blink at step 3.
        next(500, draw(m_random, 2) != 0 ? 2 : 3);
        break;
    case 2:
        // A non-zero draw goes back to twirling at step 1 after 800 ms. A zero ends the action at
        // the base frame and idles.
        if (draw(m_random, 10) != 0) {
            hold(zapo(5));
            face(8);
            envelope();
            next(800, 1);
        } else {
            shape(zapo(0));
            envelope();
            idle();
        }
        break;
    case 3:
        // The eyes shut for 200 ms. The default step then puts back the hand and face 8 and loops
        // to the twirl at step 1.
        face(1);
        envelope();
        refresh();
        next(200, 4);
        break;
    default:
        hold(zapo(5));
        face(8);
        envelope();
        refresh();
        next(1000, 1);
        break;
    }
}

} // namespace mascot
