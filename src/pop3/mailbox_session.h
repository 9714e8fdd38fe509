#pragma once
// One POP3 connection as one mailbox transaction. Every event of the connection goes through
// handle(), the one transition function:
//
//   Greeting     the greeting (after TLS for POP3S)      +OK: STLS -> Stls, else -> Authorising
//   Stls         "STLS" sent, then the TLS handshake     secured: -> Authorising
//   Authorising  the login step (login_step.h): CAPA, the mechanism, the secret, the login
//                                                        logged in: CAPA -> Listing
//   Listing      CAPA, STAT, then UIDL or LIST (the job decides after STAT)
//                                                        listed: the job's plan -> Fetching,
//                                                        Deleting or Quitting
//   Fetching     TOPs (check), proofs and RETRs (retrieve) through the window
//   Deleting     proofs and DELEs through the window
//   Quitting     QUIT sent; +OK, then the server's close -> Committed
//   Committed    the job's results went into the table and the journal
//   Abandoned    an -ERR, a lost connection, a time-up, a run cut short: nothing stands
//
// The session knows the engine only as its port (session_port.h).

#include "pop3/command_window.h"
#include "pop3/login_step.h"
#include "pop3/session_job.h"
#include "pop3/session_port.h"

#include <memory>

namespace pop3 {

enum class SessionState { Idle, Greeting, Stls, Authorising, Listing, Fetching, Deleting, Quitting, Committed, Abandoned };

// Something that happened on the connection.
struct SessionEvent {
    enum class Kind {
        Connected,    // the connect went through
        Secured,      // a TLS handshake ended (code 0 or kTlsFailed, text the failure)
        Replied,      // a whole reply to `sent`
        SecretReady,  // the login's password or token came, or not (`secret`)
        ServerClosed, // the server closed the connection in order
        Lost,         // a reset, a reply out of step or too large, a failed connect (text)
        CutShort,     // the engine ends the session (time-up, another run)
    };
    explicit SessionEvent(Kind k) : kind(k) {}

    Kind kind;
    const SentCommand *sent = nullptr;
    Reply *reply = nullptr;
    int code = 0;
    QString text;
    CheckFailure failure = CheckFailure::NoConnection;
    const SecretAnswer *secret = nullptr;
};

class MailboxSession {
public:
    explicit MailboxSession(SessionPort &port) : m_port(port), m_login(port) {}

    // A new connection for the port's account, doing `job`'s work.
    void begin(std::unique_ptr<SessionJob> job);
    // The one transition function.
    void handle(const SessionEvent &event);

    SessionState state() const { return m_state; }
    // Whether the session still waits for something of its connection.
    bool running() const { return m_state != SessionState::Idle && m_state != SessionState::Committed && m_state != SessionState::Abandoned; }
    // After QUIT "+OK": only the server's close is awaited.
    bool awaitingClose() const { return m_state == SessionState::Quitting && m_quitAccepted; }

private:
    void onGreeting(const SessionEvent &event);
    void onStls(const SessionEvent &event);
    void onAuthorising(const SessionEvent &event);
    void onListing(const SessionEvent &event);
    void onWindow(const SessionEvent &event);
    void onQuitting(const SessionEvent &event);

    void startLogin();
    void startListing();
    void listed();
    void pumpWindow();
    void quit();
    // The end: committed after QUIT "+OK" and the close, else abandoned.
    void commit();
    void abandon(const QString &error, CheckFailure failure, bool sendQuit);
    void command(const QByteArray &line, Cmd cmd);

    SessionPort &m_port;
    SessionState m_state = SessionState::Idle;
    std::unique_ptr<SessionJob> m_job;
    LoginStep m_login;
    QByteArray m_greeting; // its APOP timestamp is still wanted after STLS
    CommandWindow m_window;
    MailboxListing m_listing;
    SessionOutcome m_outcome;
    bool m_tlsPending = false;  // POP3S: the handshake comes before the greeting
    bool m_quitAccepted = false;
    bool m_statWithCapa = false; // STAT went out with the listing's CAPA
};

} // namespace pop3
