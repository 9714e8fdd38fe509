// IMAP over TLS on Dovecot: from the start (IMAPS) and by STARTTLS, verified by the account's
// pin; a failed verification never gets as far as the password. (Dovecot counts loopback as
// secured, so its refusal of plain logins is shown with the fake server's LOGINDISABLED.)

#include "dovecot_server.h"
#include "imap/session_runner.h"
#include "test_certificates.h"

#include <gtest/gtest.h>

using namespace imap;

namespace {

TEST(ImapTlsDovecotTest, TlsModesAndPins)
{
    const auto &certs = testsupport::TestCertificates::instance();
    ASSERT_TRUE(certs.ok()) << certs.error().toStdString();
    testsupport::DovecotServer server;
    server.addUser("alice", "secret");
    server.enableImap();
    const testsupport::CertificateFiles self = certs.selfSigned();
    server.requireTls(self.cert, self.key);
    if (!server.start())
        GTEST_SKIP() << server.error().toStdString();
    server.deliver("alice", {"Subject: over TLS\r\n\r\nhi\r\n"});
    const QString pin = testsupport::TestCertificates::pinOf(self.cert);
    const QString otherPin = testsupport::TestCertificates::pinOf(certs.otherHost().cert);

    struct Case {
        const char *what;
        qint16 tls;
        bool implicitPort;
        QString pin;
        Failure failure;
    };
    const QList<Case> cases = {
        {"IMAPS with the accepted certificate", 1, true, pin, Failure::None},
        {"STARTTLS with the accepted certificate", 2, false, pin, Failure::None},
        {"IMAPS, self-signed and not accepted", 1, true, QString(), Failure::Tls},
        {"STARTTLS with another certificate's pin", 2, false, otherPin, Failure::Tls},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        settings::Account a = imaptest::imapAccount(c.implicitPort ? server.imapsPort() : server.imapPort());
        a.Tls = c.tls;
        a.TlsPin = c.pin;
        MailboxRows rows = imaptest::rowsFor(a);
        const auto run = imaptest::runSession(a, rows, {SessionTask::Kind::Check, {}});
        EXPECT_EQ(run.failure, c.failure) << run.text.toStdString();
        EXPECT_EQ(rows.rows().size(), c.failure == Failure::None ? 1 : 0);
    }
    // Only the two sessions over verified TLS logged in.
    EXPECT_EQ(server.logText().count(QStringLiteral("Login: user=<alice>")), 2) << server.logText().toStdString();
}

} // namespace
