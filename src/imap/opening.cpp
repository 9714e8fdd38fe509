/*
 * Takes one IMAP connection from connect to an authenticated state with known capabilities:
 * optional immediate TLS, greeting, optional STARTTLS, CAPABILITY, then LOGIN or a SASL
 * AUTHENTICATE exchange, then capabilities again. received() and secured() advance the state, and
 * the owner then reads state() for Open or Failed. A secret fetched asynchronously reports through
 * the m_changed callback instead. fail() is the only way into Failed, and it cancels any pending
 * secret fetch or exchange. Commands take tags from the shared CommandTags, and a tagged reply
 * with any other tag is a fault.
 */
#include "imap/opening.h"

#include "imap/session_port.h"

#include "auth/log_mask.h"
#include "auth/mechanism_choice.h"
#include "auth/sasl_lines.h"

#include <array>

namespace imap {

void Opening::start()
{
    // tlsMode 1 starts TLS before anything is read; tlsMode 2 uses STARTTLS after the greeting
    // (see the Greeting case).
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
    // TLS came before any greeting, so the greeting is read next over the secure link.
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
    const QByteArray line = m_tag + ' ' + command;
    m_port.send(line + "\r\n");
    m_port.logSent(auth::commandForLog(QString::fromLatin1(line), false));
}

// An answer to a continuation carries no tag.
void Opening::sendAnswer(const QByteArray &line)
{
    m_port.send(line + "\r\n");
    m_port.logSent(auth::commandForLog(QString::fromLatin1(line), true));
}

void Opening::askCapabilities()
{
    m_state = State::Capability;
    send("CAPABILITY");
}

namespace {

// What choose() weighs, read from the capabilities ("AUTH=CRAM-MD5", "LOGINDISABLED").
auth::ServerOffer offerOf(const Capabilities &caps)
{
    static constexpr std::array kNames = {"SCRAM-SHA-256", "SCRAM-SHA-1", "CRAM-MD5", "PLAIN", "OAUTHBEARER", "XOAUTH2"};
    auth::ServerOffer offer;
    // Only these mechanisms are passed on, in this order, whatever else the server lists.
    for (const char *name : kNames) {
        if (caps.has((QByteArray("AUTH=") + name).constData()))
            offer.sasl.append(name);
    }
    // LOGINDISABLED forbids plain LOGIN.
    offer.clearLoginAllowed = !caps.has("LOGINDISABLED");
    return offer;
}

} // namespace

void Opening::login()
{
    const AccountSnapshot &account = m_port.account();
    auth::LoginSituation situation;
    situation.offer = offerOf(m_caps);
    situation.tls = account.tlsMode != 0;
    situation.hasTokenCommand = !account.tokenCommand.isEmpty();
    const auth::MechanismChoice choice = auth::choose(situation, auth::mechanismFromStore(account.authMechanism));
    if (!choice.accepted()) {
        // A server that forbids LOGIN and offers nothing better: the long-standing failure.
        if (!situation.offer.clearLoginAllowed && situation.offer.sasl.isEmpty())
            return fail(Failure::PlainLogin);
        return fail(Failure::NoSafeLogin, choice.refusal.toUtf8());
    }
    m_mechanism = choice.mechanism;
    const bool token = auth::usesToken(m_mechanism);
    // A password stored in the account is used at once; a token or keyring password is fetched
    // asynchronously, with the silence bound held so the wait does not count as a silent server.
    if (!token && !account.keyringPassword)
        return haveSecret(account.password);
    m_state = State::Secret;
    m_port.holdSilence(true);
    m_secrets.fetch(token ? pop3::SecretKind::Token : pop3::SecretKind::KeyringPassword, account.identity,
                    account.tokenCommand, [this](const pop3::SecretAnswer &answer) {
                        // An answer that arrives after the opening failed or moved on is ignored.
                        if (m_state != State::Secret)
                            return;
                        m_port.holdSilence(false);
                        if (answer.ok())
                            haveSecret(answer.secret);
                        else
                            fail(Failure::NoSecret, answer.error.toUtf8());
                        // The callback runs outside received(), so m_changed tells the owner to
                        // look at the new state.
                        if (m_changed)
                            m_changed();
                    });
}

void Opening::haveSecret(const QString &secret)
{
    if (m_mechanism == auth::Mechanism::UserPass)
        return loginWithPassword(secret);
    authenticate(secret);
}

void Opening::loginWithPassword(const QString &password)
{
    const AccountSnapshot &account = m_port.account();
    // Without LITERAL+, appendString can split the command at a literal; each later piece is then
    // sent on a server continuation (see the Authenticating case).
    const bool literalPlus = m_caps.has("LITERAL+");
    m_tag = m_tags.next();
    auto pieces = appendString({m_tag + " LOGIN "}, account.user, literalPlus);
    if (pieces) {
        pieces->last() += ' ';
        pieces = appendString(*pieces, password, literalPlus);
    }
    // A user name or password that cannot be put into a command fails before anything is sent.
    if (!pieces)
        return fail(Failure::Unsendable);
    pieces->last() += "\r\n";
    m_state = State::Authenticating;
    m_port.send(pieces->takeFirst());
    // The user's name and password may follow as literals: the line shows neither.
    m_port.logSent(auth::commandForLog(QString::fromLatin1(m_tag) + QStringLiteral(" LOGIN ") + account.user, false));
    // The remaining pieces wait for the server's continuations.
    m_waitingPieces = *pieces;
}

void Opening::authenticate(const QString &secretText)
{
    const AccountSnapshot &account = m_port.account();
    auth::LoginSecret secret;
    secret.user = account.user;
    secret.host = account.identity.host;
    secret.port = account.identity.port;
    if (auth::usesToken(m_mechanism))
        secret.token = secretText;
    else
        secret.password = secretText;
    QString why;
    m_exchange = auth::SaslExchange::start(m_mechanism, secret, &why);
    if (!m_exchange)
        return fail(Failure::NoSafeLogin, why.toUtf8());
    QByteArray command = "AUTHENTICATE " + auth::saslName(m_mechanism);
    m_initialResponse = m_exchange->initialResponse();
    // With SASL-IR the initial response goes on the command line; otherwise it is held for the
    // server's first empty challenge.
    if (m_initialResponse && m_caps.has("SASL-IR")) {
        command += ' ' + auth::initialResponseArgument(*m_initialResponse);
        m_initialResponse.reset();
    }
    m_cancelled = false;
    m_exchangeNote.clear();
    m_state = State::Authenticating;
    send(command);
}

void Opening::answerChallenge(const Response &r)
{
    if (m_cancelled)
        return fail(Failure::ProtocolFault); // "*" ends the exchange: no more questions
    // The continuation's text is put back into a "+ " line for the shared challenge parser; one it
    // cannot read aborts the exchange.
    const std::optional<QByteArray> challenge = auth::challengeOfLine("+ " + r.text.trimmed());
    // An empty first challenge asks for the held initial response.
    if (m_initialResponse && challenge && challenge->isEmpty()) {
        const QByteArray initial = *m_initialResponse;
        m_initialResponse.reset();
        sendAnswer(auth::responseLine(initial));
        return;
    }
    m_initialResponse.reset();
    const auth::ExchangeStep step = challenge
        ? m_exchange->step(*challenge)
        : auth::ExchangeStep{auth::ExchangeStep::Kind::Abort, {}, QStringLiteral("ｻｰﾊﾞの認証の問いかけが壊れてるぜ")};
    if (!step.note.isEmpty())
        m_exchangeNote = step.note;
    // On abort the cancel line is sent; the tagged reply that follows then fails with the note,
    // and any further challenge is a fault.
    if (step.kind == auth::ExchangeStep::Kind::Abort) {
        m_cancelled = true;
        sendAnswer(auth::kCancelLine);
        return;
    }
    sendAnswer(auth::responseLine(step.response));
}

void Opening::loginAnswered(const Response &r)
{
    const bool sasl = m_exchange != nullptr;
    // Plain LOGIN is proven by an OK alone; a SASL exchange must also have completed and not been
    // cancelled.
    const bool proven = !sasl || (!m_cancelled && m_exchange->complete());
    const QByteArray note = m_exchangeNote.toUtf8();
    m_exchange.reset();
    m_initialResponse.reset();
    if (!r.isStatus("OK"))
        return fail(Failure::LoginRefused, note.isEmpty() ? r.text : note);
    if (!proven) {
        // An OK before the exchange's end proves nothing (SCRAM: the server's signature).
        return fail(Failure::ProtocolFault,
                    note.isEmpty() ? QStringLiteral("ｻｰﾊﾞが認証を最後まで済ませないままOKを返したから、信用しないぜ").toUtf8()
                                   : note);
    }
    m_authenticated = true;
    m_waitingPieces.clear();
    // Capabilities change with the login (MOVE, IDLE may come only now).
    if (r.code == "CAPABILITY") {
        m_caps.setFrom(r.codeArgs);
        m_state = State::Open;
        return;
    }
    m_caps.clear();
    askCapabilities();
}

void Opening::fail(Failure failure, const QByteArray &serverText)
{
    m_secrets.cancel();
    m_exchange.reset();
    m_initialResponse.reset();
    m_state = State::Failed;
    m_failure = failure;
    m_serverText = QString::fromUtf8(serverText.left(500));
}

void Opening::received(const Response &r)
{
    // Open, Failed and Idle take no further input.
    if (m_state == State::Open || m_state == State::Failed || m_state == State::Idle)
        return;
    if (m_state == State::Securing)
        return fail(Failure::ProtocolFault); // nothing may come while TLS starts
    // A BYE before the greeting counts as a bad greeting.
    if (r.kind == Response::Kind::Untagged && r.isStatus("BYE"))
        return fail(m_greeted ? Failure::ServerBye : Failure::Greeting, r.text);
    // A tagged reply must carry the tag of the command in flight.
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
        // Capabilities sent with the greeting save a CAPABILITY round.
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
        // The untagged CAPABILITY is collected, and the tagged OK must follow with capabilities
        // known.
        if (r.kind == Response::Kind::Untagged && r.name == "CAPABILITY")
            m_caps.setFrom(r.data);
        if (r.kind != Response::Kind::Tagged)
            return;
        if (!r.isStatus("OK") || !m_caps.known())
            return fail(Failure::ProtocolFault, r.text);
        // After PREAUTH or a login, the capabilities end the opening; before either, they lead to
        // login.
        if (m_authenticated) {
            m_state = State::Open;
            return;
        }
        return login();
    case State::Authenticating:
        if (r.kind == Response::Kind::Continuation) {
            if (m_exchange)
                return answerChallenge(r);
            // A "+" with nothing left to send asks for nothing: ignored.
            if (!m_waitingPieces.isEmpty())
                m_port.send(m_waitingPieces.takeFirst());
            return;
        }
        if (r.kind != Response::Kind::Tagged)
            return;
        return loginAnswered(r);
    case State::Secret:
        // Nothing was asked while the secret is fetched.
        return fail(Failure::ProtocolFault, r.text);
    case State::Idle:
    case State::Securing:
    case State::Open:
    case State::Failed:
        return;
    }
}

} // namespace imap
