// The account editor's connection security: the choice and its port proposal, the stored
// "Tls" and "TlsPin" (the certificate dialog is tested against Dovecot, in dovecot/).

#include "option_fixture.h"
#include "qstring_printer.h"

#include "options/certificate_dialog.h"
#include "settings/account.h"
#include "test_certificates.h"
#include "settings/settings_store.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace options;
using settings::readSetting;

namespace {

// Fixture whose options window runs a scripted user in the next account editor that its accounts
// page opens.
class AccountTlsTest : public OptionWindowTest {
protected:
    // Opens the accounts page; the next editor is run by `user`.
    void openWith(std::function<void(AccountEditor &)> user)
    {
        // The window has to exist before runNextEditor can attach the scripted user to it, so
        // these two calls must stay in this order.
        m_window = openWindow();
        runNextEditor(*m_window, std::move(user));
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
    // Each step sets the port first, then the choice. Switching to SSL/TLS turns 110 into 995, and
    // switching to none or STARTTLS turns 995 back into 110. Any other port, such as 1995, is left
    // as typed, and STARTTLS from 110 keeps 110.
    const Step steps[] = {
        {1, "110", "995"}, {0, "995", "110"}, {1, "110", "995"}, {2, "995", "110"},
        {1, "1995", "1995"}, {0, "1995", "1995"}, {2, "110", "110"}, {1, "110", "995"}, {2, "995", "110"},
    };
    for (const Step &s : steps) {
        editor.Portbox->setText(QString::fromLatin1(s.portBefore));
        editor.TlsBox->setCurrentIndex(s.choice);
        EXPECT_EQ(editor.Portbox->text(), QString::fromLatin1(s.portAfter)) << s.choice << " from " << s.portBefore;
    }
    // With TLS still chosen, adding a server name enables the certificate button, and choosing
    // none disables it again.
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
    // The add button opens the editor run by the lambda above, which stores account 1 on OK; the
    // pin stays empty because no certificate was trusted.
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
    // Editing the server name works differently: one typed character drops the pin for good, even
    // though TLS is still chosen.
    again.Hostname->setFocus();
    QTest::keyClick(again.Hostname, Qt::Key_X);
    EXPECT_EQ(again.account().TlsPin, QString());
}

TEST_F(AccountTlsTest, TheEditorShowsTheTrustedCertificateAndForgetsIt)
{
    settings::Account a = settings::clearadata();
    a.Hname = QStringLiteral("mail.example.org");
    a.Tls = 1;
    a.Portno = 995;
    // The pin starts with 0a1b2c3d, so the state label can be checked for its first four bytes in
    // colon form followed by an ellipsis.
    a.TlsPin = QStringLiteral("0a1b2c3d") + QString(56, u'f');
    settings::saveadata(1, a);
    settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("1"));
    AccountEditor editor(services);
    editor.intoform(1);
    EXPECT_EQ(editor.TlsPinState->text(), QStringLiteral("信頼した証明書だけを受け入れるぜ (SHA-256 0a:1b:2c:3d…)"));
    ASSERT_TRUE(editor.TlsForgetButton->isEnabled());

    // Forgetting clears the pin at once, switches the label to verification by a certificate
    // authority and disables the button.
    editor.TlsForgetButton->click();
    EXPECT_EQ(editor.TlsPinState->text(), QStringLiteral("信頼できる認証局で確かめるぜ"));
    EXPECT_FALSE(editor.TlsForgetButton->isEnabled());
    EXPECT_EQ(editor.account().TlsPin, QString());
    editor.Command1->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(editor.account().TlsPin, QString()) << "what the accounts page stores";

    // Without TLS, the label says no certificate is used, whatever the pin was.
    editor.TlsBox->setCurrentIndex(0);
    EXPECT_EQ(editor.TlsPinState->text(), QStringLiteral("暗号化しないので証明書は使わないぜ"));
    EXPECT_FALSE(editor.TlsForgetButton->isEnabled());
}

TEST_F(AccountTlsTest, TheCertificateWindowSaysWhetherItShowsTheTrustedOne)
{
    const testsupport::TestCertificates &certs = testsupport::TestCertificates::instance();
    ASSERT_TRUE(certs.ok()) << certs.error().toStdString();
    const QString selfFile = certs.selfSigned().cert;
    // The pin is computed from the same self-signed file the probe chain is read from, which is
    // why the second case matches.
    const QString pin = testsupport::TestCertificates::pinOf(selfFile);
    CertificateProbeResult probe;
    probe.chain = QSslCertificate::fromPath(selfFile);
    ASSERT_EQ(probe.chain.size(), 1);
    struct Case {
        const char *what;
        QStringList problems;
        QString pinned;
        const char *verdictStart;
    };
    const QStringList selfSigned = {QStringLiteral("自分で署名しただけの証明書だぜ")};
    // Only the start of each verdict is compared. The third case shows that a pin is matched
    // regardless of letter case and a trailing space, and a differing pin puts the probe's
    // problems after the warning.
    const Case cases[] = {
        {"not trusted, does not verify", selfSigned, QString(), "この証明書は確かめられなかったぜ:\n自分で署名しただけの証明書だぜ"},
        {"the trusted one", selfSigned, pin, "このｱｶｳﾝﾄが信頼している証明書だぜ。"},
        {"the trusted one, pin as typed", selfSigned, pin.toUpper() + u' ', "このｱｶｳﾝﾄが信頼している証明書だぜ。"},
        {"another than the trusted one", selfSigned, QString(64, u'e'), "このｱｶｳﾝﾄが信頼している証明書と違うぜ！\n自分で署名しただけの"},
        {"verifies, none trusted", {}, QString(), "信頼できる認証局が確かめた証明書だぜ。"},
    };
    for (const Case &c : cases) {
        probe.problems = c.problems;
        CertificateDialog dialog(probe, c.pinned);
        EXPECT_TRUE(dialog.verdict->text().startsWith(QString::fromUtf8(c.verdictStart)))
            << c.what << ": " << dialog.verdict->text().toStdString();
    }
}

} // namespace
