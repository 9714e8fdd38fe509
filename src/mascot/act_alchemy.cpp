// Do_actAlchemy (state 5): the junk-removal gesture. It holds its last gestures while the
// deletion runs and then while the check after it runs, looking at the list's caption once
// a second.

#include "mascot/mascot_host.h"
#include "mascot/zapoform.h"

namespace mascot {

void zapoform::Do_actAlchemy(int mode)
{
    switch (animStep) {
    case 0:
        controls(false);
        m_gesturing = true;
        gesture(zapo(0), 1); // the letter pile, whatever the mail count
        drawBlock(zapo2(0), QSize(16, 20), QPoint(20, 20));
        balloon(mode + 3, 770);
        next(1500, 1);
        break;
    case 1:
        unballoon();
        gesture(zapo2(1), 0);
        next(200, 2);
        break;
    case 2:
        gesture(zapo2(2), 0);
        next(200, 3);
        break;
    case 3:
        gesture(zapo2(3), 0);
        next(200, 4);
        break;
    case 4:
        gesture(zapo2(4), 0);
        if (m_host.caption().contains(QStringLiteral("削除中")))
            next(1000, 4);
        else
            next(500, 5);
        break;
    case 5:
        gesture(zapo2(3), 3);
        if (m_host.caption().contains(QStringLiteral("チェック中"))) {
            next(1000, 5);
            break;
        }
        // Everything that had newly arrived was junk and is gone: no envelope.
        if (m_host.prevMailCount() == m_host.newMailCount())
            newMailFlag = 0;
        next(1000, 6);
        break;
    default:
        restingFrame(true);
        controls(true);
        m_gesturing = false;
        alchemySound();
        idle();
        break;
    }
}

} // namespace mascot
