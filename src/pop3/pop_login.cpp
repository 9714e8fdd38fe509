#include "pop3/pop_login.h"

#include "pop3/check_engine.h"

namespace pop3 {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool positive(const QString &c)
{
    return c.left(4).toUpper().contains(QLatin1String("+OK"));
}

bool negative(const QString &c)
{
    return c.left(4).toUpper().contains(QLatin1String("-ERR"));
}

} // namespace

void PopLogin::begin(qint16 tls)
{
    m_security = tls == 1 ? Security::FromStart : tls == 2 ? Security::AfterGreeting : Security::None;
}

void PopLogin::connected()
{
    if (m_security != Security::FromStart) {
        e.socket().select(SockEvent::Read);
        e.sockTag = SockTag::SockReceiving;
        return;
    }
    e.popState = PopState::Securing;
    e.sockTag = SockTag::SockSecuring;
    startTls();
}

void PopLogin::secured(int code, Conversation &conversation)
{
    if (e.popState != PopState::Securing)
        return;
    if (code != 0) {
        refuse(e.socket().tlsFailure(), conversation);
        return;
    }
    if (e.options.Option8value != 0)
        e.sockLog += QStringLiteral("TLS: ") + e.socket().tlsSession() + kCrLf;
    // Nothing received in plain text belongs to the secured conversation.
    e.clearRcvBuf();
    e.m_decoder.reset();
    if (m_security == Security::AfterGreeting) {
        sendUser();
        return;
    }
    e.popState = PopState::Greeting;
    e.socket().select(SockEvent::Read);
    e.sockTag = SockTag::SockReceiving;
}

bool PopLogin::reply(const QString &c, Conversation &conversation)
{
    switch (e.popState) {
    case PopState::Greeting:
        if (positive(c)) {
            conversation.greeted();
            if (m_security == Security::AfterGreeting) {
                e.popState = PopState::StlsSent;
                m_stlsAnswer.clear();
                sendCommand(QStringLiteral("STLS"));
            } else {
                sendUser();
            }
        } else if (negative(c)) {
            conversation.errorEnd(c.mid(4));
        }
        return true;
    case PopState::StlsSent:
        // The answer is judged as a whole line: a "+OK" split between two receives is no refusal.
        m_stlsAnswer += c;
        if (!m_stlsAnswer.contains(QLatin1Char('\n')) && m_stlsAnswer.size() < 512)
            return true; // more to come, or the server has gone: the time-up ends it
        if (!positive(m_stlsAnswer)) {
            refuse(QStringLiteral("STARTTLSを受け付けてもらえなかったぜ: ") + m_stlsAnswer.trimmed(), conversation);
            return true;
        }
        e.popState = PopState::Securing;
        e.sockTag = SockTag::SockSecuring;
        startTls();
        return true;
    case PopState::Securing:
        return true;
    case PopState::UserSent:
        if (positive(c)) {
            conversation.userAccepted();
            e.popState = PopState::PassSent;
            sendCommand(QStringLiteral("PASS ") + e.account.Passw);
        } else if (negative(c)) {
            conversation.errorEnd(c.mid(4));
        }
        return true;
    default:
        return false;
    }
}

void PopLogin::startTls()
{
    // A pin edited by hand in the store may differ in case or keep a space.
    e.socket().startTls({e.account.Hname.trimmed(), e.account.TlsPin.trimmed().toLower()});
}

void PopLogin::sendCommand(const QString &command)
{
    e.socket().select(SockEvent::Read);
    e.sockTag = SockTag::SockSending;
    e.subSend(command + kCrLf);
    e.sockTag = SockTag::SockReceiving;
}

void PopLogin::sendUser()
{
    e.popState = PopState::UserSent;
    sendCommand(QStringLiteral("USER ") + e.account.Uname);
}

void PopLogin::refuse(const QString &text, Conversation &conversation)
{
    // Closed first, so the error end's QUIT finds no connection to go out on.
    e.closeConnection();
    e.sockTag = SockTag::SockIdle;
    conversation.errorEnd(text);
}

} // namespace pop3
