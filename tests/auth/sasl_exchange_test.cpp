/*
 * Tests auth::SaslExchange and the AUTH line framing of auth/sasl_lines.h. PLAIN, CRAM-MD5 and the
 * OAuth mechanisms are checked against fixed bytes; SCRAM runs a whole exchange against a GNU SASL
 * server in this process, which answers from one password through a callback. Other tests feed the
 * client hostile or refused challenges and secrets that would break the framing, and check the
 * base64 lines and the 255-octet limit on AUTH commands.
 */
#include "auth/sasl_exchange.h"
#include "auth/sasl_lines.h"

#include <gsasl.h>

#include <gtest/gtest.h>

namespace {

using auth::ExchangeStep;
using auth::Mechanism;

// Only user and password are set; token, host and port keep their defaults.
auth::LoginSecret secretFor(const QString &user, const QString &password)
{
    auth::LoginSecret s;
    s.user = user;
    s.password = password;
    return s;
}

// Returns the exchange even when null, after recording start's error as a failure; callers ASSERT
// on it before use.
std::unique_ptr<auth::SaslExchange> startOrFail(Mechanism m, const auth::LoginSecret &secret)
{
    QString error;
    auto exchange = auth::SaslExchange::start(m, secret, &error);
    EXPECT_TRUE(exchange) << error.toStdString();
    return exchange;
}

// GNU SASL's server side, in process, knowing one password: the peer of a whole exchange.
class SaslServer {
public:
    // One gsasl context per server, with this object as callback hook so the static callback can
    // find the password.
    SaslServer(const char *mechanism, const QByteArray &password) : m_password(password)
    {
        gsasl_init(&m_ctx);
        gsasl_callback_hook_set(m_ctx, this);
        gsasl_callback_set(m_ctx, &SaslServer::callback);
        // m_ok reports whether gsasl_server_start accepted the mechanism; m_session is checked
        // before gsasl_finish in the destructor.
        m_ok = gsasl_server_start(m_ctx, mechanism, &m_session) == GSASL_OK;
    }
    ~SaslServer()
    {
        if (m_session)
            gsasl_finish(m_session);
        gsasl_done(m_ctx);
    }
    bool ok() const { return m_ok; }
    // The server's answer to the client's bytes, and GNU SASL's code.
    std::pair<int, QByteArray> step(const QByteArray &in)
    {
        char *out = nullptr;
        size_t len = 0;
        const int rc = gsasl_step(m_session, in.constData(), size_t(in.size()), &out, &len);
        // A null output gives an empty array; otherwise exactly len bytes are copied, embedded
        // NULs included.
        QByteArray bytes(out ? out : "", out ? qsizetype(len) : 0);
        gsasl_free(out);
        return {rc, bytes};
    }

private:
    // Supplies the stored password when the library asks for it; every other property is reported
    // as not handled.
    static int callback(Gsasl *ctx, Gsasl_session *session, Gsasl_property prop)
    {
        auto *self = static_cast<SaslServer *>(gsasl_callback_hook_get(ctx));
        if (prop == GSASL_PASSWORD) {
            gsasl_property_set(session, GSASL_PASSWORD, self->m_password.constData());
            return GSASL_OK;
        }
        return GSASL_NO_CALLBACK;
    }

    Gsasl *m_ctx = nullptr;
    Gsasl_session *m_session = nullptr;
    QByteArray m_password;
    bool m_ok = false;
};

TEST(SaslExchange, PlainSendsEverythingInTheInitialResponse)
{
    auto exchange = startOrFail(Mechanism::Plain, secretFor(QStringLiteral("alice"), QStringLiteral("sécret")));
    ASSERT_TRUE(exchange);
    // The split literal keeps \xa9 from taking the following 'c' as another hex digit. 14 bytes:
    // NUL, "alice" (5), NUL, "sécret" in UTF-8 (7); no step is needed before complete().
    EXPECT_EQ(exchange->initialResponse().value_or("none"), QByteArray("\0alice\0s\xc3\xa9" "cret", 14));
    EXPECT_TRUE(exchange->complete());
}

TEST(SaslExchange, CramMd5AnswersTheRfcChallenge)
{
    auto exchange = startOrFail(Mechanism::CramMd5, secretFor(QStringLiteral("tim"), QStringLiteral("tanstaaftanstaaf")));
    ASSERT_TRUE(exchange);
    // CRAM-MD5 has no initial response; all its work is the answer to the one challenge, after
    // which it is complete.
    EXPECT_FALSE(exchange->initialResponse().has_value());
    const std::optional<QByteArray> challenge =
        auth::challengeOfLine("+ PDE4OTYuNjk3MTcwOTUyQHBvc3RvZmZpY2UucmVzdG9uLm1jaS5uZXQ+\r\n");
    ASSERT_TRUE(challenge);
    const ExchangeStep step = exchange->step(*challenge);
    ASSERT_EQ(step.kind, ExchangeStep::Kind::Respond);
    EXPECT_EQ(auth::responseLine(step.response), QByteArray("dGltIGI5MTNhNjAyYzdlZGE3YTQ5NWI0ZTZlNzMzNGQzODkw"));
    EXPECT_TRUE(exchange->complete());
}

// What one SCRAM run reached; lastKind stays Respond when the run stops before the client's last
// step.
struct ScramRun {
    bool serverAccepted = false;
    bool clientComplete = false;
    ExchangeStep::Kind lastKind = ExchangeStep::Kind::Respond;
    QString note;
};

// One whole SCRAM exchange against the in-process server; `tamper` may change the server-final.
ScramRun runScram(Mechanism m, const char *name, const QByteArray &serverPassword, const QString &clientPassword,
                  bool tamper)
{
    ScramRun run;
    SaslServer server(name, serverPassword);
    EXPECT_TRUE(server.ok());
    auto exchange = auth::SaslExchange::start(m, secretFor(QStringLiteral("alice"), clientPassword), nullptr);
    if (!exchange)
        return run;
    EXPECT_TRUE(exchange->initialResponse().has_value());
    // Client-first goes to the server, which must ask for more and reply with server-first.
    auto [rc, serverFirst] = server.step(*exchange->initialResponse());
    EXPECT_EQ(rc, GSASL_NEEDS_MORE);
    ExchangeStep clientFinal = exchange->step(serverFirst);
    EXPECT_EQ(clientFinal.kind, ExchangeStep::Kind::Respond);
    // rc2 is GSASL_OK only when the client's proof matched the server's password; serverFinal then
    // carries the server's own signature.
    auto [rc2, serverFinal] = server.step(clientFinal.response);
    run.serverAccepted = rc2 == GSASL_OK;
    if (!run.serverAccepted)
        return run;
    if (tamper)
        serverFinal[serverFinal.size() - 2] = serverFinal[serverFinal.size() - 2] == 'A' ? 'B' : 'A';
    // The client must check that signature; a changed one gives Abort with a note and leaves the
    // exchange incomplete.
    const ExchangeStep last = exchange->step(serverFinal);
    run.lastKind = last.kind;
    run.note = last.note;
    run.clientComplete = exchange->complete();
    return run;
}

TEST(SaslExchange, ScramCompletesOnlyWithTheServersProof)
{
    const std::pair<Mechanism, const char *> mechanisms[] = {{Mechanism::ScramSha256, "SCRAM-SHA-256"},
                                                             {Mechanism::ScramSha1, "SCRAM-SHA-1"}};
    for (const auto &[m, name] : mechanisms) {
        ScramRun good = runScram(m, name, "pencil", QStringLiteral("pencil"), false);
        EXPECT_TRUE(good.serverAccepted) << name;
        EXPECT_EQ(good.lastKind, ExchangeStep::Kind::Respond) << name;
        EXPECT_TRUE(good.clientComplete) << name;

        // With the wrong password the server refuses the proof, so the run stops before the
        // client's last step.
        ScramRun wrong = runScram(m, name, "pencil", QStringLiteral("crayon"), false);
        EXPECT_FALSE(wrong.serverAccepted) << name;

        ScramRun forged = runScram(m, name, "pencil", QStringLiteral("pencil"), true);
        EXPECT_EQ(forged.lastKind, ExchangeStep::Kind::Abort) << name;
        EXPECT_FALSE(forged.clientComplete) << name;
        EXPECT_FALSE(forged.note.isEmpty()) << name;
    }
}

// A challenge that does not parse, a second CRAM-MD5 challenge after the answer, and a 100000-byte
// challenge must each end the exchange with Abort rather than a reply.
TEST(SaslExchange, AHostileServerCannotKeepItGoing)
{
    auto exchange = startOrFail(Mechanism::ScramSha256, secretFor(QStringLiteral("a"), QStringLiteral("b")));
    ASSERT_TRUE(exchange);
    EXPECT_EQ(exchange->step("garbage").kind, ExchangeStep::Kind::Abort);
    auto cram = startOrFail(Mechanism::CramMd5, secretFor(QStringLiteral("a"), QStringLiteral("b")));
    ASSERT_TRUE(cram);
    EXPECT_EQ(cram->step("<1@h>").kind, ExchangeStep::Kind::Respond);
    EXPECT_EQ(cram->step("<2@h>").kind, ExchangeStep::Kind::Abort); // nothing after the end
    auto big = startOrFail(Mechanism::CramMd5, secretFor(QStringLiteral("a"), QStringLiteral("b")));
    EXPECT_EQ(big->step(QByteArray(100000, 'x')).kind, ExchangeStep::Kind::Abort);
}

// OAUTHBEARER sends a GS2 header naming the user, then host, port and the bearer token, fields
// ended by 0x01 and the message by two; XOAUTH2 sends only user and token. A ',' or '=' in the
// user is escaped as =2C or =3D so it cannot end the header field.
TEST(SaslExchange, OAuthInitialResponses)
{
    auth::LoginSecret s;
    s.user = QStringLiteral("alice@example.org");
    s.token = QStringLiteral("ya29.A-b_c~d+e/f=");
    s.host = QStringLiteral("mail.example.org");
    s.port = 995;
    auto bearer = startOrFail(Mechanism::OAuthBearer, s);
    ASSERT_TRUE(bearer);
    EXPECT_EQ(bearer->initialResponse().value_or("none"),
              QByteArray("n,a=alice@example.org,\x01host=mail.example.org\x01port=995\x01"
                         "auth=Bearer ya29.A-b_c~d+e/f=\x01\x01"));
    auto xoauth = startOrFail(Mechanism::XOAuth2, s);
    ASSERT_TRUE(xoauth);
    EXPECT_EQ(xoauth->initialResponse().value_or("none"),
              QByteArray("user=alice@example.org\x01" "auth=Bearer ya29.A-b_c~d+e/f=\x01\x01"));
    s.user = QStringLiteral("a,b=c");
    auto escaped = startOrFail(Mechanism::OAuthBearer, s);
    ASSERT_TRUE(escaped);
    EXPECT_TRUE(escaped->initialResponse()->startsWith("n,a=a=2Cb=3Dc,"));
}

TEST(SaslExchange, OAuthRefusalIsAnsweredAndReported)
{
    auth::LoginSecret s;
    s.user = QStringLiteral("alice");
    s.token = QStringLiteral("expired");
    const QByteArray report = R"({"status":"invalid_token","schemes":"bearer","scope":"mail"})";
    // The server's refusal is answered with the dummy each mechanism expects: one 0x01 for
    // OAUTHBEARER, an empty response for XOAUTH2.
    for (const auto &[m, dummy] : {std::pair{Mechanism::OAuthBearer, QByteArray("\x01")},
                                   std::pair{Mechanism::XOAuth2, QByteArray()}}) {
        auto exchange = startOrFail(m, s);
        ASSERT_TRUE(exchange);
        const ExchangeStep step = exchange->step(report);
        EXPECT_EQ(step.kind, ExchangeStep::Kind::Respond);
        EXPECT_EQ(step.response, dummy);
        // The note keeps the server's status for the user, the exchange stays incomplete, and a
        // second challenge after the refusal aborts.
        EXPECT_TRUE(step.note.contains(QStringLiteral("invalid_token")));
        EXPECT_FALSE(exchange->complete());
        EXPECT_EQ(exchange->step(report).kind, ExchangeStep::Kind::Abort);
    }
}

// An empty token, a space, 0x01 or CR LF in the token, and 0x01 in the user could end a field or
// the command line early, so start refuses them with an error; UserPass and Apop are refused as
// well.
TEST(SaslExchange, RefusesWhatWouldBreakTheFraming)
{
    auth::LoginSecret s;
    s.user = QStringLiteral("alice");
    QString error;
    for (const QString &token : {QString(), QStringLiteral("a b"), QStringLiteral("a\x01" "b"), QStringLiteral("a\r\nb")}) {
        s.token = token;
        EXPECT_FALSE(auth::SaslExchange::start(Mechanism::XOAuth2, s, &error)) << token.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    s.token = QStringLiteral("ok");
    s.user = QStringLiteral("alice\x01" "auth=Bearer x");
    EXPECT_FALSE(auth::SaslExchange::start(Mechanism::XOAuth2, s, &error));
    EXPECT_FALSE(auth::SaslExchange::start(Mechanism::UserPass, s, &error));
    EXPECT_FALSE(auth::SaslExchange::start(Mechanism::Apop, s, &error));
}

TEST(SaslLines, FramesBase64)
{
    // An empty challenge may come as "+ " or as a bare "+"; +OK and -ERR are status lines, and
    // invalid base64 yields no challenge.
    EXPECT_EQ(auth::challengeOfLine("+ \r\n").value_or("none"), QByteArray());
    EXPECT_EQ(auth::challengeOfLine("+").value_or("none"), QByteArray());
    EXPECT_EQ(auth::challengeOfLine("+ YWJj").value_or("none"), QByteArray("abc"));
    EXPECT_FALSE(auth::challengeOfLine("+OK done").has_value());
    EXPECT_FALSE(auth::challengeOfLine("-ERR no").has_value());
    EXPECT_FALSE(auth::challengeOfLine("+ ab!c").has_value());
    // An empty initial response is sent as "=", which tells it apart from having none at all.
    EXPECT_EQ(auth::initialResponseArgument(QByteArray()), QByteArray("="));
    EXPECT_EQ(auth::pop3AuthCommand("CRAM-MD5", std::nullopt).line, QByteArray("AUTH CRAM-MD5"));
    const auth::Pop3AuthCommand plain = auth::pop3AuthCommand("PLAIN", QByteArray("\0a\0b", 4));
    EXPECT_EQ(plain.line, QByteArray("AUTH PLAIN AGEAYg=="));
    EXPECT_FALSE(plain.deferred.has_value());
    // 255 octets with CR LF is the limit: "AUTH XOAUTH2 " is 13, so 240 base64 characters fit.
    const QByteArray fits(180, 'x'), tooLong(181, 'x');
    // 180 bytes encode to 180 / 3 * 4 = 240 characters: 253 with the prefix, 255 with CR LF. 181
    // bytes need 244, so that response is held back as deferred and the line carries only the
    // mechanism.
    EXPECT_EQ(auth::pop3AuthCommand("XOAUTH2", fits).line.size(), 13 + 240);
    const auth::Pop3AuthCommand held = auth::pop3AuthCommand("XOAUTH2", tooLong);
    EXPECT_EQ(held.line, QByteArray("AUTH XOAUTH2"));
    EXPECT_EQ(held.deferred.value_or("none"), tooLong);
    EXPECT_EQ(auth::initialResponseArgument("abc"), QByteArray("YWJj"));
}

} // namespace
