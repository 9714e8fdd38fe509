// The IMAP login against a real Dovecot: AUTHENTICATE with the strongest mechanism offered,
// PLAIN only over TLS, OAuth2 tokens from the account's token command; Dovecot's log names the
// method of every login.

#include "auth/mechanism.h"
#include "dovecot_server.h"
#include "imap/session_runner.h"
#include "introspection_endpoint.h"
#include "test_certificates.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace imap;
using auth::Mechanism;

namespace {

// The conversation log names neither the password nor a token, in clear or inside a SASL
// message (base64).
void expectNoSecretIn(const QString &log)
{
    const auto holdsSecret = [](const QByteArray &text) {
        return text.contains("secret") || text.contains("good-token") || text.contains("stolen-token");
    };
    EXPECT_FALSE(holdsSecret(log.toUtf8())) << log.toStdString();
    static const QRegularExpression base64(QStringLiteral("[A-Za-z0-9+/]{8,}={0,2}"));
    for (auto it = base64.globalMatch(log); it.hasNext();) {
        const QString word = it.next().captured();
        EXPECT_FALSE(holdsSecret(QByteArray::fromBase64(word.toLatin1()))) << word.toStdString();
    }
}

// Dovecot with IMAP over TLS (self-signed, pinned), alice's one message, the password
// mechanisms asked for and OAuth2 tokens checked against an endpoint that knows "good-token".
class ImapLoginDovecotTest : public ::testing::Test {
protected:
    // Skips the test where Dovecot cannot run (not root).
    void startDovecot(const QByteArray &mechanisms)
    {
        const auto &certs = testsupport::TestCertificates::instance();
        ASSERT_TRUE(certs.ok()) << certs.error().toStdString();
        ASSERT_TRUE(endpoint.start({QStringLiteral("good-token=alice")}));
        server.addUser("alice", "secret");
        server.enableImap();
        server.setAuthMechanisms(mechanisms);
        server.setOAuth2Introspection(endpoint.url());
        const testsupport::CertificateFiles self = certs.selfSigned();
        server.requireTls(self.cert, self.key, false);
        if (!server.start())
            GTEST_SKIP() << server.error().toStdString();
        server.deliver("alice", {"Subject: logged in\r\n\r\nhi\r\n"});
        pin = testsupport::TestCertificates::pinOf(self.cert);
    }
    bool started() const { return !IsSkipped() && !HasFatalFailure(); }

    testsupport::IntrospectionEndpoint endpoint;
    testsupport::DovecotServer server;
    QString pin;
};

TEST_F(ImapLoginDovecotTest, EachMechanismAndTokenCommand)
{
    startDovecot("plain cram-md5 scram-sha-1 scram-sha-256 xoauth2 oauthbearer");
    if (!started())
        return;

    struct Case {
        Mechanism choice;
        qint16 tls;
        QString tokenCommand;
        const char *method; // nullptr: no login
        Failure failure;
        QString textPart;
    };
    const QList<Case> cases = {
        {Mechanism::Auto, 0, {}, "SCRAM-SHA-256", Failure::None, {}},
        {Mechanism::ScramSha1, 0, {}, "SCRAM-SHA-1", Failure::None, {}},
        {Mechanism::CramMd5, 0, {}, "CRAM-MD5", Failure::None, {}},
        {Mechanism::Plain, 2, {}, "PLAIN", Failure::None, {}},
        {Mechanism::Plain, 0, {}, nullptr, Failure::NoSafeLogin, QStringLiteral("パスワードがそのまま流れる")},
        {Mechanism::Auto, 2, QStringLiteral("/bin/echo good-token"), "OAUTHBEARER", Failure::None, {}},
        {Mechanism::XOAuth2, 1, QStringLiteral("/bin/echo good-token"), "XOAUTH2", Failure::None, {}},
        {Mechanism::Auto, 1, QStringLiteral("/bin/echo stolen-token"), nullptr, Failure::LoginRefused,
         QStringLiteral("トークンを受け付けなかった")},
        {Mechanism::Auto, 1, QStringLiteral("/bin/sh -c \"echo no refresh token >&2; exit 2\""), nullptr,
         Failure::NoSecret, QStringLiteral("終了コード2で失敗したぜ: no refresh token")},
    };
    int logins = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method ? c.method : c.textPart.toStdString().c_str());
        settings::Account a = imaptest::imapAccount(c.tls == 1 ? server.imapsPort() : server.imapPort());
        a.Tls = c.tls;
        a.TlsPin = pin;
        a.Authmech = auth::storeValue(c.choice);
        a.Tokencmd = c.tokenCommand;
        MailboxRows rows = imaptest::rowsFor(a);
        QString log;
        const auto run = imaptest::runSession(a, rows, {SessionTask::Kind::Check, {}}, 10000, 0, &log);
        EXPECT_EQ(run.failure, c.failure) << run.text.toStdString();
        expectNoSecretIn(log);
        EXPECT_TRUE(run.ended);
        if (c.method) {
            EXPECT_TRUE(log.contains(QStringLiteral(" AUTHENTICATE %1").arg(QLatin1String(c.method)))) << log.toStdString();
            EXPECT_EQ(rows.rows().size(), 1);
            ++logins;
            EXPECT_EQ(server.loginMethods("imap", "alice", logins).value(logins - 1), QString::fromLatin1(c.method));
        } else {
            EXPECT_TRUE(run.text.contains(c.textPart)) << run.text.toStdString();
            EXPECT_TRUE(rows.rows().isEmpty());
        }
    }
    EXPECT_EQ(server.loginMethods("imap", "alice", logins).size(), logins) << server.logText().toStdString();
}

TEST_F(ImapLoginDovecotTest, ATokenCommandTakingItsTimeIsNoSilence)
{
    startDovecot("plain xoauth2 oauthbearer");
    if (!started())
        return;
    settings::Account a = imaptest::imapAccount(server.imapsPort());
    a.Tls = 1;
    a.TlsPin = pin;
    a.Authmech = auth::storeValue(Mechanism::XOAuth2);
    // The token command takes four times the connection's bound on silence, as a user
    // answering a prompt would.
    a.Tokencmd = QStringLiteral("/bin/sh -c \"sleep 1.2; echo good-token\"");
    MailboxRows rows = imaptest::rowsFor(a);
    const auto slowToken = imaptest::runSession(a, rows, {SessionTask::Kind::Check, {}}, 10000, 300);
    EXPECT_EQ(slowToken.failure, Failure::None) << slowToken.text.toStdString();
    EXPECT_EQ(slowToken.state, MailboxSession::State::Committed);
    EXPECT_EQ(rows.rows().size(), 1);
}

} // namespace
