#pragma once
// The first part of every IMAP connection, shared by the mailbox session and the IDLE
// connection: greeting, TLS (from the start or by STARTTLS, never a plain fallback), the
// server's capabilities and the login. One command at a time, each state waiting for one reply.
// The login is the strongest the server offers and the account allows (auth::choose over the
// AUTH= capabilities and LOGINDISABLED): AUTHENTICATE with a SASL exchange (its initial
// response on the command line with SASL-IR, else after the first "+"), or LOGIN where clear
// text is allowed; a tagged OK counts only once the exchange is complete. Secret waits for the
// keyring's password or the token command's token; its end is told through onChanged().
//
//   Securing (TLS from the start) -> Greeting
//   Greeting -> StartTls -> Securing -> Capability -> (Secret) -> Authenticating -> (Capability) -> Open
//   Greeting -> Capability (or straight to Authenticating when the greeting names them)
//   Greeting (PREAUTH, plain) -> Capability -> Open
//   any -> Failed

#include "imap/capabilities.h"
#include "imap/command_text.h"
#include "imap/failure.h"
#include "imap/response.h"

#include "auth/sasl_exchange.h"
#include "pop3/secret_fetch.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace imap {

class SessionPort;

// Tags of one connection: "p1", "p2", ...
class CommandTags {
public:
    QByteArray next() { return "p" + QByteArray::number(++m_count); }

private:
    int m_count = 0;
};

class Opening {
public:
    enum class State { Idle, Securing, Greeting, StartTls, Capability, Secret, Authenticating, Open, Failed };

    Opening(SessionPort &port, CommandTags &tags) : m_port(port), m_tags(tags) {}

    void start();
    void received(const Response &response);
    void secured(bool ok);
    // Called when the state changes outside received() and secured(): the secret came, or not.
    void onChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }
    QString serverText() const { return m_serverText; }
    const Capabilities &capabilities() const { return m_caps; }

private:
    void send(const QByteArray &command);
    // An answer inside the SASL exchange: the log shows stars.
    void sendAnswer(const QByteArray &line);
    void askCapabilities();
    void login();
    void haveSecret(const QString &secret);
    void authenticate(const QString &secret);
    void loginWithPassword(const QString &password);
    void answerChallenge(const Response &response);
    void loginAnswered(const Response &response);
    void fail(Failure failure, const QByteArray &serverText = QByteArray());

    SessionPort &m_port;
    CommandTags &m_tags;
    State m_state = State::Idle;
    Failure m_failure = Failure::None;
    QString m_serverText;
    Capabilities m_caps;
    QByteArray m_tag;               // the command in flight
    CommandPieces m_waitingPieces;  // sent one by one after the server's "+"
    auth::Mechanism m_mechanism = auth::Mechanism::Auto;
    pop3::SecretFetch m_secrets;
    std::function<void()> m_changed;
    std::unique_ptr<auth::SaslExchange> m_exchange; // while AUTHENTICATE runs
    std::optional<QByteArray> m_initialResponse;     // without SASL-IR: sent after the first "+"
    bool m_cancelled = false;                        // "*" went out
    QString m_exchangeNote;                          // what the exchange said while failing
    bool m_greeted = false;
    bool m_authenticated = false;
};

} // namespace imap
