#include "imap/opening.h"

#include "imap/session_port.h"

namespace imap {

void Opening::start()
{
    if (m_port.account().tlsMode == 1) {
        m_state = State::Securing;
        m_port.startTls();
        return;
    }
    m_state = State::Greeting;
}

void Opening::secured(bool ok)
{
    if (m_state != State::Securing)
        return;
    if (!ok)
        return fail(Failure::Tls);
    if (!m_greeted) {
        m_state = State::Greeting;
        return;
    }
    // What the server said before TLS may have been a stranger's: ask again.
    m_caps.clear();
    askCapabilities();
}

void Opening::send(const QByteArray &command)
{
    m_tag = m_tags.next();
    m_port.send(m_tag + ' ' + command + "\r\n");
}

void Opening::askCapabilities()
{
    m_state = State::Capability;
    send("CAPABILITY");
}

void Opening::login()
{
    if (m_caps.has("LOGINDISABLED"))
        return fail(Failure::PlainLogin);
    const AccountSnapshot &account = m_port.account();
    const bool literalPlus = m_caps.has("LITERAL+");
    m_tag = m_tags.next();
    auto pieces = appendString({m_tag + " LOGIN "}, account.user, literalPlus);
    if (pieces) {
        pieces->last() += ' ';
        pieces = appendString(*pieces, account.password, literalPlus);
    }
    if (!pieces)
        return fail(Failure::Unsendable);
    pieces->last() += "\r\n";
    m_state = State::Authenticating;
    m_port.send(pieces->takeFirst());
    m_waitingPieces = *pieces;
}

void Opening::fail(Failure failure, const QByteArray &serverText)
{
    m_state = State::Failed;
    m_failure = failure;
    m_serverText = QString::fromUtf8(serverText.left(500));
}

void Opening::received(const Response &r)
{
    if (m_state == State::Open || m_state == State::Failed || m_state == State::Idle)
        return;
    if (m_state == State::Securing)
        return fail(Failure::ProtocolFault); // nothing may come while TLS starts
    if (r.kind == Response::Kind::Untagged && r.isStatus("BYE"))
        return fail(m_greeted ? Failure::ServerBye : Failure::Greeting, r.text);
    if (r.kind == Response::Kind::Tagged && (r.tag != m_tag || r.malformed))
        return fail(Failure::ProtocolFault);

    switch (m_state) {
    case State::Greeting:
        if (r.kind != Response::Kind::Untagged || !(r.isStatus("OK") || r.isStatus("PREAUTH")))
            return fail(Failure::Greeting, r.text);
        m_greeted = true;
        if (r.code == "CAPABILITY")
            m_caps.setFrom(r.codeArgs);
        if (r.isStatus("PREAUTH")) {
            // Already logged in: STARTTLS is no longer allowed, so a TLS account cannot go on.
            if (m_port.account().tlsMode == 2)
                return fail(Failure::PlainLogin);
            m_authenticated = true;
            return askCapabilities();
        }
        if (m_port.account().tlsMode == 2) {
            m_state = State::StartTls;
            return send("STARTTLS");
        }
        return m_caps.known() ? login() : askCapabilities();
    case State::StartTls:
        if (r.kind != Response::Kind::Tagged)
            return; // what a server says before TLS is not trusted, and not needed
        if (!r.isStatus("OK"))
            return fail(Failure::Tls, r.text);
        m_state = State::Securing;
        m_port.startTls();
        return;
    case State::Capability:
        if (r.kind == Response::Kind::Untagged && r.name == "CAPABILITY")
            m_caps.setFrom(r.data);
        if (r.kind != Response::Kind::Tagged)
            return;
        if (!r.isStatus("OK") || !m_caps.known())
            return fail(Failure::ProtocolFault, r.text);
        if (m_authenticated) {
            m_state = State::Open;
            return;
        }
        return login();
    case State::Authenticating:
        if (r.kind == Response::Kind::Continuation) {
            // A "+" with nothing left to send asks for nothing: ignored.
            if (!m_waitingPieces.isEmpty())
                m_port.send(m_waitingPieces.takeFirst());
            return;
        }
        if (r.kind != Response::Kind::Tagged)
            return;
        if (!r.isStatus("OK"))
            return fail(Failure::LoginRefused, r.text);
        m_authenticated = true;
        m_waitingPieces.clear();
        // Capabilities change with the login (MOVE, IDLE may come only now).
        if (r.code == "CAPABILITY") {
            m_caps.setFrom(r.codeArgs);
            m_state = State::Open;
            return;
        }
        m_caps.clear();
        return askCapabilities();
    case State::Idle:
    case State::Securing:
    case State::Open:
    case State::Failed:
        return;
    }
}

} // namespace imap
