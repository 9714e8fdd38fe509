/*
 * Runs one POP3 connection from greeting to close. handle() deals with loss, cut-short and server
 * close itself, then passes each other event to the handler of the current state. TLS comes before
 * the greeting (Tls 1) or after STLS (Tls 2); the login step does the logon; the listing sends
 * CAPA and STAT, then UIDL or LIST as the job wants. The job's plan then feeds fetch or delete
 * commands through the command window, and QUIT follows. Every end goes through commit() or
 * abandon(): each gives the outcome to the job first, then to the port's sessionEnded().
 */
#include "pop3/mailbox_session.h"

#include "platform/codepage.h"

namespace pop3 {
namespace {

// The error when the server closes the connection at any time other than after QUIT was accepted.
const QString kPeerClosed = QStringLiteral("サーバが途中で接続を切ったぜ");

} // namespace

QString statusText(const Reply &reply)
{
    return platform::fromAnsi(reply.statusLine);
}

QString serverWords(const Reply &reply)
{
    // Cuts off the status indicator, "+OK" (3 bytes) or "-ERR" (4), so only the server's own words
    // remain, with their leading space.
    return statusText(reply).mid(reply.ok ? 3 : 4);
}

// Clears everything of a former session. The window starts without pipelining until CAPA has shown
// it. With Tls 1 the handshake is awaited before the greeting.
void MailboxSession::begin(std::unique_ptr<SessionJob> job)
{
    m_job = std::move(job);
    m_listing = MailboxListing();
    m_outcome = SessionOutcome();
    m_window.begin(false);
    m_tlsPending = m_port.account().Tls == 1;
    m_greeting.clear();
    m_quitAccepted = false;
    m_state = SessionState::Greeting;
}

void MailboxSession::handle(const SessionEvent &event)
{
    if (!running())
        return; // an ended session takes nothing more of its connection
    switch (event.kind) {
    case SessionEvent::Kind::Lost:
        abandon(event.text, event.failure, false);
        return;
    case SessionEvent::Kind::CutShort:
        // The job decides whether a cut-short session still says QUIT; without a job it always
        // does.
        abandon(event.text, event.failure, !m_job || m_job->quitWhenCutShort());
        return;
    case SessionEvent::Kind::ServerClosed:
        // A close counts as success only after QUIT "+OK". Any other close fails, and no QUIT is
        // sent on a connection that is already gone.
        if (awaitingClose())
            commit();
        else
            abandon(kPeerClosed, CheckFailure::NoConnection, false);
        return;
    case SessionEvent::Kind::Connected:
    case SessionEvent::Kind::Secured:
    case SessionEvent::Kind::Replied:
    case SessionEvent::Kind::SecretReady:
        break;
    }
    switch (m_state) {
    case SessionState::Greeting:
        onGreeting(event);
        return;
    case SessionState::Stls:
        onStls(event);
        return;
    case SessionState::Authorising:
        onAuthorising(event);
        return;
    case SessionState::Listing:
        onListing(event);
        return;
    case SessionState::Fetching:
    case SessionState::Deleting:
        onWindow(event);
        return;
    case SessionState::Quitting:
        onQuitting(event);
        return;
    case SessionState::Idle:
    case SessionState::Committed:
    case SessionState::Abandoned:
        return;
    }
}

void MailboxSession::onGreeting(const SessionEvent &event)
{
    if (event.kind == SessionEvent::Kind::Connected) {
        // Under POP3S the handshake starts as soon as the connection is up; otherwise the greeting
        // is simply awaited.
        if (m_tlsPending)
            m_port.startTls();
        return;
    }
    if (event.kind == SessionEvent::Kind::Secured) {
        if (!m_tlsPending)
            return;
        if (event.code != 0) {
            m_port.close();
            abandon(event.text, CheckFailure::Certificate, false);
            return;
        }
        m_tlsPending = false; // the greeting comes now, through TLS
        return;
    }
    // A reply that comes while the handshake is still pending is ignored: the greeting only counts
    // once it arrives through TLS.
    if (event.kind != SessionEvent::Kind::Replied || event.sent->cmd != Cmd::Greeting || m_tlsPending)
        return;
    if (!event.reply->ok) {
        abandon(serverWords(*event.reply), CheckFailure::ServerRefused, true);
        return;
    }
    m_greeting = event.reply->statusLine;
    // Tls 2: the greeting came in plain text and the connection is upgraded with STLS before any
    // login.
    if (m_port.account().Tls == 2) {
        m_state = SessionState::Stls;
        command("STLS", Cmd::Stls);
        return;
    }
    startLogin();
}

void MailboxSession::onStls(const SessionEvent &event)
{
    if (event.kind == SessionEvent::Kind::Secured) {
        if (event.code != 0) {
            m_port.close();
            abandon(event.text, CheckFailure::Certificate, false);
            return;
        }
        startLogin();
        return;
    }
    if (event.kind != SessionEvent::Kind::Replied || event.sent->cmd != Cmd::Stls)
        return;
    if (!event.reply->ok) {
        // Nothing but "STLS" ever goes out in plain text once TLS is chosen: closed at once.
        m_port.close();
        abandon(QStringLiteral("STARTTLSを受け付けてもらえなかったぜ: ") + statusText(*event.reply).trimmed(),
                CheckFailure::ServerRefused, false);
        return;
    }
    // After "+OK" the handshake starts; its Secured event comes back here and moves on to the
    // login.
    m_port.startTls();
}

void MailboxSession::onAuthorising(const SessionEvent &event)
{
    // Only replies and an arrived secret move the login step on; any other event returns at once,
    // without checking the step's state.
    if (event.kind == SessionEvent::Kind::Replied)
        m_login.replied(*event.sent, *event.reply);
    else if (event.kind == SessionEvent::Kind::SecretReady && event.secret)
        m_login.secretArrived(*event.secret);
    else
        return;
    if (m_login.state() == LoginStep::State::LoggedIn)
        startListing();
    else if (m_login.state() == LoginStep::State::Failed)
        abandon(m_login.error(), m_login.failure(), m_login.quitAfterFailure());
}

void MailboxSession::startLogin()
{
    m_state = SessionState::Authorising;
    m_login.begin(m_greeting);
    // The login step can fail inside begin() before any event would follow, so that failure is
    // acted on here.
    if (m_login.state() == LoginStep::State::Failed)
        abandon(m_login.error(), m_login.failure(), m_login.quitAfterFailure());
}

void MailboxSession::startListing()
{
    // What the server offers decides how the mailbox is read. A server that takes pipelined
    // commands hears STAT with it: a round trip less on a slow link.
    m_state = SessionState::Listing;
    m_statWithCapa = m_login.pipeliningOffered();
    if (!m_statWithCapa)
        return command("CAPA", Cmd::Capa);
    // send() without flush: the CAPA line waits in the buffer, and command() flushes it together
    // with STAT.
    m_port.send("CAPA", SentCommand{Cmd::Capa});
    command("STAT", Cmd::Stat);
}

void MailboxSession::onListing(const SessionEvent &event)
{
    if (event.kind != SessionEvent::Kind::Replied)
        return;
    Reply &reply = *event.reply;
    // The reply's text holds the status line followed by the body, so the body starts where the
    // status line ends.
    const QByteArrayView body = QByteArrayView(reply.text).sliced(reply.statusLine.size());
    switch (event.sent->cmd) {
    case Cmd::Capa:
        // A refused CAPA gives no capabilities, so the mailbox is read with LIST and without
        // pipelining. When STAT already went out with CAPA, it is not sent a second time.
        m_listing.capabilities = reply.ok ? parseCapa(body) : Capabilities();
        if (!m_statWithCapa)
            command("STAT", Cmd::Stat);
        return;
    case Cmd::Stat: {
        // A refused STAT, or one that cannot be parsed, abandons the session but still sends QUIT.
        const std::optional<StatReply> stat = reply.ok ? parseStat(statusText(reply)) : std::nullopt;
        if (!stat) {
            abandon(reply.ok ? statusText(reply) : serverWords(reply), CheckFailure::ServerRefused, true);
            return;
        }
        m_listing.stat = *stat;
        // A job that needs no per-message list gets its plan from the STAT figures alone.
        if (!m_job->wantsListing(m_port, m_listing.capabilities, *stat))
            listed();
        else if (m_listing.capabilities.uidl)
            command("UIDL", Cmd::Uidl);
        else
            command("LIST", Cmd::List);
        return;
    }
    case Cmd::Uidl:
        if (reply.ok)
            m_listing.uids = parseUidl(body);
        reply = Reply(); // a long list's bytes go back before anything is built from it
        if (m_listing.uids) {
            listed();
            return;
        }
        // A refused or garbled list: this is a session without UIDL.
        command("LIST", Cmd::List);
        return;
    case Cmd::List:
        // A refused or garbled LIST leaves the sizes unset; the listing still ends, and the job
        // decides how to proceed without them.
        if (reply.ok)
            m_listing.sizes = parseList(body);
        reply = Reply();
        listed();
        return;
    default:
        return;
    }
}

void MailboxSession::listed()
{
    // The pipelining flag is read before the reset, because the reset wipes the capabilities.
    const SessionJob::Next next = m_job->planned(m_port, m_listing);
    const bool pipelining = m_listing.capabilities.pipelining;
    m_listing = MailboxListing(); // what the job did not keep is given back
    switch (next) {
    case SessionJob::Next::Fetch:
        m_state = SessionState::Fetching;
        break;
    case SessionJob::Next::Delete:
        m_state = SessionState::Deleting;
        break;
    case SessionJob::Next::Quit:
        quit();
        return;
    }
    m_window.begin(pipelining);
    pumpWindow();
}

void MailboxSession::pumpWindow()
{
    m_window.pump(m_port, [this] { return m_job->nextCommand(); });
    // Once the job has nothing more to send and no reply is awaited, the session quits. It skips
    // this when it has already ended or is already quitting.
    if (m_window.awaited() == 0 && running() && m_state != SessionState::Quitting)
        quit();
}

void MailboxSession::onWindow(const SessionEvent &event)
{
    if (event.kind != SessionEvent::Kind::Replied)
        return;
    // The window learns of the reply first, so the pumpWindow() call below can refill the freed
    // slot.
    m_window.replied();
    // A job that rejects a reply leaves its reason in the outcome; the session is abandoned, with
    // QUIT.
    if (!m_job->replied(m_port, *event.sent, *event.reply, m_outcome)) {
        abandon(m_outcome.error, CheckFailure::ServerRefused, true);
        return;
    }
    pumpWindow();
}

void MailboxSession::quit()
{
    m_state = SessionState::Quitting;
    m_quitAccepted = false;
    command("QUIT", Cmd::Quit);
}

void MailboxSession::onQuitting(const SessionEvent &event)
{
    if (event.kind != SessionEvent::Kind::Replied || event.sent->cmd != Cmd::Quit)
        return;
    if (!event.reply->ok) {
        // Some deletions may have been made, which ones is not said: nothing is confirmed.
        abandon(serverWords(*event.reply), CheckFailure::ServerRefused, false);
        return;
    }
    m_quitAccepted = true; // the results stand once the server has closed
}

void MailboxSession::commit()
{
    m_state = SessionState::Committed;
    m_outcome.committed = true;
    m_job->commit(m_port, m_outcome);
    m_port.sessionEnded(m_outcome);
}

void MailboxSession::abandon(const QString &error, CheckFailure failure, bool sendQuit)
{
    // Whether QUIT is already out must be read before the state changes. A session that is already
    // quitting does not send QUIT again. With sendQuit set, the connection is kept open for the
    // server's answer; otherwise it is closed.
    const bool quitting = m_state == SessionState::Quitting;
    m_state = SessionState::Abandoned;
    m_login.clear();
    if (sendQuit && !quitting)
        command("QUIT", Cmd::Quit);
    else if (!sendQuit)
        m_port.close();
    // The first error stays, so a reason the job wrote into the outcome is not overwritten by the
    // general one.
    if (m_outcome.error.isEmpty())
        m_outcome.error = error;
    m_outcome.failure = failure;
    m_outcome.committed = false;
    if (m_job)
        m_job->abandon(m_port, m_outcome);
    m_port.sessionEnded(m_outcome);
}

void MailboxSession::command(const QByteArray &line, Cmd cmd)
{
    // Each command is flushed at once; only the pipelined CAPA in startListing() is held back
    // until STAT goes out.
    m_port.send(line, SentCommand{cmd});
    m_port.flush();
}

} // namespace pop3
