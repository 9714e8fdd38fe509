// The mouse on the mascot: drag with the left button, the menu with the right one, the mail
// tip on moves, the mail list on a double click.

#include "mascot/can_act.h"
#include "mascot/mascot_host.h"
#include "mascot/zapoform.h"

#include <QMouseEvent>

namespace mascot {

void zapoform::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        if (CanAct(0, m_host.caption(), m_msg))
            m_drag.press(event->globalPosition().toPoint());
    } else if (event->buttons() == Qt::RightButton) {
        openMenu(event->globalPosition().toPoint());
    }
}

void zapoform::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        if (CanAct(0, m_host.caption(), m_msg))
            m_drag.follow(event->globalPosition().toPoint());
    } else {
        showMailTip();
    }
}

void zapoform::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}

void zapoform::showMailTip()
{
    if (!CanAct(1, m_host.caption(), m_msg))
        return;
    const int count = m_host.newMailCount();
    m_msg.ShowMsgform(count != 0 ? QStringLiteral("%1通のメールが届いてるぜ").arg(count)
                                 : QStringLiteral("メールは届いてないよ"));
}

void zapoform::mouseDoubleClickEvent(QMouseEvent *)
{
    // Never refused: the envelope goes and the list opens.
    newMailFlag = 0;
    if (mascotState == kStateSleep) {
        Picture1.assign(zapo(0));
        setBackground(zapo(0));
        face(3);
        if (mailOverlay == 1)
            letterPile();
        flushDrawing();
    }
    m_host.mnu_pop();
}

} // namespace mascot
