// The account editor's connection security: the choice and its port proposal, the stored
// "Tls" and "TlsPin" (the certificate dialog is tested against Dovecot, in dovecot/).

#include "option_fixture.h"

#include "settings/account.h"
#include "settings/settings_store.h"

#include <QComboBox>
#include <QTest>

using namespace options;
using settings::readSetting;

// Readable failure messages for texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

class AccountTlsTest : public OptionWindowTest {
protected:
    // Opens the accounts page; the next editor is run by `user`.
    void openWith(std::function<void(AccountEditor &)> user)
    {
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

} // namespace
