// The account editor's connection security: the choice and its port proposal, the stored
// "Tls" and "TlsPin", and the certificate dialog against a real Dovecot requiring TLS.

#include "option_fixture.h"

#include "options/certificate_dialog.h"
#include "settings/account.h"
#include "settings/settings_store.h"

#include "dovecot_server.h"
#include "test_certificates.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace options;
using settings::readSetting;
using testsupport::DovecotServer;
using testsupport::TestCertificates;

// Readable failure messages for texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QString screenshotPath(const QString &name)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("POMKU_BINARY_DIR")) + QStringLiteral("/tests/options");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

class AccountTlsTest : public OptionWindowTest {
protected:
    // Opens the accounts page; the next editor is run by `user`.
    void openWith(std::function<void(AccountEditor &)> user)
    {
        m_window = openWindow();
        m_window->accounts->runEditor = [user](AccountEditor &editor) {
            user(editor);
            return editor.result();
        };
    }
    std::unique_ptr<OptionWindow> m_window;
};

TEST_F(AccountTlsTest, ChoiceProposesTheUsualPortAndIsStored)
{
    AccountEditor editor(services);
    ASSERT_EQ(editor.TlsBox->count(), 3);
    EXPECT_EQ(editor.TlsBox->itemText(0), QStringLiteral("なし"));
    EXPECT_EQ(editor.TlsBox->itemText(1), QStringLiteral("SSL/TLS"));
    EXPECT_EQ(editor.TlsBox->itemText(2), QStringLiteral("STARTTLS"));
    EXPECT_EQ(editor.TlsBox->currentIndex(), 0);
    EXPECT_FALSE(editor.TlsCertButton->isEnabled()) << "nothing to look at without TLS and a server";

    struct Step {
        int choice;
        const char *portBefore;
        const char *portAfter;
    };
    const Step steps[] = {
        {1, "110", "995"}, {0, "995", "110"}, {1, "110", "995"}, {2, "995", "110"},
        {1, "1995", "1995"}, {0, "1995", "1995"}, {2, "110", "110"}, {1, "110", "995"}, {2, "995", "110"},
    };
    for (const Step &s : steps) {
        editor.Portbox->setText(QString::fromLatin1(s.portBefore));
        editor.TlsBox->setCurrentIndex(s.choice);
        EXPECT_EQ(editor.Portbox->text(), QString::fromLatin1(s.portAfter)) << s.choice << " from " << s.portBefore;
    }
    editor.Hostname->setText(QStringLiteral("pop.example.jp"));
    EXPECT_TRUE(editor.TlsCertButton->isEnabled());
    editor.TlsBox->setCurrentIndex(0);
    EXPECT_FALSE(editor.TlsCertButton->isEnabled());

    // Added through the page: the choice is stored with the account.
    openWith([](AccountEditor &e) {
        e.Hostname->setText(QStringLiteral("pop.example.jp"));
        e.UserName->setText(QStringLiteral("hanako"));
        e.TlsBox->setCurrentIndex(1);
        e.Command1->click();
    });
    m_window->accounts->addbutton->click();
    EXPECT_EQ(readSetting(QStringLiteral("Tls1")), QStringLiteral("1"));
    EXPECT_EQ(readSetting(QStringLiteral("Portno1")), QStringLiteral("995"));
    EXPECT_EQ(readSetting(QStringLiteral("TlsPin1")), QString());

    // Shown again for Edit as stored, without proposing another port.
    settings::Account a = settings::loadadata(1);
    a.Tls = 2;
    a.Portno = 995;
    a.TlsPin = QString(64, u'f');
    settings::saveadata(1, a);
    AccountEditor again(services);
    again.intoform(1);
    EXPECT_EQ(again.TlsBox->currentIndex(), 2);
    EXPECT_EQ(again.Portbox->text(), QStringLiteral("995"));
    EXPECT_EQ(again.account().TlsPin, a.TlsPin);
    // A pin belongs to its server; no TLS, no pin.
    again.TlsBox->setCurrentIndex(0);
    EXPECT_EQ(again.account().TlsPin, QString());
    again.TlsBox->setCurrentIndex(2);
    EXPECT_EQ(again.account().TlsPin, a.TlsPin);
    again.Hostname->setFocus();
    QTest::keyClick(again.Hostname, Qt::Key_X);
    EXPECT_EQ(again.account().TlsPin, QString());
}

class CertificateDialogTest : public AccountTlsTest {
protected:
    void SetUp() override
    {
        AccountTlsTest::SetUp();
        ASSERT_TRUE(certs().ok()) << certs().error().toStdString();
        dovecot.addUser("alice", "secret");
    }
    static const TestCertificates &certs() { return TestCertificates::instance(); }
    // The user of the next certificate dialog: looks at it, then presses a button.
    // It comes once the probe has the certificate, so the user waits for it.
    void nextDialog(std::function<void(CertificateDialog &)> user)
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [this, poll, user] {
            auto *dialog = qobject_cast<CertificateDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->stop();
            poll->deleteLater();
            ++dialogsSeen;
            user(*dialog);
        });
        poll->start(5);
        m_polls.append(poll);
    }
    void TearDown() override
    {
        for (const QPointer<QTimer> &poll : m_polls)
            delete poll.data();
        AccountTlsTest::TearDown();
    }

    DovecotServer dovecot;
    int dialogsSeen = 0;

private:
    QList<QPointer<QTimer>> m_polls;
};

TEST_F(CertificateDialogTest, SelfSignedCertificateIsShownAndAcceptedAsThePin)
{
    const testsupport::CertificateFiles self = certs().selfSigned();
    dovecot.requireTls(self.cert, self.key);
    ASSERT_TRUE(dovecot.start()) << dovecot.error().toStdString();
    const QString pin = TestCertificates::pinOf(self.cert);

    struct Case {
        const char *name;
        int tls;
        quint16 port;
    };
    const Case cases[] = {{"SSL/TLS", 1, dovecot.tlsPort()}, {"STARTTLS", 2, dovecot.port()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("0"));
        openWith([&](AccountEditor &editor) {
            editor.Hostname->setText(QStringLiteral("127.0.0.1"));
            editor.UserName->setText(QStringLiteral("alice"));
            editor.TlsBox->setCurrentIndex(c.tls);
            editor.Portbox->setText(QString::number(c.port));
            editor.show();

            // Looked at, then cancelled: nothing is pinned.
            nextDialog([](CertificateDialog &dialog) { dialog.cancelButton->click(); });
            editor.TlsCertButton->click();
            EXPECT_EQ(editor.account().TlsPin, QString());

            // Looked at, then trusted.
            nextDialog([&](CertificateDialog &dialog) {
                EXPECT_TRUE(dialog.verdict->text().startsWith(QStringLiteral("この証明書は確かめられなかったぜ:")));
                EXPECT_TRUE(dialog.verdict->text().contains(QStringLiteral("self-signed"))) << dialog.verdict->text().toStdString();
                EXPECT_TRUE(dialog.subject->text().contains(QStringLiteral("CN=pomku self-signed")));
                EXPECT_EQ(dialog.issuer->text(), dialog.subject->text());
                EXPECT_TRUE(dialog.validity->text().contains(QStringLiteral(" ～ ")));
                QString shown = dialog.fingerprint->text();
                shown.remove(u':').remove(u'\n');
                EXPECT_EQ(shown, pin);
                if (c.tls == 1) {
                    editor.grab().save(screenshotPath(QStringLiteral("account_editor_tls.png")));
                    dialog.grab().save(screenshotPath(QStringLiteral("certificate_dialog.png")));
                }
                dialog.trustButton->click();
            });
            editor.TlsCertButton->click();
            EXPECT_EQ(editor.account().TlsPin, pin);
            // The store keeps ports up to 32767; the test server's is above.
            editor.Portbox->setText(QStringLiteral("995"));
            editor.Command1->click();
        });
        dialogsSeen = 0;
        m_window->accounts->addbutton->click();
        EXPECT_EQ(dialogsSeen, 2);
        EXPECT_EQ(readSetting(QStringLiteral("TlsPin1")), pin);
        EXPECT_EQ(readSetting(QStringLiteral("Tls1")), QString::number(c.tls));
        EXPECT_TRUE(dialogs.shown.isEmpty()) << (dialogs.shown.isEmpty() ? "" : dialogs.shown[0].text.toStdString());
    }
    // The probe hung up without logging in.
    EXPECT_FALSE(dovecot.logText().contains(QLatin1String("Login: user=")));
}

TEST_F(CertificateDialogTest, VerifiedCertificateSaysSoAndAFailedProbeExplains)
{
    const testsupport::CertificateFiles server = certs().server();
    dovecot.requireTls(server.cert, server.key);
    ASSERT_TRUE(dovecot.start()) << dovecot.error().toStdString();
    services.tlsAuthorities = certs().authorities();

    AccountEditor editor(services);
    editor.Hostname->setText(QStringLiteral("localhost"));
    editor.TlsBox->setCurrentIndex(1);
    editor.Portbox->setText(QString::number(dovecot.tlsPort()));
    QString verdict;
    nextDialog([&](CertificateDialog &dialog) {
        verdict = dialog.verdict->text();
        EXPECT_TRUE(dialog.issuer->text().contains(QStringLiteral("CN=Pomku Test Authority")));
        dialog.cancelButton->click();
    });
    editor.TlsCertButton->click();
    EXPECT_EQ(verdict, QStringLiteral("信頼できる認証局が確かめた証明書だぜ。"));

    // Nothing listens any more: no certificate to show, and the editor says why.
    dovecot.stop();
    editor.TlsBox->setCurrentIndex(2);
    editor.Portbox->setText(QString::number(dovecot.port()));
    editor.TlsCertButton->click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("証明書を受け取れなかったぜ: ")))
        << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(editor.account().TlsPin, QString());
}

} // namespace
