/*
 * Shows the tip as a bordered frame around one label. ShowMsgform sizes the frame to the text plus
 * the border, aligns it with the mascot's right edge just above its top, and brings it to the
 * front. It then starts the two-second hide timer if the timer is not running; the timer's tick
 * hides the tip and stops itself.
 */
#include "mascot/msgform.h"

#include "platform/desktop_window.h"

#include <QLabel>

namespace mascot {
namespace {

QFont tipFont()
{
    QFont font;
    // Japanese-capable fonts are tried in order, with the generic sans-serif family as the last
    // fallback.
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("IPAGothic"), QStringLiteral("sans-serif")});
    font.setPointSize(9);
    return font;
}

constexpr int kBorder = 1;       // the single-line border, pixels
constexpr int kGapTwips = 10;    // between the tip and the mascot's top

} // namespace

msgform::msgform(const QWidget &mascot, TwipsScale scale) : m_mascot(mascot), m_scale(scale)
{
    setObjectName(QStringLiteral("msgform"));
    platform::prepareDesktopWindow(*this, true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(kBorder);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    msglabel = new QLabel(this);
    msglabel->setObjectName(QStringLiteral("msglabel"));
    msglabel->setFont(tipFont());
    msglabel->setForegroundRole(QPalette::ToolTipText);
    msglabel->move(kBorder, kBorder);
    Timer1.stop();
    // With the tip hidden the timer has nothing to do: it rests until the next tip.
    Timer1.onTick([this] {
        hide();
        Timer1.stop();
    });
}

void msgform::ShowMsgform(const QString &msg)
{
    msglabel->setText(msg);
    msglabel->adjustSize();
    const int width = msglabel->width() + 2 * kBorder;
    const int height = msglabel->height() + 2 * kBorder;
    const QRect mascot = m_mascot.geometry();
    // The tip's top is worked out in twips: the mascot's top, minus the tip's height, minus a
    // 10-twip gap. For example, at 15 twips per pixel, a mascot top at 300 px and a 20 px tip give
    // 4500 − 300 − 10 = 4190 twips.
    const int top = m_scale.toPixelsY(double(mascot.top()) * m_scale.y - double(height) * m_scale.y - kGapTwips);
    // The right edges line up: left is the mascot's right edge minus the tip's width.
    const int left = mascot.left() + mascot.width() - width;
    setGeometry(left, top, width, height);
    if (!isVisible())
        show();
    platform::restackDesktopWindow(*this, true);
    if (!Timer1.isEnabled())
        Timer1.start();
}

} // namespace mascot
