/*
 * Drives one account's IDLE connection as a state machine. Every public entry point becomes an
 * Event fed to step(). Until the connection is open, responses go to Opening; after that the
 * session examines the folder read-only, enters IDLE, and cycles between IDLE and DONE. Only a
 * response carrying the last tag sent completes a command. Untagged EXISTS, EXPUNGE or VANISHED,
 * or a UIDVALIDITY unlike the rows' key, calls the change handler. Any failure closes the port,
 * keeps the first reason and calls the finished handler.
 */
#include "imap/idle_session.h"

#include "imap/command_text.h"

namespace imap {

void IdleSession::start() { step({Event::Kind::Start}); }
void IdleSession::received(const Response &response) { step({Event::Kind::Response, &response}); }
void IdleSession::secured(bool ok) { step({Event::Kind::Secured, nullptr, ok}); }
void IdleSession::closed() { step({Event::Kind::Closed}); }
void IdleSession::timedOut() { step({Event::Kind::TimeUp}); }
void IdleSession::connectFailed() { step({Event::Kind::NoConnection}); }
void IdleSession::protocolFault() { step({Event::Kind::Fault}); }
void IdleSession::renew() { step({Event::Kind::Renew}); }

void IdleSession::step(const Event &e)
{
    // Once abandoned, every later event is ignored, so a close that arrives after the session gave
    // up records no second failure.
    if (finished())
        return;
    switch (e.kind) {
    case Event::Kind::Start:
        m_opening.start();
        return afterOpening();
    case Event::Kind::Secured:
        m_opening.secured(e.ok);
        return afterOpening();
    case Event::Kind::Closed:
        return abandon(Failure::Closed);
    case Event::Kind::TimeUp:
        return abandon(Failure::TimeUp);
    case Event::Kind::NoConnection:
        return abandon(Failure::Connect);
    case Event::Kind::Fault:
        return abandon(Failure::ProtocolFault);
    case Event::Kind::Renew:
        // A renewal asked for while IDLE still waits for its "+" is kept and honoured when the "+"
        // arrives. In every other state except Idling it is dropped.
        if (m_state != State::Idling) {
            m_renewWanted = m_state == State::Entering;
            return;
        }
        m_state = State::Leaving;
        m_port.send("DONE\r\n");
        return;
    case Event::Kind::Response:
        break;
    }
    const Response &r = *e.response;
    if (m_state == State::Opening) {
        m_opening.received(r);
        return afterOpening();
    }
    // A continuation matters only in Entering, where it means the server is idling. A renewal
    // wanted meanwhile sends DONE at once.
    if (r.kind == Response::Kind::Continuation) {
        if (m_state != State::Entering)
            return;
        m_state = State::Idling;
        if (m_idling)
            m_idling();
        if (m_renewWanted) {
            m_renewWanted = false;
            m_state = State::Leaving;
            m_port.send("DONE\r\n");
        }
        return;
    }
    if (r.kind == Response::Kind::Untagged)
        return untagged(r);
    // A tagged response with a tag other than the last one sent, or one that could not be parsed,
    // ends the session, because only one command is ever outstanding.
    if (r.tag != m_tag || r.malformed)
        return abandon(Failure::ProtocolFault);
    completed(r);
}

void IdleSession::afterOpening()
{
    if (m_state != State::Opening)
        return;
    if (m_opening.state() == Opening::State::Failed)
        return abandon(m_opening.failure());
    if (m_opening.state() != Opening::State::Open)
        return;
    // Without IDLE the session ends with NoIdle, which the watcher reports as unavailable instead
    // of retrying.
    if (!m_opening.capabilities().has("IDLE"))
        return abandon(Failure::NoIdle);
    m_state = State::Selecting;
    send("EXAMINE " + quotedMailbox(m_port.account().folder));
}

void IdleSession::untagged(const Response &r)
{
    if (r.isStatus("BYE")) {
        return abandon(Failure::ServerBye);
    }
    // A malformed untagged line is ignored rather than fatal; only BYE ends the session.
    if (r.malformed)
        return;
    if (m_state == State::Selecting) {
        // While selecting, only the UIDVALIDITY response code is kept; it is compared with the
        // rows' key when EXAMINE completes.
        if (r.isStatus("OK") && r.code == "UIDVALIDITY" && !r.codeArgs.isEmpty())
            m_uidValidity = r.codeArgs.first().number();
        return;
    }
    // Mail came or went while the folder was open: the account's check learns which.
    if (r.name == "EXISTS" || r.name == "EXPUNGE" || r.name == "VANISHED") {
        if (m_change)
            m_change();
    }
}

void IdleSession::completed(const Response &r)
{
    switch (m_state) {
    case State::Selecting: {
        if (!r.isStatus("OK"))
            return abandon(Failure::FolderRefused);
        // Another folder generation than the rows': the check drops them and lists anew.
        const std::optional<MailboxKey> known = m_port.rows().knownKey();
        // A check is asked for only when both a UIDVALIDITY arrived and the rows hold a key. Rows
        // keyed at 100 with a server now sending 101 ask for a check; rows with no key ask for
        // nothing.
        if (m_uidValidity && known && *known != m_port.account().keyWith(*m_uidValidity) && m_change)
            m_change();
        return enterIdle();
    }
    case State::Entering:
        // IDLE refused, or ended by the server before "+".
        return abandon(r.isStatus("OK") ? Failure::ProtocolFault : Failure::NoIdle);
    case State::Leaving:
        if (!r.isStatus("OK"))
            return abandon(Failure::CommandRefused);
        return enterIdle();
    case State::Idling:
        // The server ended the IDLE on its own: idle again.
        if (!r.isStatus("OK"))
            return abandon(Failure::CommandRefused);
        return enterIdle();
    case State::Opening:
    case State::Abandoned:
        return;
    }
}

// Tags come from m_tags, which Opening also draws from. m_tag keeps only the latest tag, because
// only one command is outstanding at a time.
void IdleSession::send(const QByteArray &command)
{
    m_tag = m_tags.next();
    m_port.send(m_tag + ' ' + command + "\r\n");
}

void IdleSession::enterIdle()
{
    m_state = State::Entering;
    send("IDLE");
}

void IdleSession::abandon(Failure failure)
{
    // Only the first reason is kept.
    if (m_failure == Failure::None)
        m_failure = failure;
    finish(State::Abandoned);
}

void IdleSession::finish(State end)
{
    m_state = end;
    // The port is closed before the finished handler runs, so the handler already sees a closed
    // connection.
    m_port.close();
    if (m_finished)
        m_finished();
}

} // namespace imap
