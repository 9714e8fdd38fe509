// How the checker logs in, against a real Dovecot: the strongest mechanism the server offers,
// the account's own choice, OAuth2 tokens from a token command, checked on the wire (what the
// engine sent), in Dovecot's log (which names the method of every login) and in the
// conversation log, which must hold no password, digest, SASL answer or token.

#include "pop3/engine_fixture.h"

#include "auth/mechanism.h"
#include "dovecot_server.h"
#include "introspection_endpoint.h"
#include "mail_builder.h"
#include "test_certificates.h"

#include <QDir>
#include <QFile>

using pop3test::EngineTest;
using testsupport::DovecotServer;
using testsupport::TestCertificates;

namespace {

using auth::Mechanism;

// Runs the checker's login against a real Dovecot set up with chosen mechanisms, and judges each
// login three ways: the commands on the wire, the method Dovecot logged, and a conversation log
// that must hold no secret. SetUp makes the socket trust the test authorities before any server
// starts. Each test then calls startDovecot, rewrites account 1 through addLoginAccount, runs
// check() and reads sentCommands(). Loops reset the rows, dialogs and failures on every pass so
// each login is judged alone. Both the password and its base64 form are searched for in the log.
const QByteArray kPassword = "Tr0ub4dor&3";

class DovecotLoginTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_TRUE(certs().ok()) << certs().error().toStdString();
        // Without the test authorities, the TLS and STLS connections to Dovecot's test certificate
        // could not be verified.
        socket->setAuthorities(certs().authorities());
        engine->options.Option8value = 1;
    }
    static const TestCertificates &certs() { return TestCertificates::instance(); }

    // Dovecot with these mechanisms, alice's mailbox holding two messages; TLS offered, not required.
    void startDovecot(const QByteArray &mechanisms)
    {
        dovecot.addUser("alice", kPassword);
        dovecot.setAuthMechanisms(mechanisms);
        dovecot.requireTls(certs().server().cert, certs().server().key, false);
        dovecot.deliver("alice", testsupport::numberedMails(2, "Alice"));
        ASSERT_TRUE(dovecot.start()) << dovecot.error().toStdString();
    }
    void addLoginAccount(qint16 tls, Mechanism choice, const QString &password = QString::fromLatin1(kPassword),
                         const QString &tokenCommand = QString())
    {
        // Tls 1 connects to Dovecot's TLS port and every other value to the plain port. Rows with
        // 2 expect STLS before the first CAPA.
        addAccount(1, tls == 1 ? dovecot.tlsPort() : dovecot.port(), QStringLiteral("alice"), password);
        settings::Account a = settings::loadadata(1);
        a.Tls = tls;
        a.Authmech = auth::storeValue(choice);
        a.Tokencmd = tokenCommand;
        settings::saveadata(1, a);
    }
    QStringList loggedMethods(int atLeast) const { return dovecot.loginMethods("pop3", "alice", atLeast); }
    // No line of the login that carries a secret is in the conversation log: beyond the first
    // two words of AUTH and APOP, every answer inside the exchange, PASS.
    void expectLogHidesTheLogin(const QStringList &sent)
    {
        const QString log = engine->sockLog();
        EXPECT_FALSE(log.contains(QString::fromLatin1(kPassword)));
        EXPECT_FALSE(log.contains(QString::fromLatin1(kPassword.toBase64())));
        // True only between an AUTH and the CAPA that follows a successful login. APOP is a single
        // line, so it leaves this false.
        bool inside = false;
        for (const QString &line : sent) {
            // The first CAPA comes before any AUTH, while inside is still false, so only the CAPA
            // after the login stops the scan.
            if (line == QLatin1String("CAPA") && inside)
                break; // logged in: the listing begins
            const QStringList words = line.split(u' ');
            if (words.first() == QLatin1String("AUTH") || words.first() == QLatin1String("APOP")) {
                inside = words.first() == QLatin1String("AUTH");
                // For example "AUTH PLAIN <base64>" has three words, so the log must show "AUTH
                // PLAIN ****" and never the whole line. "AUTH CRAM-MD5" has two words and hides
                // nothing here; its answer line is checked by the branch below.
                if (words.size() > 2) {
                    EXPECT_FALSE(log.contains(line)) << line.toStdString();
                    EXPECT_TRUE(log.contains(words.mid(0, 2).join(u' ') + QStringLiteral(" ****"))) << log.toStdString();
                }
            } else if (inside && !line.isEmpty() && line != QLatin1String("*")) {
                EXPECT_FALSE(log.contains(line)) << line.toStdString();
            }
        }
    }

    DovecotServer dovecot;
};

TEST_F(DovecotLoginTest, EachMechanismLogsInAndLists)
{
    startDovecot("plain apop cram-md5 scram-sha-1 scram-sha-256");
    struct Row {
        Mechanism choice;
        qint16 tls;
        const char *firstCommand; // how the login begins on the wire
        const char *method;       // as Dovecot logs it
    };
    const Row rows[] = {
        {Mechanism::Auto, 0, "AUTH SCRAM-SHA-256 ", "SCRAM-SHA-256"},
        {Mechanism::ScramSha256, 0, "AUTH SCRAM-SHA-256 ", "SCRAM-SHA-256"},
        {Mechanism::ScramSha1, 0, "AUTH SCRAM-SHA-1 ", "SCRAM-SHA-1"},
        {Mechanism::CramMd5, 0, "AUTH CRAM-MD5", "CRAM-MD5"},
        {Mechanism::Apop, 0, "APOP alice ", "APOP"},
        {Mechanism::Plain, 2, "AUTH PLAIN ", "PLAIN"},
        {Mechanism::Plain, 1, "AUTH PLAIN ", "PLAIN"},
        {Mechanism::UserPass, 1, "USER alice", "PLAIN"}, // Dovecot logs USER/PASS as PLAIN
    };
    // Counts the successful logins so far, because Dovecot's log of alice's methods grows across
    // every pass of the loop.
    int logins = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.firstCommand);
        // Clearing account 1's rows makes the two-message count below come from this pass alone.
        table.dropRows(1);
        dialogs.shown.clear();
        host.failures.clear();
        addLoginAccount(row.tls, row.choice);
        ASSERT_TRUE(check());
        EXPECT_TRUE(host.failures.isEmpty()) << host.failures.value(0).detail.toStdString();
        EXPECT_EQ(table.check(1).mailCount, 2);
        EXPECT_EQ(table.entry(2, 1).subjectText, QStringLiteral("Alice 2"));
        const QStringList sent = sentCommands();
        // One past the first CAPA. With STLS the list is "STLS", "CAPA", "AUTH ...", so login is
        // 2. A missing CAPA gives -1 + 1 = 0, which the next assertion catches.
        const qsizetype login = sent.indexOf(QStringLiteral("CAPA")) + 1;
        ASSERT_GT(login, 0);
        EXPECT_TRUE(sent.value(login).startsWith(QLatin1String(row.firstCommand))) << sent.join(u'|').toStdString();
        EXPECT_EQ(sent.mid(0, login), row.tls == 2 ? QStringList({"STLS", "CAPA"}) : QStringList({"CAPA"}));
        if (row.choice != Mechanism::UserPass) {
            for (const QString &line : sent) {
                EXPECT_FALSE(line.startsWith(QLatin1String("PASS")) || line.startsWith(QLatin1String("USER")));
                EXPECT_FALSE(line.contains(QString::fromLatin1(kPassword)));
            }
        }
        ++logins;
        // The newest entry, at logins - 1, is the login made by this pass.
        EXPECT_EQ(loggedMethods(logins).value(logins - 1), QString::fromLatin1(row.method));
        expectLogHidesTheLogin(sent);
        engine->clearMailCounts();
    }
}

TEST_F(DovecotLoginTest, WrongPasswordIsAFailedLoginToldToTheUser)
{
    startDovecot("plain cram-md5 scram-sha-256");
    // Auto lands on SCRAM-SHA-256 here, so both a SCRAM exchange and a CRAM-MD5 exchange must end
    // in the same failure.
    for (const Mechanism choice : {Mechanism::Auto, Mechanism::CramMd5}) {
        host.failures.clear();
        dialogs.shown.clear();
        addLoginAccount(0, choice, QStringLiteral("not-the-password"));
        ASSERT_TRUE(check());
        ASSERT_EQ(host.failures.size(), 1);
        EXPECT_EQ(host.failures[0].kind, pop3::CheckFailure::WrongPassword);
        EXPECT_EQ(dialogs.shown.size(), 1);
        const QStringList sent = sentCommands();
        // A refused login never reaches the listing, yet the session still ends with QUIT.
        EXPECT_FALSE(sent.contains(QStringLiteral("STAT")));
        EXPECT_EQ(sent.last(), QStringLiteral("QUIT"));
    }
}

TEST_F(DovecotLoginTest, APlainAccountNeverSendsPassWhenBetterIsOffered)
{
    startDovecot("plain login cram-md5");
    // 自動 takes CRAM-MD5 (above); asking for a clear-text login on the plain connection is
    // refused before anything but CAPA went out, and the user is told why.
    for (const Mechanism choice : {Mechanism::UserPass, Mechanism::Plain}) {
        host.failures.clear();
        dialogs.shown.clear();
        addLoginAccount(0, choice);
        ASSERT_TRUE(check());
        // Only the capability probe went out, so no clear-text credential reached the server.
        EXPECT_EQ(sentCommands(), QStringList({"CAPA", "QUIT"}));
        ASSERT_EQ(host.failures.size(), 1);
        EXPECT_EQ(host.failures[0].kind, pop3::CheckFailure::NoSafeLogin);
        EXPECT_TRUE(host.failures[0].detail.contains(QStringLiteral("パスワードがそのまま流れる")))
            << host.failures[0].detail.toStdString();
        EXPECT_EQ(shownTexts(), QStringList({host.failures[0].detail}));
        // Zero logged logins shows that Dovecot never saw a login attempt.
        EXPECT_TRUE(loggedMethods(0).isEmpty());
    }
}

TEST_F(DovecotLoginTest, OAuth2TokenFromTheTokenCommand)
{
    testsupport::IntrospectionEndpoint endpoint;
    // good-token introspects as alice. bob-token is valid but belongs to bob, so the server must
    // refuse it when it is presented for alice.
    ASSERT_TRUE(endpoint.start({QStringLiteral("good-token=alice"), QStringLiteral("bob-token=bob")}));
    dovecot.setOAuth2Introspection(endpoint.url());
    startDovecot("plain xoauth2 oauthbearer");

    struct Row {
        Mechanism choice;
        qint16 tls;
        QString command;
        const char *method; // nullptr: the login fails
        pop3::CheckFailure failure;
        QString detailPart;
    };
    // In order: Auto over TLS picks OAUTHBEARER, XOAUTH2 forced after STLS, another user's token
    // refused, a command that exits with code 3 and prints to stderr, and a program that does not
    // exist. The stderr text is expected in the detail shown to the user.
    const Row rows[] = {
        {Mechanism::Auto, 1, QStringLiteral("/bin/echo good-token"), "OAUTHBEARER", {}, {}},
        {Mechanism::XOAuth2, 2, QStringLiteral("/bin/echo good-token"), "XOAUTH2", {}, {}},
        {Mechanism::Auto, 1, QStringLiteral("/bin/echo bob-token"), nullptr, pop3::CheckFailure::WrongPassword,
         QStringLiteral("トークンを受け付けなかった")},
        {Mechanism::Auto, 1, QStringLiteral("/bin/sh -c \"echo refresh token revoked >&2; exit 3\""), nullptr,
         pop3::CheckFailure::NoSecret, QStringLiteral("終了コード3で失敗したぜ: refresh token revoked")},
        {Mechanism::Auto, 1, QStringLiteral("/nonexistent/token-helper"), nullptr, pop3::CheckFailure::NoSecret,
         QStringLiteral("「token-helper」が見つからないか")},
    };
    int logins = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.command.toStdString());
        table.dropRows(1);
        dialogs.shown.clear();
        host.failures.clear();
        addLoginAccount(row.tls, row.choice, QString(), row.command);
        ASSERT_TRUE(check());
        const QStringList sent = sentCommands();
        // Both tokens end in "-token", so this one search shows that no token reached the
        // conversation log on any row.
        EXPECT_FALSE(engine->sockLog().contains(QStringLiteral("-token")));
        if (row.method) {
            EXPECT_TRUE(host.failures.isEmpty()) << host.failures.value(0).detail.toStdString();
            EXPECT_EQ(table.check(1).mailCount, 2);
            ++logins;
            EXPECT_EQ(loggedMethods(logins).value(logins - 1), QString::fromLatin1(row.method));
            expectLogHidesTheLogin(sent);
            continue;
        }
        ASSERT_EQ(host.failures.size(), 1);
        EXPECT_EQ(host.failures[0].kind, row.failure);
        EXPECT_TRUE(host.failures[0].detail.contains(row.detailPart)) << host.failures[0].detail.toStdString();
        EXPECT_EQ(shownTexts(), QStringList({host.failures[0].detail}));
        EXPECT_FALSE(sent.contains(QStringLiteral("STAT")));
        if (row.failure == pop3::CheckFailure::NoSecret) {
            // Nothing to log in with: the server never sees an AUTH.
            EXPECT_EQ(sent, QStringList({"CAPA", "QUIT"}));
        }
    }
}

TEST_F(DovecotLoginTest, ATokenIsNeverSentOnAPlainConnection)
{
    startDovecot("plain xoauth2 oauthbearer");
    // The token command would create this file, so its absence proves the command never ran.
    const QString ran = QDir(root()).filePath(QStringLiteral("token-command-ran"));
    addLoginAccount(0, Mechanism::Auto, QString(), QStringLiteral("/usr/bin/touch ") + ran);
    ASSERT_TRUE(check());
    // A token may only travel on an encrypted connection. Auto on a plain connection therefore
    // gives up right after CAPA, before running the command.
    EXPECT_EQ(sentCommands(), QStringList({"CAPA", "QUIT"}));
    ASSERT_EQ(host.failures.size(), 1);
    EXPECT_EQ(host.failures[0].kind, pop3::CheckFailure::NoSafeLogin);
    EXPECT_FALSE(QFile::exists(ran)) << "the token command is not even run";
}

} // namespace
