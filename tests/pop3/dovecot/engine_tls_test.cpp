// The engine against a real Dovecot that requires TLS, with certificates made for the test by
// the openssl command: POP3S and STLS conversations, and every way a certificate is refused.
// Dovecot refuses logins over plain text here, so a conversation that gets past the login proves
// its password went through TLS (as SASL PLAIN, which TLS allows and Dovecot offers).

#include "pop3/engine_fixture.h"

#include "dovecot_server.h"
#include "fake_pop3_server.h"
#include "mail_builder.h"
#include "test_certificates.h"

using pop3test::EngineTest;
using testsupport::CertificateFiles;
using testsupport::DovecotServer;
using testsupport::TestCertificates;

namespace {

const QString kCertificateFailed = QStringLiteral("証明書が確かめられないぜ: ");

class DovecotTlsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_TRUE(certs().ok()) << certs().error().toStdString();
        dovecot.addUser("alice", "secret");
        dovecot.addUser("bob", "hunter2");
        dovecot.deliver("alice", testsupport::numberedMails(3, "Alice"));
        dovecot.deliver("bob", testsupport::numberedMails(2, "Bob"));
        engine->options.Option8value = 1;
    }
    static const TestCertificates &certs() { return TestCertificates::instance(); }
    void startDovecot(const CertificateFiles &files)
    {
        dovecot.requireTls(files.cert, files.key);
        ASSERT_TRUE(dovecot.start()) << dovecot.error().toStdString();
    }
    void trustTestAuthority() { socket->setAuthorities(certs().authorities()); }
    // Account n with this security; POP3S goes to Dovecot's TLS port.
    void addTlsAccount(int n, qint16 tls, const QString &user = QStringLiteral("alice"),
                       const QString &pass = QStringLiteral("secret"), const QString &host_ = QStringLiteral("127.0.0.1"),
                       const QString &pin = QString())
    {
        addAccount(n, tls == 1 ? dovecot.tlsPort() : dovecot.port(), user, pass, host_);
        settings::Account a = settings::loadadata(n);
        a.Tls = tls;
        a.TlsPin = pin;
        settings::saveadata(n, a);
    }
    QStringList sentCommands()
    {
        QStringList out;
        for (const QByteArray &bytes : socket->sent) // a pipelined batch is one send
            for (const QByteArray &line : bytes.split('\n'))
                if (!line.isEmpty())
                    out.append(QString::fromLatin1(line.chopped(1)));
        socket->sent.clear();
        return out;
    }
    bool dovecotSawLogin() const { return dovecot.logText().contains(QLatin1String("Login: user=")); }

    DovecotServer dovecot;
};

TEST_F(DovecotTlsTest, Pop3sAndStlsChecksGoThroughTls)
{
    startDovecot(certs().server());
    trustTestAuthority();
    addTlsAccount(1, 1);
    // By name: the certificate carries localhost as well as the address.
    addTlsAccount(2, 2, QStringLiteral("bob"), QStringLiteral("hunter2"), QStringLiteral("localhost"));
    ASSERT_TRUE(check());

    EXPECT_TRUE(dialogs.shown.isEmpty()) << shownTexts().join(u'|').toStdString() << dovecot.logText().toStdString();
    EXPECT_EQ(sentCommands(), QStringList({"CAPA", "AUTH PLAIN AGFsaWNlAHNlY3JldA==", "CAPA", "STAT", "UIDL", "TOP 1 5", "TOP 2 5",
                                           "TOP 3 5", "QUIT", "STLS", "CAPA", "AUTH PLAIN AGJvYgBodW50ZXIy", "CAPA", "STAT", "UIDL",
                                           "TOP 1 5", "TOP 2 5", "QUIT"}));
    EXPECT_EQ(engine->newMailCount(), 5);
    EXPECT_EQ(table.entry(3, 1).subjectText, QStringLiteral("Alice 3"));
    EXPECT_EQ(table.entry(2, 2).subjectText, QStringLiteral("Bob 2"));
    EXPECT_EQ(socket->tlsPeers.size(), 2);
    EXPECT_EQ(socket->tlsPeers[1].hostName, QStringLiteral("localhost"));

    // The log shows the TLS steps and still hides the passwords.
    const QString log = engine->sockLog();
    EXPECT_EQ(log.count(QStringLiteral("TLS: TLSv1.")), 2) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("STLS\r\n\r\nTLS: TLSv1.")));
    EXPECT_EQ(log.count(QStringLiteral("AUTH PLAIN ******************************\r\n")), 2);
    EXPECT_FALSE(log.contains(QStringLiteral("secret")) || log.contains(QStringLiteral("hunter2")));
}

TEST_F(DovecotTlsTest, RetrieveAndDeleteOverTls)
{
    startDovecot(certs().server());
    trustTestAuthority();
    addTlsAccount(1, 1);
    addTlsAccount(2, 2, QStringLiteral("bob"), QStringLiteral("hunter2"));
    ASSERT_TRUE(check());
    sentCommands();

    mark(2, 1);
    mark(1, 2);
    ASSERT_TRUE(retrieve());
    EXPECT_EQ(sentCommands(), QStringList({"CAPA", "AUTH PLAIN AGFsaWNlAHNlY3JldA==", "CAPA", "STAT", "UIDL", "RETR 2", "QUIT", "STLS",
                                           "CAPA", "AUTH PLAIN AGJvYgBodW50ZXIy", "CAPA", "STAT", "UIDL", "RETR 1", "QUIT"}));
    EXPECT_TRUE(table.entry(2, 1).bodyText.startsWith(QStringLiteral("Line one of 2"))) << table.entry(2, 1).bodyText.toStdString();
    EXPECT_TRUE(table.entry(1, 2).bodyText.startsWith(QStringLiteral("Line one of 1")));

    // The retrieved ones are still marked; one more for alice.
    mark(3, 1);
    ASSERT_TRUE(deleteMarked());
    const QStringList deleteRun = sentCommands().mid(0, 15);
    EXPECT_EQ(deleteRun, QStringList({"CAPA", "AUTH PLAIN AGFsaWNlAHNlY3JldA==", "CAPA", "STAT", "UIDL", "DELE 2", "DELE 3", "QUIT", "STLS",
                                      "CAPA", "AUTH PLAIN AGJvYgBodW50ZXIy", "CAPA", "STAT", "UIDL", "DELE 1"}));
    // The re-check after the deletion, over TLS again, finds what is left.
    EXPECT_EQ(table.check(1).mailCount, 1);
    EXPECT_EQ(table.check(2).mailCount, 1);
    EXPECT_EQ(table.entry(1, 1).subjectText, QStringLiteral("Alice 1"));
    EXPECT_EQ(table.entry(1, 2).subjectText, QStringLiteral("Bob 2"));
    EXPECT_TRUE(dialogs.shown.isEmpty()) << shownTexts().join(u'|').toStdString();
}

TEST_F(DovecotTlsTest, LongResponsesArriveWholeThroughTls)
{
    // Far more than one receive and than the TLS layer reads ahead: every part must be
    // notified, or the conversation would stall.
    QByteArray body;
    for (int i = 0; body.size() < 600 * 1024; ++i)
        body += "Line " + QByteArray::number(i) + " of a long message, long enough to need many receives.\n";
    dovecot.addUser("carol", "pw");
    dovecot.deliver("carol", {testsupport::rawMail("long@example.jp", "Long one", body)});
    startDovecot(certs().server());
    trustTestAuthority();
    addTlsAccount(1, 1, QStringLiteral("carol"), QStringLiteral("pw"));
    ASSERT_TRUE(check());
    EXPECT_EQ(table.entry(1, 1).subjectText, QStringLiteral("Long one"));
    mark(1, 1);
    ASSERT_TRUE(retrieve());
    EXPECT_TRUE(table.entry(1, 1).bodyText.startsWith(QStringLiteral("Line 0 of a long message")));
    EXPECT_GT(socket->bytesReceived, 600 * 1024);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << shownTexts().join(u'|').toStdString();
}

TEST_F(DovecotTlsTest, RefusedCertificateEndsTheAccountWithNothingSent)
{
    struct Case {
        const char *name;
        CertificateFiles served;
        bool trustAuthority;
        QString pin;
        QString reason; // part of the text shown
    };
    const Case cases[] = {
        {"authority unknown to the system", certs().server(), false, QString(),
         QStringLiteral("信頼できる認証局までたどれない証明書だぜ")},
        {"self-signed, not pinned", certs().selfSigned(), true, QString(), QStringLiteral("自分で署名しただけの証明書だぜ")},
        {"name not in the certificate", certs().otherHost(), true, QString(), QStringLiteral("証明書の名前が接続先と違うぜ")},
        {"another certificate than the pinned one, however valid", certs().server(), true,
         TestCertificates::pinOf(certs().selfSigned().cert), QStringLiteral("信頼した証明書と違うぜ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DovecotServer server;
        server.addUser("alice", "secret");
        server.requireTls(c.served.cert, c.served.key);
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        socket->setAuthorities(c.trustAuthority ? certs().authorities() : QList<QSslCertificate>());
        // A plain account after the refused ones: the check goes on to it.
        testsupport::FakePop3Server plain;
        plain.messages = testsupport::numberedMails(1);
        for (qint16 tls : {1, 2}) {
            addAccount(tls, tls == 1 ? server.tlsPort() : server.port());
            settings::Account a = settings::loadadata(tls);
            a.Tls = tls;
            a.TlsPin = c.pin;
            settings::saveadata(tls, a);
        }
        addAccount(3, plain.port());
        dialogs.shown.clear();
        socket->sent.clear();
        table.check(3).mailCount = 0;
        ASSERT_TRUE(check());

        ASSERT_EQ(shownTexts().size(), 2);
        for (const QString &text : shownTexts()) {
            EXPECT_TRUE(text.startsWith(kCertificateFailed)) << text.toStdString();
            EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        }
        // POP3S sent nothing at all; STLS only its STLS, in plain text before the handshake.
        EXPECT_EQ(sentCommands().mid(0, 3), QStringList({"STLS", "CAPA", "USER alice"}));
        EXPECT_EQ(plain.commands.mid(0, 2), QList<QByteArray>({"CAPA", "USER alice"}));
        EXPECT_EQ(table.check(3).mailCount, 1);
        EXPECT_FALSE(server.logText().contains(QLatin1String("Login: user="))) << server.logText().toStdString();
        EXPECT_FALSE(engine->sockLog().contains(QStringLiteral("TLS: ")));
    }
}

TEST_F(DovecotTlsTest, PinnedSelfSignedCertificateIsAccepted)
{
    startDovecot(certs().selfSigned());
    const QString pin = TestCertificates::pinOf(certs().selfSigned().cert);
    ASSERT_EQ(pin.size(), 64);
    // No authority vouches for it, and the name is not what is checked: the pin alone decides.
    addTlsAccount(1, 1, QStringLiteral("alice"), QStringLiteral("secret"), QStringLiteral("127.0.0.1"), pin);
    addTlsAccount(2, 2, QStringLiteral("bob"), QStringLiteral("hunter2"), QStringLiteral("127.0.0.1"), pin);
    ASSERT_TRUE(check());
    EXPECT_TRUE(dialogs.shown.isEmpty()) << shownTexts().join(u'|').toStdString();
    EXPECT_EQ(table.check(1).mailCount, 3);
    EXPECT_EQ(table.check(2).mailCount, 2);
    EXPECT_EQ(socket->tlsPeers.first().pin, pin);
    EXPECT_TRUE(dovecotSawLogin());
}

} // namespace
