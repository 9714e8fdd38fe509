/*
 * Runs a POP3 login as a state machine driven by the session. begin() resets everything and sends
 * CAPA. replied() sends each reply to the handler for the current state. offered() picks a
 * mechanism and gets the secret, either from the account or through the port's fetchSecret(),
 * which answers later via secretArrived(). haveSecret() then starts APOP, USER/PASS or a SASL
 * exchange. Every path ends in loggedIn() or fail(), and both wipe the secret, as begin() and
 * clear() do.
 */
#include "pop3/login_step.h"

#include "auth/apop.h"
#include "auth/sasl_lines.h"
#include "auth/server_offer.h"
#include "platform/codepage.h"
#include "pop3/mailbox_listing.h"
#include "pop3/session_port.h"

namespace pop3 {
namespace {

// "-ERR [IN-USE]" and "[SYS/...]" (RFC 2449 response codes) say the server could not open
// the mailbox; any other refusal of a login is taken as a wrong name, password or token.
CheckFailure refusalKind(const Reply &reply)
{
    // The status line is upper-cased so "[in-use]" or "[sys/temp]" match as well as the upper-case
    // forms.
    const QByteArray line = reply.statusLine.toUpper();
    if (line.contains("[IN-USE]") || line.contains("[SYS/"))
        return CheckFailure::ServerRefused;
    return CheckFailure::WrongPassword;
}

// The CAPA body is split on LF, and trimming removes the CR and spaces. Blank lines are dropped,
// so each entry is one capability line.
QList<QByteArray> capaLines(const Reply &reply)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : reply.body().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

} // namespace

void LoginStep::begin(const QByteArray &greeting)
{
    // forget() runs first so no secret or SASL exchange from an earlier login survives. The
    // failure defaults to ServerRefused with QUIT allowed.
    forget();
    m_greeting = greeting;
    m_offer = auth::ServerOffer();
    m_mechanism = auth::Mechanism::Auto;
    m_error.clear();
    m_note.clear();
    m_failure = CheckFailure::ServerRefused;
    m_quitAfterFailure = true;
    m_pipelining = false;
    m_state = State::Offer;
    send("CAPA", Cmd::Capa);
}

void LoginStep::replied(const SentCommand &sent, const Reply &reply)
{
    // Every state that waits checks which command the reply answers. A reply to some other command
    // in Offer, Sasl or Apop is ignored rather than treated as an error.
    switch (m_state) {
    case State::Offer:
        if (sent.cmd == Cmd::Capa)
            offered(reply);
        return;
    case State::Sasl:
        if (sent.cmd == Cmd::Auth || sent.cmd == Cmd::AuthAnswer)
            onSasl(reply);
        return;
    case State::Apop:
        if (sent.cmd == Cmd::Apop)
            onApop(reply);
        return;
    case State::User:
    case State::Pass:
        onUserPass(sent, reply);
        return;
    case State::Idle:
    case State::Secret:
    case State::LoggedIn:
    case State::Failed:
        // Nothing is asked in these states: a reply here is out of step.
        fail(QStringLiteral("サーバの返事がおかしいので話をやめたぜ"), CheckFailure::ServerRefused, false);
        return;
    }
}

void LoginStep::offered(const Reply &reply)
{
    // A refused CAPA keeps the empty offer set by begin() and leaves pipelining off. PIPELINING is
    // parsed from the text after the status line.
    if (reply.ok) {
        m_offer = auth::offerFromPop3Capa(capaLines(reply));
        m_pipelining = parseCapa(QByteArrayView(reply.text).sliced(reply.statusLine.size())).pipelining;
    }
    // The APOP timestamp comes from the greeting, so it is known even when CAPA was refused.
    m_offer.apopTimestamp = auth::apopTimestampOf(m_greeting);
    const settings::Account &account = m_port.account();
    auth::LoginSituation situation;
    situation.offer = m_offer;
    situation.tls = account.Tls != 0; // the session goes no further when TLS did not come up
    situation.hasTokenCommand = !account.Tokencmd.trimmed().isEmpty();
    const auth::MechanismChoice choice = auth::choose(situation, auth::mechanismFromStore(account.Authmech));
    if (!choice.accepted()) {
        fail(choice.refusal, CheckFailure::NoSafeLogin);
        return;
    }
    m_mechanism = choice.mechanism;
    // Tokens and keyring passwords both wait in State::Secret until secretArrived(). Otherwise the
    // stored password is used at once.
    if (auth::usesToken(m_mechanism)) {
        m_state = State::Secret;
        m_port.fetchSecret(SecretKind::Token);
        return;
    }
    if (account.Pwkeyring == 1) {
        m_state = State::Secret;
        m_port.fetchSecret(SecretKind::KeyringPassword);
        return;
    }
    haveSecret(account.Passw);
}

void LoginStep::secretArrived(const SecretAnswer &answer)
{
    // A secret answer arriving in any other state, for example after clear() or fail(), is
    // dropped.
    if (m_state != State::Secret)
        return;
    if (!answer.ok()) {
        fail(answer.error, CheckFailure::NoSecret);
        return;
    }
    haveSecret(answer.secret);
}

void LoginStep::haveSecret(const QString &secret)
{
    m_secret = secret;
    const settings::Account &account = m_port.account();
    switch (m_mechanism) {
    case auth::Mechanism::Apop:
        m_state = State::Apop;
        send(platform::toAnsi(auth::apopCommand(account.Uname, *m_offer.apopTimestamp, m_secret)), Cmd::Apop);
        return;
    case auth::Mechanism::UserPass:
        m_state = State::User;
        send(platform::toAnsi(QStringLiteral("USER ") + account.Uname), Cmd::User);
        return;
    // Every mechanism other than APOP and USER/PASS goes through a SASL exchange.
    default:
        startSasl();
        return;
    }
}

void LoginStep::startSasl()
{
    const settings::Account &account = m_port.account();
    auth::LoginSecret secret;
    secret.user = account.Uname;
    if (auth::usesToken(m_mechanism))
        secret.token = m_secret;
    else
        secret.password = m_secret;
    secret.host = account.Hname.trimmed();
    secret.port = quint16(account.Portno);
    QString why;
    m_exchange = auth::SaslExchange::start(m_mechanism, secret, &why);
    // The local struct is reset right after the exchange starts, so this function holds the
    // password or token no longer than needed.
    secret = auth::LoginSecret();
    if (!m_exchange) {
        fail(why, CheckFailure::NoSafeLogin);
        return;
    }
    // When the initial response cannot go on the AUTH line, it is kept in m_deferred and sent
    // after the server's first challenge.
    const auth::Pop3AuthCommand command = auth::pop3AuthCommand(auth::saslName(m_mechanism), m_exchange->initialResponse());
    m_deferred = command.deferred;
    m_cancelled = false;
    m_state = State::Sasl;
    send(command.line, Cmd::Auth);
}

void LoginStep::onSasl(const Reply &reply)
{
    if (reply.challenge) {
        answerChallenge(reply);
        return;
    }
    // After "*" or a failing exchange step, the stored note explains the refusal better than the
    // server's words. A cancel counts as ServerRefused, a note as WrongPassword.
    if (!reply.ok) {
        // After "*" the server's refusal is expected; the exchange's own word says why.
        if (m_cancelled || !m_note.isEmpty()) {
            fail(m_note.isEmpty() ? serverWords(reply) : m_note,
                 m_cancelled ? CheckFailure::ServerRefused : CheckFailure::WrongPassword);
            return;
        }
        fail(serverWords(reply), refusalKind(reply));
        return;
    }
    if (m_cancelled || !m_exchange->complete()) {
        // "+OK" before the exchange's end proves nothing (SCRAM: the server's signature is
        // missing), and after a cancel it is out of order: the session ends.
        fail(m_note.isEmpty() ? QStringLiteral("ｻｰﾊﾞが認証を最後まで済ませないまま+OKを返したから、信用しないぜ") : m_note,
             CheckFailure::ServerRefused);
        return;
    }
    loggedIn();
}

void LoginStep::answerChallenge(const Reply &reply)
{
    if (m_cancelled) {
        fail(QStringLiteral("ｻｰﾊﾞが認証の中止を聞かないぜ"), CheckFailure::ServerRefused, false);
        return;
    }
    const std::optional<QByteArray> challenge = auth::challengeOfLine(reply.statusLine);
    // The deferred initial response answers only an empty first challenge. Any other first
    // challenge drops it and goes to the exchange.
    if (challenge && m_deferred && challenge->isEmpty()) {
        const QByteArray initial = *m_deferred;
        m_deferred.reset();
        send(auth::responseLine(initial), Cmd::AuthAnswer);
        return;
    }
    m_deferred.reset();
    // A challenge line that cannot be parsed becomes an Abort step carrying its own note, so it
    // also leads to "*".
    const auth::ExchangeStep step = challenge
        ? m_exchange->step(*challenge)
        : auth::ExchangeStep{auth::ExchangeStep::Kind::Abort, {}, QStringLiteral("ｻｰﾊﾞの認証の問いかけが壊れてるぜ")};
    if (!step.note.isEmpty())
        m_note = step.note;
    if (step.kind == auth::ExchangeStep::Kind::Abort) {
        // m_cancelled makes the server's following "-ERR" end the login through fail(). A further
        // challenge or "+OK" is treated as out of order.
        m_cancelled = true;
        send(auth::kCancelLine, Cmd::AuthAnswer);
        return;
    }
    send(auth::responseLine(step.response), Cmd::AuthAnswer);
}

void LoginStep::onApop(const Reply &reply)
{
    if (!reply.ok) {
        fail(serverWords(reply), refusalKind(reply));
        return;
    }
    loggedIn();
}

void LoginStep::onUserPass(const SentCommand &sent, const Reply &reply)
{
    if (!reply.ok) {
        fail(serverWords(reply), refusalKind(reply));
        return;
    }
    // Checking both the command and the state ensures that "+OK" to USER leads only to PASS, and
    // "+OK" to PASS only to the login.
    if (sent.cmd == Cmd::User && m_state == State::User) {
        m_state = State::Pass;
        send(platform::toAnsi(QStringLiteral("PASS ") + m_secret), Cmd::Pass);
        return;
    }
    if (sent.cmd == Cmd::Pass && m_state == State::Pass)
        loggedIn();
}

void LoginStep::loggedIn()
{
    forget();
    m_state = State::LoggedIn;
}

void LoginStep::fail(const QString &error, CheckFailure failure, bool quit)
{
    forget();
    m_state = State::Failed;
    m_error = error;
    m_failure = failure;
    m_quitAfterFailure = quit;
}

void LoginStep::send(const QByteArray &line, Cmd cmd)
{
    // Each command is flushed right away, since the login waits for one reply at a time.
    m_port.send(line, SentCommand{cmd});
    m_port.flush();
}

void LoginStep::forget()
{
    // The held characters are overwritten with NULs before the string is cleared.
    m_secret.fill(QChar(u'\0'));
    m_secret.clear();
    m_exchange.reset();
    m_deferred.reset();
}

} // namespace pop3
