// The about box: the program's version and the removed-junk counter.

#include "mascot/mascot_host.h"
#include "mascot/zapoform.h"
#include "platform/dialogs.h"

namespace mascot {

QString zapoform::aboutText() const
{
    // The revision follows the minor number directly, as in "1.00".
    return QStringLiteral("ポムク LAN Ver.%1.%2%3\r\n\r\n         %4ポムク")
        .arg(POMKU_VERSION_MAJOR)
        .arg(POMKU_VERSION_MINOR)
        .arg(POMKU_VERSION_PATCH)
        .arg(m_host.junkCounter(), 5, 10, QLatin1Char('0'));
}

void zapoform::showAbout()
{
    // The mascot holds still while the box is open and goes on as it was.
    const bool idleTick = Timer1.isEnabled();
    const bool stepTimer = ActTimer.isEnabled();
    stopTimers();
    platform::MessageRequest request;
    request.text = aboutText();
    request.title = QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報");
    request.buttons = platform::MsgButtons::Ok;
    m_services.dialogs.message(request);
    if (idleTick)
        Timer1.start();
    if (stepTimer)
        ActTimer.start();
    m_host.startCheckTimer();
}

} // namespace mascot
