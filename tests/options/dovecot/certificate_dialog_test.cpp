// The account editor's certificate check against a real Dovecot requiring TLS, with
// certificates made by the openssl command: the dialog, its texts and the stored pin.

#include "option_fixture.h"
#include "qstring_printer.h"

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
#include <QTimer>

using namespace options;
using settings::readSetting;
using testsupport::DovecotServer;
using testsupport::TestCertificates;

namespace {

// The folder is made on every call, so saving the first picture never fails on a missing
// directory; the returned path is only a file name inside it.
QString screenshotPath(const QString &name)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("POMKU_BINARY_DIR")) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

class CertificateDialogTest : public OptionWindowTest {
protected:
    // The fixture's own setup runs first; without the shared certificates no test can run, so this
    // stops the test with their error. The user is added before any test starts the server.
    void SetUp() override
    {
        OptionWindowTest::SetUp();
        ASSERT_TRUE(certs().ok()) << certs().error().toStdString();
        dovecot.addUser("alice", "secret");
    }
    // Every test reads the same object that TestCertificates::instance() returns, so the files are
    // made once.
    static const TestCertificates &certs() { return TestCertificates::instance(); }
    // The user of the next certificate dialog: looks at it, then presses a button.
    // It comes once the probe has the certificate, so the user waits for it.
    void nextDialog(std::function<void(CertificateDialog &)> user)
    {
        // Clicking the certificate button only returns once the modal dialog closes, so the check
        // must run from a timer that fires inside the dialog's event loop. The timer has no
        // parent; it polls every 5 ms until a CertificateDialog is the active modal widget.
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [this, poll, user] {
            auto *dialog = qobject_cast<CertificateDialog *>(QApplication::activeModalWidget());
            // The probe has not brought the certificate yet: keep polling.
            if (!dialog)
                return;
            // Stopped before `user` runs, so the ticks that come while the user clicks cannot call
            // it a second time; deleteLater is used because the timer is still inside its own
            // slot.
            poll->stop();
            poll->deleteLater();
            // Counted here so a test can check how many dialogs actually came, for example three
            // per case in the self-signed test.
            ++dialogsSeen;
            user(*dialog);
        });
        poll->start(5);
        // Kept as a QPointer: it goes null once deleteLater has run, so TearDown deletes only the
        // timers whose dialog never came, and deleting null does nothing.
        m_polls.append(poll);
    }
    void TearDown() override
    {
        for (const QPointer<QTimer> &poll : m_polls)
            delete poll.data();
        OptionWindowTest::TearDown();
    }

    // Opens the accounts page; the next editor is run by `user`.
    void openWith(std::function<void(AccountEditor &)> user)
    {
        // Held in the fixture because the test clicks the window's add button after this returns,
        // and the queued editor only runs inside that click.
        m_window = openWindow();
        runNextEditor(*m_window, std::move(user));
    }

    std::unique_ptr<OptionWindow> m_window;
    DovecotServer dovecot;
    int dialogsSeen = 0;

private:
    QList<QPointer<QTimer>> m_polls;
};

TEST_F(CertificateDialogTest, SelfSignedCertificateIsShownAndAcceptedAsThePin)
{
    // The pin is worked out from the certificate file itself and compared both with the dialog's
    // fingerprint and with the stored TlsPin.
    const testsupport::CertificateFiles self = certs().selfSigned();
    dovecot.requireTls(self.cert, self.key);
    ASSERT_TRUE(dovecot.start()) << dovecot.error().toStdString();
    const QString pin = TestCertificates::pinOf(self.cert);

    struct Case {
        const char *name;
        int tls;
        quint16 port;
    };
    // Index 1 pairs with the server's TLS port and index 2 with its plain port, where STARTTLS is
    // used.
    const Case cases[] = {{"SSL/TLS", 1, dovecot.tlsPort()}, {"STARTTLS", 2, dovecot.port()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // With the account count back at 0, each case adds account number 1, which is why TlsPin1
        // and Tls1 are read afterwards.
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
                EXPECT_TRUE(dialog.verdict->text().contains(QStringLiteral("自分で署名しただけの証明書だぜ"))) << dialog.verdict->text().toStdString();
                EXPECT_TRUE(dialog.subject->text().contains(QStringLiteral("CN=pomku self-signed")));
                EXPECT_EQ(dialog.issuer->text(), dialog.subject->text());
                EXPECT_TRUE(dialog.validity->text().contains(QStringLiteral(" ～ ")));
                QString shown = dialog.fingerprint->text();
                // The dialog shows the fingerprint with colons and line breaks; with those removed
                // it must equal the pin.
                shown.remove(u':').remove(u'\n');
                EXPECT_EQ(shown, pin);
                // Pictures are taken only in the SSL/TLS case, so the second case does not
                // overwrite them.
                if (c.tls == 1) {
                    editor.grab().save(screenshotPath(QStringLiteral("account_editor_tls.png")));
                    dialog.grab().save(screenshotPath(QStringLiteral("certificate_dialog.png")));
                }
                dialog.trustButton->click();
            });
            editor.TlsCertButton->click();
            EXPECT_EQ(editor.account().TlsPin, pin);
            EXPECT_TRUE(editor.TlsPinState->text().startsWith(QStringLiteral("信頼した証明書だけを受け入れるぜ")));

            // Looked at again: the window knows it is the trusted one.
            nextDialog([&](CertificateDialog &dialog) {
                EXPECT_TRUE(dialog.verdict->text().startsWith(QStringLiteral("このｱｶｳﾝﾄが信頼している証明書だぜ。")))
                    << dialog.verdict->text().toStdString();
                EXPECT_FALSE(dialog.verdict->text().contains(QStringLiteral("確かめられなかった")));
                if (c.tls == 1)
                    dialog.grab().save(screenshotPath(QStringLiteral("certificate_dialog_trusted.png")));
                dialog.cancelButton->click();
            });
            editor.TlsCertButton->click();
            EXPECT_EQ(editor.account().TlsPin, pin) << "closing the window keeps the trust";
            // The store keeps ports up to 32767; the test server's is above.
            editor.Portbox->setText(QStringLiteral("995"));
            // The account is saved here; this is what writes TlsPin1 and Tls1 to the store.
            editor.Command1->click();
        });
        // Reset just before the add button, whose click runs the whole editor lambda above, so the
        // count covers exactly this case's three dialogs.
        dialogsSeen = 0;
        m_window->accounts->addbutton->click();
        EXPECT_EQ(dialogsSeen, 3);
        EXPECT_EQ(readSetting(QStringLiteral("TlsPin1")), pin);
        EXPECT_EQ(readSetting(QStringLiteral("Tls1")), QString::number(c.tls));
        // No message box may come in either case; the first one's text is printed to show why.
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
    // With the test authorities supplied, the server certificate verifies, so the dialog gives the
    // verified verdict and names the authority as issuer.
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
    // The earlier dialog's timer has already stopped, so nothing answers a dialog here; with no
    // server, none appears and one box explains instead.
    editor.TlsBox->setCurrentIndex(2);
    editor.Portbox->setText(QString::number(dovecot.port()));
    editor.TlsCertButton->click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("証明書を受け取れなかったぜ: ")))
        << dialogs.shown[0].text.toStdString();
    // A failed probe leaves the pin as it was: empty.
    EXPECT_EQ(editor.account().TlsPin, QString());
}

} // namespace
