#pragma once
// The login of a POP3 session, from the greeting (or the end of STLS) to the server's "+OK".
// One command at a time; the session hands over every reply and the secret's arrival:
//
//   Offer      "CAPA": the server's SASL mechanisms (a refused CAPA is an empty offer), with the
//              greeting's APOP timestamp; auth::choose() picks the mechanism or refuses
//   Secret     waiting for the keyring's password or the token command's token
//   Sasl       "AUTH <mechanism>" and the answers to the server's "+ " challenges; "*" cancels
//   Apop       "APOP <user> <digest>"
//   User, Pass the protocol's own clear-text login
//   LoggedIn   "+OK", and for SASL only once the exchange is complete
//   Failed     error() and failure() say why; quitAfterFailure() whether the connection may
//              still say QUIT
//
// The password or token stays here and goes only into the commands that need it.

#include "auth/mechanism_choice.h"
#include "auth/sasl_exchange.h"
#include "pop3/conversation.h"
#include "pop3/engine_host.h"
#include "pop3/secret_fetch.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace pop3 {

class SessionPort;

class LoginStep {
public:
    enum class State { Idle, Offer, Secret, Sasl, Apop, User, Pass, LoggedIn, Failed };

    explicit LoginStep(SessionPort &port) : m_port(port) {}

    // The greeting's status line (for its APOP timestamp); sends CAPA.
    void begin(const QByteArray &greeting);
    void replied(const SentCommand &sent, const Reply &reply);
    void secretArrived(const SecretAnswer &answer);
    // The session ended: whatever secret is held goes.
    void clear()
    {
        forget();
        m_state = State::Idle;
    }

    State state() const { return m_state; }
    const QString &error() const { return m_error; }
    CheckFailure failure() const { return m_failure; }
    bool quitAfterFailure() const { return m_quitAfterFailure; }
    // The CAPA before the login named PIPELINING: commands may go without waiting.
    bool pipeliningOffered() const { return m_pipelining; }

private:
    void offered(const Reply &reply);
    void haveSecret(const QString &secret);
    void startSasl();
    void onSasl(const Reply &reply);
    void answerChallenge(const Reply &reply);
    void onApop(const Reply &reply);
    void onUserPass(const SentCommand &sent, const Reply &reply);
    void loggedIn();
    void fail(const QString &error, CheckFailure failure, bool quit = true);
    void send(const QByteArray &line, Cmd cmd);
    void forget();

    SessionPort &m_port;
    State m_state = State::Idle;
    QByteArray m_greeting;
    auth::ServerOffer m_offer;
    auth::Mechanism m_mechanism = auth::Mechanism::Auto;
    QString m_secret;
    std::unique_ptr<auth::SaslExchange> m_exchange;
    std::optional<QByteArray> m_deferred; // an initial response too long for the AUTH line
    bool m_cancelled = false;             // "*" went out: only the server's "-ERR" is awaited
    QString m_note;                       // what the exchange said while failing
    QString m_error;
    CheckFailure m_failure = CheckFailure::ServerRefused;
    bool m_quitAfterFailure = true;
    bool m_pipelining = false;
};

} // namespace pop3
