// Each login mechanism against a real Dovecot on loopback, checked on the wire (the lines the
// client sent) and in Dovecot's log, which names the method of every login.

#include "pop3_login_client.h"

#include "auth/token_command.h"
#include "dovecot_server.h"
#include "introspection_endpoint.h"
#include "test_certificates.h"


#include <gtest/gtest.h>

namespace {

using auth::Mechanism;
using authtest::LoginOutcome;
using authtest::Pop3LoginClient;
using testsupport::DovecotServer;
using testsupport::TestCertificates;

// Every test registers alice with this password, and sentContains looks for it on the wire, raw
// and in one test also in base64, to show the client never sent it readable.
const QByteArray kPassword = "Tr0ub4dor&3";

// Builds alice's secret with only user and password set; the default gives the accepted login,
// alice("wrong") the refused one tried after each success.
auth::LoginSecret alice(const QByteArray &password = kPassword)
{
    auth::LoginSecret s;
    s.user = QStringLiteral("alice");
    s.password = QString::fromLatin1(password);
    return s;
}

// The method Dovecot's log names for alice's n-th login (from 1), waiting a moment for the line.
// The method of alice's n-th POP3 login as Dovecot's log names it.
QString loggedMethod(const DovecotServer &server, int n)
{
    // loginMethods lists alice's POP3 logins in order, so the n-th sits at index n - 1;
    // QList::value yields an empty string when fewer are listed, failing the comparison instead of
    // reading past the end.
    return server.loginMethods("pop3", "alice", n).value(n - 1);
}

// Substring search over the client's own sent lines only; replies are not recorded, so a secret
// the server echoed would not count.
bool sentContains(const Pop3LoginClient &client, const QByteArray &what)
{
    for (const QByteArray &line : client.sent()) {
        if (line.contains(what))
            return true;
    }
    return false;
}

// Each test gets a fresh DovecotServer and must call startServer before connecting to it.
class DovecotAuth : public ::testing::Test {
protected:
    // alice and the mechanism list are set before start(). An ASSERT in this void helper returns
    // only from the helper, so the calling test goes on and its connect then fails too.
    void startServer(const QByteArray &mechanisms, bool tls = false)
    {
        m_server.addUser("alice", kPassword);
        m_server.setAuthMechanisms(mechanisms);
        if (tls) {
            ASSERT_TRUE(TestCertificates::instance().ok()) << TestCertificates::instance().error().toStdString();
            m_server.requireTls(TestCertificates::instance().server().cert, TestCertificates::instance().server().key,
                                false);
        }
        ASSERT_TRUE(m_server.start()) << m_server.error().toStdString();
    }

    DovecotServer m_server;
};

TEST_F(DovecotAuth, EveryPasswordMechanismLogsIn)
{
    // Auto is expected to take SCRAM-SHA-256 here, the strongest of the mechanisms offered.
    startServer("plain apop cram-md5 scram-sha-1 scram-sha-256");
    const std::pair<Mechanism, const char *> rows[] = {
        {Mechanism::Auto, "SCRAM-SHA-256"}, {Mechanism::ScramSha256, "SCRAM-SHA-256"},
        {Mechanism::ScramSha1, "SCRAM-SHA-1"}, {Mechanism::CramMd5, "CRAM-MD5"},
        {Mechanism::Apop, "APOP"},
    };
    // Counts accepted logins only, the numbering loggedMethod uses; the refused attempts below do
    // not advance it.
    int logins = 0;
    for (const auto &[choice, method] : rows) {
        Pop3LoginClient client;
        ASSERT_TRUE(client.connectPlain(m_server.port()));
        const LoginOutcome outcome = client.login(alice(), choice);
        EXPECT_TRUE(outcome.loggedIn) << method << ": " << outcome.refusal.toStdString();
        // STAT succeeding shows the session really is authenticated, not just that the last
        // exchange line got a +OK.
        EXPECT_TRUE(client.command("STAT").startsWith("+OK")) << method;
        client.command("QUIT");
        EXPECT_EQ(loggedMethod(m_server, ++logins), QString::fromLatin1(method));
        // No USER/PASS fallback and no raw password for any of these mechanisms, APOP included.
        EXPECT_FALSE(sentContains(client, "PASS")) << method;
        EXPECT_FALSE(sentContains(client, kPassword)) << method;

        // A second connection with the wrong password must be refused with a reason, from the
        // exchange or the server.
        Pop3LoginClient wrong;
        ASSERT_TRUE(wrong.connectPlain(m_server.port()));
        const LoginOutcome refused = wrong.login(alice("wrong"), choice);
        EXPECT_FALSE(refused.loggedIn) << method;
        EXPECT_FALSE(refused.refusal.isEmpty()) << method;
    }
}

// PLAIN and LOGIN are offered on an unencrypted connection next to CRAM-MD5, so Auto must take
// CRAM-MD5 and nothing carrying the password, raw or as base64, may cross.
TEST_F(DovecotAuth, APlainAccountNeverSendsItsPasswordWhenBetterIsOffered)
{
    startServer("plain login cram-md5");
    Pop3LoginClient client;
    ASSERT_TRUE(client.connectPlain(m_server.port()));
    const LoginOutcome outcome = client.login(alice(), Mechanism::Auto);
    ASSERT_TRUE(outcome.loggedIn) << outcome.refusal.toStdString();
    EXPECT_EQ(outcome.mechanism, Mechanism::CramMd5);
    EXPECT_EQ(loggedMethod(m_server, 1), QStringLiteral("CRAM-MD5"));
    EXPECT_FALSE(sentContains(client, "PASS"));
    EXPECT_FALSE(sentContains(client, "USER"));
    EXPECT_FALSE(sentContains(client, kPassword));
    EXPECT_FALSE(sentContains(client, kPassword.toBase64()));

    // Asking for USER/PASS on that connection is refused before anything but CAPA goes out.
    Pop3LoginClient forced;
    ASSERT_TRUE(forced.connectPlain(m_server.port()));
    const LoginOutcome refused = forced.login(alice(), Mechanism::UserPass);
    EXPECT_FALSE(refused.loggedIn);
    EXPECT_FALSE(refused.refusal.isEmpty());
    EXPECT_EQ(forced.sent(), QList<QByteArray>{"CAPA"});
}

TEST_F(DovecotAuth, APopOnlyServerGetsApop)
{
    // Only PLAIN and APOP are enabled and there is no TLS, so APOP is the one mechanism Auto may
    // use; it needs the greeting's timestamp, checked first so a missing one fails here rather
    // than as a refusal.
    startServer("plain apop");
    Pop3LoginClient client;
    ASSERT_TRUE(client.connectPlain(m_server.port()));
    ASSERT_TRUE(auth::apopTimestampOf(client.greeting()).has_value()) << client.greeting().constData();
    const LoginOutcome outcome = client.login(alice(), Mechanism::Auto);
    ASSERT_TRUE(outcome.loggedIn) << outcome.refusal.toStdString();
    EXPECT_EQ(outcome.mechanism, Mechanism::Apop);
    EXPECT_EQ(loggedMethod(m_server, 1), QStringLiteral("APOP"));
    EXPECT_FALSE(sentContains(client, "PASS"));
}

TEST_F(DovecotAuth, PlainOverTls)
{
    // With tls the server gets the test certificates, and PLAIN becomes acceptable to Auto once
    // the connection is encrypted.
    startServer("plain", true);
    Pop3LoginClient client;
    ASSERT_TRUE(client.connectPlain(m_server.port()));
    // STLS upgrades the same connection before login, so login's CAPA and the choice both see an
    // encrypted socket.
    ASSERT_TRUE(client.startTls(TestCertificates::instance().authorities()));
    const LoginOutcome outcome = client.login(alice(), Mechanism::Auto);
    ASSERT_TRUE(outcome.loggedIn) << outcome.refusal.toStdString();
    EXPECT_EQ(outcome.mechanism, Mechanism::Plain);
    EXPECT_EQ(loggedMethod(m_server, 1), QStringLiteral("PLAIN"));

    // The second path: a connection encrypted from the start on the server's separate TLS port,
    // with PLAIN chosen explicitly.
    Pop3LoginClient pop3s;
    ASSERT_TRUE(pop3s.connectTls(m_server.tlsPort(), TestCertificates::instance().authorities()));
    EXPECT_TRUE(pop3s.login(alice(), Mechanism::Plain).loggedIn);
}

// Longer than a POP3 command line may carry: the initial response follows the empty challenge.
QString longToken()
{
    // 5 + 600 = 605 characters, registered below as alice's token, so its base64 initial response
    // cannot fit on the AUTH line and is sent after the empty challenge.
    return QStringLiteral("ya29.") + QString(600, u'L');
}

TEST_F(DovecotAuth, OAuth2TokenFromTheTokenCommand)
{
    testsupport::IntrospectionEndpoint endpoint;
    // Each entry maps a token to the user the endpoint reports for it; expired-token has no entry
    // at all.
    ASSERT_TRUE(endpoint.start({QStringLiteral("good-token=alice"), QStringLiteral("bob-token=bob"),
                                longToken() + QStringLiteral("=alice")}));
    // Set before startServer, which starts the server with whatever configuration it has by then.
    m_server.setOAuth2Introspection(endpoint.url());
    startServer("plain xoauth2 oauthbearer", true);

    struct Row {
        Mechanism choice;
        QString command;
        bool loggedIn;
        const char *method;
    };
    // Auto with a token command over TLS prefers OAUTHBEARER; the long-token rows exercise the
    // deferred initial response for both OAuth mechanisms.
    const Row rows[] = {
        {Mechanism::Auto, QStringLiteral("/bin/echo good-token"), true, "OAUTHBEARER"},
        {Mechanism::XOAuth2, QStringLiteral("/bin/echo good-token"), true, "XOAUTH2"},
        {Mechanism::OAuthBearer, QStringLiteral("/bin/echo good-token"), true, "OAUTHBEARER"},
        {Mechanism::XOAuth2, QStringLiteral("/bin/echo ") + longToken(), true, "XOAUTH2"},
        {Mechanism::OAuthBearer, QStringLiteral("/bin/echo ") + longToken(), true, "OAUTHBEARER"},
        {Mechanism::XOAuth2, QStringLiteral("/bin/echo bob-token"), false, nullptr}, // bob's token for alice
        {Mechanism::OAuthBearer, QStringLiteral("/bin/echo expired-token"), false, nullptr},
    };
    int logins = 0;
    for (const Row &row : rows) {
        // The command succeeds even for the refused rows: the refusal must come from the server,
        // not from the token command.
        const auth::TokenResult token = auth::TokenCommand::run(row.command);
        ASSERT_TRUE(token.ok()) << token.error.toStdString();
        auth::LoginSecret secret;
        secret.user = QStringLiteral("alice");
        secret.token = token.token;
        // Host and port go into the OAUTHBEARER initial response; XOAUTH2 uses neither.
        secret.host = QStringLiteral("127.0.0.1");
        secret.port = m_server.tlsPort();
        Pop3LoginClient client;
        ASSERT_TRUE(client.connectTls(m_server.tlsPort(), TestCertificates::instance().authorities()));
        // true says the account has a token command, which Auto needs before it will pick an OAuth
        // mechanism.
        const LoginOutcome outcome = client.login(secret, row.choice, true);
        EXPECT_EQ(outcome.loggedIn, row.loggedIn) << row.command.toStdString() << ": " << outcome.refusal.toStdString();
        if (row.loggedIn) {
            EXPECT_EQ(loggedMethod(m_server, ++logins), QString::fromLatin1(row.method));
            EXPECT_TRUE(client.command("STAT").startsWith("+OK"));
        } else {
            EXPECT_FALSE(outcome.refusal.isEmpty());
        }
    }
}

TEST_F(DovecotAuth, AFailingTokenCommandSendsNothing)
{
    startServer("plain xoauth2 oauthbearer", true);
    // The command writes its reason to standard error and exits 1; the error text must carry that
    // reason.
    const auth::TokenResult token = auth::TokenCommand::run(QStringLiteral("/bin/sh -c \"echo refresh token revoked >&2; exit 1\""));
    EXPECT_FALSE(token.ok());
    EXPECT_TRUE(token.error.contains(QStringLiteral("refresh token revoked")));
    // Nothing to log in with: the checker ends the login here, the server never sees an AUTH.
    Pop3LoginClient client;
    ASSERT_TRUE(client.connectTls(m_server.tlsPort(), TestCertificates::instance().authorities()));
    auth::LoginSecret secret;
    secret.user = QStringLiteral("alice");
    // The failed result's token is used as it is, and the secret has no password.
    secret.token = token.token;
    const LoginOutcome outcome = client.login(secret, Mechanism::Auto, true);
    EXPECT_FALSE(outcome.loggedIn);
    EXPECT_FALSE(sentContains(client, "AUTH"));
}

} // namespace
