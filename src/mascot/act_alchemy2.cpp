// Do_actAlchemy2 (state 8): ten removed junk mails become the item of the month, made at the
// mascot's hands and then put down beside it.

#include "mascot/mascot_host.h"
#include "mascot/zapoform.h"

#include <QGuiApplication>
#include <QScreen>

namespace mascot {

void zapoform::Do_actAlchemy2()
{
    switch (animStep) {
    case 0:
        gesture(zapo2(3), 3);
        drawBlock(zapo2(0), QSize(16, 20), QPoint(20, 20));
        balloon(5, 770);
        next(1500, 1);
        break;
    case 1:
        unballoon();
        gesture(zapo2(1), 2);
        next(200, 2);
        break;
    case 2:
        gesture(zapo2(2), 2);
        next(200, 3);
        break;
    case 3:
        gesture(zapo2(3), 3);
        next(200, 4);
        break;
    case 4:
        gesture(zapo2(4), 3);
        next(500, 5);
        break;
    case 5: {
        gesture(zapo2(3), 4);
        const int month = m_services.today().month();
        m_item.ShowItem(month - 1, leftTwips() + 350, topTwips() + 1800);
        // The item appears in her hands: just above her until it is put down. Behind all
        // windows, the item went to the very bottom as it was shown; the mascot goes under it.
        if (!alwaysOnTop())
            restack();
        itemFlag = qint16(month);
        m_host.setJunkCounter(m_host.junkCounter() - 10);
        next(1000, 6);
        break;
    }
    default: {
        // Put down 100 twips left of the mascot, on its baseline; the June doll and the
        // August wind chime hang from the top of the screen.
        const int itemWidth = m_item.width() * m_scale.x;
        const int itemHeight = m_item.height() * m_scale.y;
        const int left = leftTwips() - 100 - itemWidth;
        int top = topTwips() + height() * m_scale.y - itemHeight;
        if (itemFlag == 6 || itemFlag == 8) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            top = screen ? screen->geometry().top() * m_scale.y : 0;
        }
        m_item.move(m_scale.toPixelsX(left), m_scale.toPixelsY(top));
        restingFrame(true);
        alchemySound();
        idle();
        break;
    }
    }
}

} // namespace mascot
