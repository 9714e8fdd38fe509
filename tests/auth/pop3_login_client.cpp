/*
 * Implements the blocking test client: connect, optional STLS, then login gathers CAPA and the
 * greeting's APOP timestamp into a LoginSituation, lets auth::choose decide and runs APOP,
 * USER/PASS or a SASL exchange. Each socket wait lasts up to kWaitMs, and a timeout comes back as
 * an empty line, which never starts with +OK, so a stalled server turns into a failed step rather
 * than a hang.
 */
#include "pop3_login_client.h"

#include "auth/apop.h"
#include "auth/sasl_lines.h"
#include "platform/codepage.h"

#include <QHostAddress>
#include <QSslConfiguration>

namespace authtest {
namespace {

// Ten seconds for each connect, handshake, write or read wait.
constexpr int kWaitMs = 10000;

void trust(QSslSocket &socket, const QList<QSslCertificate> &authorities)
{
    QSslConfiguration config = socket.sslConfiguration();
    config.setCaCertificates(authorities);
    socket.setSslConfiguration(config);
    socket.setPeerVerifyName(QStringLiteral("127.0.0.1"));
}

} // namespace

bool Pop3LoginClient::connectPlain(quint16 port)
{
    m_socket.connectToHost(QHostAddress::LocalHost, port);
    if (!m_socket.waitForConnected(kWaitMs))
        return false;
    m_greeting = readLine();
    return m_greeting.startsWith("+OK");
}

bool Pop3LoginClient::connectTls(quint16 port, const QList<QSslCertificate> &authorities)
{
    trust(m_socket, authorities);
    m_socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    if (!m_socket.waitForEncrypted(kWaitMs))
        return false;
    m_greeting = readLine();
    return m_greeting.startsWith("+OK");
}

// STLS must be answered +OK before the handshake starts; the greeting kept is the one read in
// clear.
bool Pop3LoginClient::startTls(const QList<QSslCertificate> &authorities)
{
    if (!command("STLS").startsWith("+OK"))
        return false;
    trust(m_socket, authorities);
    m_socket.startClientEncryption();
    return m_socket.waitForEncrypted(kWaitMs);
}

// Records the line before writing, so sent() lists it even if the write fails; the write counts
// when it finished within the wait or nothing is left to write.
bool Pop3LoginClient::send(const QByteArray &line)
{
    m_sent.append(line);
    m_socket.write(line + "\r\n");
    return m_socket.waitForBytesWritten(kWaitMs) || m_socket.bytesToWrite() == 0;
}

// Waits until a whole line is buffered and returns it with its CRLF, or an empty array on timeout.
QByteArray Pop3LoginClient::readLine()
{
    while (!m_socket.canReadLine()) {
        if (!m_socket.waitForReadyRead(kWaitMs))
            return {};
    }
    return m_socket.readLine();
}

QByteArray Pop3LoginClient::command(const QByteArray &line)
{
    if (!send(line))
        return {};
    return readLine();
}

// Multi-line CAPA reply read up to the lone dot, each line trimmed; an -ERR gives an empty list,
// which offerFromPop3Capa gets like any other.
QList<QByteArray> Pop3LoginClient::capa()
{
    QList<QByteArray> lines;
    if (!command("CAPA").startsWith("+OK"))
        return lines;
    for (;;) {
        QByteArray line = readLine();
        if (line.isEmpty() || line == ".\r\n")
            break;
        lines.append(line.trimmed());
    }
    return lines;
}

LoginOutcome Pop3LoginClient::login(const auth::LoginSecret &secret, auth::Mechanism accountChoice, bool hasTokenCommand)
{
    auth::LoginSituation situation;
    situation.offer = auth::offerFromPop3Capa(capa());
    situation.offer.apopTimestamp = auth::apopTimestampOf(m_greeting);
    situation.tls = m_socket.isEncrypted();
    situation.hasTokenCommand = hasTokenCommand;
    const auth::MechanismChoice choice = auth::choose(situation, accountChoice);
    LoginOutcome outcome;
    outcome.mechanism = choice.mechanism;
    // A refusal by choose sends nothing beyond the CAPA already sent.
    if (!choice.accepted()) {
        outcome.refusal = choice.refusal;
        return outcome;
    }
    QByteArray reply;
    switch (choice.mechanism) {
    case auth::Mechanism::Apop:
        // Dereferences the timestamp: choose accepts APOP only when one was found, as the choice
        // table's rows expect.
        reply = command(platform::toAnsi(auth::apopCommand(secret.user, *situation.offer.apopTimestamp, secret.password)));
        break;
    case auth::Mechanism::UserPass:
        reply = command("USER " + platform::toAnsi(secret.user));
        // PASS follows only an accepted USER; otherwise the USER reply becomes the refusal.
        if (reply.startsWith("+OK"))
            reply = command("PASS " + platform::toAnsi(secret.password));
        break;
    default:
        // Every other mechanism runs as a SASL exchange and returns its own outcome.
        return runSasl(secret, choice.mechanism);
    }
    outcome.loggedIn = reply.startsWith("+OK");
    if (!outcome.loggedIn)
        outcome.refusal = QString::fromLatin1(reply.trimmed());
    return outcome;
}

LoginOutcome Pop3LoginClient::runSasl(const auth::LoginSecret &secret, auth::Mechanism mechanism)
{
    LoginOutcome outcome;
    outcome.mechanism = mechanism;
    QString error;
    // start can refuse the secret, for example a token that would break the framing; nothing is
    // sent then.
    const std::unique_ptr<auth::SaslExchange> exchange = auth::SaslExchange::start(mechanism, secret, &error);
    if (!exchange) {
        outcome.refusal = error;
        return outcome;
    }
    const auth::Pop3AuthCommand start = auth::pop3AuthCommand(auth::saslName(mechanism), exchange->initialResponse());
    QByteArray reply = command(start.line);
    // When the initial response was too long for the AUTH line it is held in deferred and sent
    // only after the server's empty challenge; value_or("x") makes a missing or undecodable
    // challenge non-empty, so it is not sent then.
    if (start.deferred && auth::challengeOfLine(reply).value_or("x").isEmpty())
        reply = command(auth::responseLine(*start.deferred));
    QString note;
    // Any "+" line other than +OK is a continuation challenge; the loop ends on +OK, -ERR or a
    // timeout.
    while (reply.startsWith('+') && !reply.startsWith("+OK")) {
        const std::optional<QByteArray> challenge = auth::challengeOfLine(reply);
        // A line that does not decode as a challenge is handled like the exchange aborting.
        const auth::ExchangeStep step = challenge ? exchange->step(*challenge)
                                                  : auth::ExchangeStep{auth::ExchangeStep::Kind::Abort, {}, {}};
        if (!step.note.isEmpty())
            note = step.note;
        if (step.kind == auth::ExchangeStep::Kind::Abort) {
            // The cancel line ends the exchange on the server; the note, if any, says why, such as
            // a server proof that did not verify.
            command(auth::kCancelLine);
            outcome.refusal = note.isEmpty() ? QStringLiteral("broken challenge") : note;
            return outcome;
        }
        reply = command(auth::responseLine(step.response));
    }
    // +OK alone is not enough: the exchange must also be complete, which for SCRAM needs the
    // server's final message verified.
    outcome.loggedIn = reply.startsWith("+OK") && exchange->complete();
    if (!outcome.loggedIn)
        outcome.refusal = note.isEmpty() ? QString::fromLatin1(reply.trimmed()) : note;
    return outcome;
}

} // namespace authtest
