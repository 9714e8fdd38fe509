#include "pop3/pop_login.h"

#include "pop3/check_engine.h"
#include "pop3/tls_channel.h"

namespace pop3 {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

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
        const QString failure = e.socket().tlsFailure();
        e.checkFailed(isCertificateFailure(failure) ? CheckFailure::Certificate : CheckFailure::NoConnection, failure);
        refuse(failure, conversation);
        return;
    }
    if (e.options.Option8value != 0)
        e.sockLog += QStringLiteral("TLS: ") + e.socket().tlsSession() + kCrLf;
    // Nothing received in plain text belongs to the secured conversation.
    e.m_reader.reset();
    e.m_sent.clear();
    if (m_security == Security::AfterGreeting) {
        sendUser();
        return;
    }
    e.popState = PopState::Greeting;
    e.m_sent.enqueue(SentCommand{Cmd::Greeting});
    e.m_reader.expect(ReplyReader::Shape::Line);
    e.socket().select(SockEvent::Read);
    e.sockTag = SockTag::SockReceiving;
}

bool PopLogin::reply(const SentCommand &sent, const Reply &reply, Conversation &conversation)
{
    switch (sent.cmd) {
    case Cmd::Greeting:
        if (e.popState != PopState::Greeting)
            return true; // the answer to QUIT of a time-up came first
        if (!reply.ok) {
            e.checkFailed(CheckFailure::ServerRefused, statusText(reply).mid(4));
            conversation.errorEnd(statusText(reply).mid(4));
        } else {
            conversation.greeted();
            if (m_security == Security::AfterGreeting) {
                e.popState = PopState::StlsSent;
                e.subSend(QStringLiteral("STLS"), SentCommand{Cmd::Stls});
            } else {
                sendUser();
            }
        }
        return true;
    case Cmd::Stls:
        // The reply reader hands on the whole line: a "+OK" split between receives is no refusal.
        if (!reply.ok) {
            e.checkFailed(CheckFailure::ServerRefused, statusText(reply).trimmed());
            refuse(QStringLiteral("STARTTLSを受け付けてもらえなかったぜ: ") + statusText(reply).trimmed(), conversation);
            return true;
        }
        e.popState = PopState::Securing;
        e.sockTag = SockTag::SockSecuring;
        startTls();
        return true;
    case Cmd::User:
        if (!reply.ok) {
            e.checkFailed(CheckFailure::WrongPassword, statusText(reply).mid(4));
            conversation.errorEnd(statusText(reply).mid(4));
        } else {
            conversation.userAccepted();
            e.popState = PopState::PassSent;
            e.subSend(QStringLiteral("PASS ") + e.account.Passw, SentCommand{Cmd::Pass});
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

void PopLogin::sendUser()
{
    e.popState = PopState::UserSent;
    e.subSend(QStringLiteral("USER ") + e.account.Uname, SentCommand{Cmd::User});
}

void PopLogin::refuse(const QString &text, Conversation &conversation)
{
    // Closed first, so the error end's QUIT finds no connection to go out on.
    e.closeConnection();
    e.sockTag = SockTag::SockIdle;
    conversation.errorEnd(text);
}

} // namespace pop3
