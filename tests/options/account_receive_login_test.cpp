// The account editor's receiving and login column: protocol and folder with the usual ports,
// the login mechanism and token command, and the checks that refuse a login that cannot work.

#include "option_fixture.h"
#include "pump.h"
#include "qstring_printer.h"

#include "auth/mechanism.h"
#include "settings/account.h"
#include "settings/settings_store.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace options;
using settings::readSetting;

namespace {

// Each helper opens a fresh window and queues the scripted user before the click that starts the
// editor.
class AccountReceiveLoginTest : public OptionWindowTest {
protected:
    void openWith(std::function<void(AccountEditor &)> user)
    {
        m_window = openWindow();
        runNextEditor(*m_window, std::move(user));
    }
    void addThrough(std::function<void(AccountEditor &)> user)
    {
        openWith(std::move(user));
        m_window->accounts->addbutton->click();
    }
    void editFirstThrough(std::function<void(AccountEditor &)> user)
    {
        openWith(std::move(user));
        m_window->accounts->accountList->setCurrentCell(0, 0);
        m_window->accounts->editbutton->click();
    }
    std::unique_ptr<OptionWindow> m_window;
};

// One editor goes through all the steps: a step may type a port, then it picks protocol and TLS,
// and the port and folder state are checked after each step.
TEST_F(AccountReceiveLoginTest, ProtocolAndSecurityProposeTheUsualPortAndKeepATypedOne)
{
    AccountEditor editor(services);
    ASSERT_EQ(editor.ProtoBox->count(), 2);
    EXPECT_EQ(editor.ProtoBox->itemText(0), QStringLiteral("POP3"));
    EXPECT_EQ(editor.ProtoBox->itemText(1), QStringLiteral("IMAP"));
    EXPECT_EQ(editor.ProtoBox->currentIndex(), 0);
    EXPECT_EQ(editor.FolderBox->text(), QStringLiteral("INBOX"));
    EXPECT_FALSE(editor.FolderBox->isEnabled());

    struct Step {
        const char *typed; // the user's own port before the choice; null: untouched
        int proto;
        int tls;
        const char *port;
        bool folder;
    };
    // The box follows the choice only while it holds the usual port of the current choice: 143
    // typed under IMAP/0 becomes 110 on POP3, but 995 typed under POP3/0, 10143, or an empty box
    // are kept through later switches.
    const Step steps[] = {
        {nullptr, 1, 0, "143", true},   {nullptr, 1, 1, "993", true},   {nullptr, 0, 1, "995", false},
        {nullptr, 0, 2, "110", false},  {nullptr, 1, 2, "143", true},   {nullptr, 1, 1, "993", true},
        {nullptr, 0, 0, "110", false},  {"10143", 1, 0, "10143", true}, {nullptr, 1, 1, "10143", true},
        {nullptr, 0, 0, "10143", false}, {"995", 0, 0, "995", false},   {nullptr, 1, 0, "995", true},
        {"143", 1, 0, "143", true},     {nullptr, 0, 0, "110", false},  {"", 1, 0, "", true},
        {"110", 0, 0, "110", false},    {nullptr, 0, 1, "995", false},  {nullptr, 1, 1, "993", true},
    };
    int row = 0;
    for (const Step &s : steps) {
        if (s.typed) {
            editor.Portbox->setFocus();
            editor.Portbox->selectAll();
            QTest::keyClick(editor.Portbox, Qt::Key_Backspace);
            QTest::keyClicks(editor.Portbox, QString::fromLatin1(s.typed));
        }
        editor.ProtoBox->setCurrentIndex(s.proto);
        editor.TlsBox->setCurrentIndex(s.tls);
        EXPECT_EQ(editor.Portbox->text(), QString::fromLatin1(s.port)) << "row " << row;
        EXPECT_EQ(editor.FolderBox->isEnabled(), s.folder) << "row " << row;
        ++row;
    }
    // TLS index 1 takes the other port and indices 0 and 2 the same one: IMAP gives 143, 993, 143.
    const int usual[2][3] = {{110, 995, 110}, {143, 993, 143}};
    for (int proto = 0; proto < 2; ++proto) {
        for (int tls = 0; tls < 3; ++tls)
            EXPECT_EQ(AccountEditor::defaultPort(proto, tls), usual[proto][tls]) << proto << '/' << tls;
    }
}

// 993 is the usual IMAP port at TLS 1, so it follows later changes; 10993 is the user's own and
// survives them.
TEST_F(AccountReceiveLoginTest, StoredChoiceIsShownAsItIsAndItsPortFollowsFromThere)
{
    settings::Account a;
    a.Hname = QStringLiteral("imap.example.jp");
    a.Proto = settings::kProtoImap;
    a.Tls = 1;
    a.Portno = 993;
    a.Folder = QStringLiteral("Lists/ぽむく");
    settings::saveadata(1, a);
    a.Portno = 10993;
    settings::saveadata(2, a);

    AccountEditor usual(services);
    usual.intoform(1);
    EXPECT_EQ(usual.ProtoBox->currentIndex(), 1);
    EXPECT_EQ(usual.Portbox->text(), QStringLiteral("993"));
    EXPECT_TRUE(usual.FolderBox->isEnabled());
    EXPECT_EQ(usual.FolderBox->text(), QStringLiteral("Lists/ぽむく"));
    usual.TlsBox->setCurrentIndex(2);
    EXPECT_EQ(usual.Portbox->text(), QStringLiteral("143"));
    usual.ProtoBox->setCurrentIndex(0);
    EXPECT_EQ(usual.Portbox->text(), QStringLiteral("110"));
    EXPECT_FALSE(usual.FolderBox->isEnabled());

    AccountEditor own(services);
    own.intoform(2);
    own.TlsBox->setCurrentIndex(0);
    own.ProtoBox->setCurrentIndex(0);
    EXPECT_EQ(own.Portbox->text(), QStringLiteral("10993"));

    // A store from before the protocol choice: POP3 with INBOX, 自動, no token command.
    settings::writeSetting(QStringLiteral("Hname3"), QStringLiteral("pop.example.jp"));
    AccountEditor old(services);
    old.intoform(3);
    EXPECT_EQ(old.ProtoBox->currentIndex(), 0);
    EXPECT_FALSE(old.FolderBox->isEnabled());
    EXPECT_EQ(old.FolderBox->text(), QStringLiteral("INBOX"));
    EXPECT_EQ(old.AuthmechBox->currentText(), QStringLiteral("自動"));
    EXPECT_TRUE(old.TokencmdBox->text().isEmpty());
    EXPECT_TRUE(old.MailPassWord->isEnabled());
}

TEST_F(AccountReceiveLoginTest, ReceiveAndLoginAreStoredAndReadBack)
{
    AccountEditor fresh(services);
    // Nine mechanisms, each item's data equal to its index and its text equal to the display name
    // of the stored value.
    ASSERT_EQ(fresh.AuthmechBox->count(), 9);
    for (int i = 0; i < fresh.AuthmechBox->count(); ++i) {
        const auto mech = auth::mechanismFromStore(static_cast<qint16>(fresh.AuthmechBox->itemData(i).toInt()));
        EXPECT_EQ(fresh.AuthmechBox->itemText(i), auth::displayName(mech)) << i;
        EXPECT_EQ(fresh.AuthmechBox->itemData(i).toInt(), i) << "offered in the order of the stored values";
    }

    addThrough([](AccountEditor &e) {
        e.Hostname->setText(QStringLiteral("imap.example.jp"));
        e.UserName->setText(QStringLiteral("hanako"));
        e.ProtoBox->setCurrentIndex(1);
        e.TlsBox->setCurrentIndex(1);
        // The spaces around the folder are trimmed on save.
        e.FolderBox->setText(QStringLiteral("  仕事/受信  "));
        e.AuthmechBox->setCurrentIndex(e.AuthmechBox->findText(QStringLiteral("CRAM-MD5")));
        e.Command1->click();
    });
    EXPECT_EQ(readSetting(QStringLiteral("Proto1")), QStringLiteral("1"));
    EXPECT_EQ(readSetting(QStringLiteral("Portno1")), QStringLiteral("993"));
    EXPECT_EQ(readSetting(QStringLiteral("Folder1")), QStringLiteral("仕事/受信"));
    EXPECT_EQ(readSetting(QStringLiteral("Authmech1")), QString::number(auth::storeValue(auth::Mechanism::CramMd5)));
    // With no token command the key is still written, empty.
    EXPECT_EQ(readSetting(QStringLiteral("Tokencmd1"), QStringLiteral("<absent>")), QString());

    bool shownAsStored = false;
    editFirstThrough([&](AccountEditor &e) {
        shownAsStored = e.ProtoBox->currentIndex() == 1 && e.FolderBox->text() == QStringLiteral("仕事/受信")
            && e.AuthmechBox->currentText() == QStringLiteral("CRAM-MD5");
        e.AuthmechBox->setCurrentIndex(e.AuthmechBox->findText(QStringLiteral("XOAUTH2")));
        e.TokencmdBox->setText(QStringLiteral("oauth2-token --user \"hanako@example.jp\""));
        EXPECT_FALSE(e.MailPassWord->isEnabled()) << "a token logs in instead of the password";
        e.FolderBox->clear();
        e.Command1->click();
    });
    EXPECT_TRUE(shownAsStored);
    EXPECT_EQ(readSetting(QStringLiteral("Authmech1")), QString::number(auth::storeValue(auth::Mechanism::XOAuth2)));
    EXPECT_EQ(readSetting(QStringLiteral("Tokencmd1")), QStringLiteral("oauth2-token --user \"hanako@example.jp\""));
    // A cleared folder is stored as INBOX.
    EXPECT_EQ(readSetting(QStringLiteral("Folder1")), QStringLiteral("INBOX")) << "an empty folder is the inbox";
    EXPECT_TRUE(dialogs.shown.isEmpty());

    AccountEditor again(services);
    again.intoform(1);
    EXPECT_EQ(again.AuthmechBox->currentText(), QStringLiteral("XOAUTH2"));
    EXPECT_FALSE(again.MailPassWord->isEnabled());
    // Clearing the command enables the password again while XOAUTH2 is still chosen, so the state
    // follows the command text.
    again.TokencmdBox->clear();
    EXPECT_TRUE(again.MailPassWord->isEnabled());
}

// Each case adds a new account; a refused one leaves the editor open, so the script cancels with
// Command2, and only accepted ones raise accountno.
TEST_F(AccountReceiveLoginTest, LoginsThatCannotWorkAreRefusedBeforeStoring)
{
    struct Case {
        const char *mechanism;
        const char *token;
        int proto;
        const char *refusal; // part of the box's text; null: stored
    };
    // A token of blanks counts as none; a token command needs 自動, OAUTHBEARER or XOAUTH2; APOP
    // passes only with POP3 (proto 0).
    const Case cases[] = {
        {"XOAUTH2", "", 0, "ﾄｰｸﾝｺﾏﾝﾄﾞが要るぜ"},
        {"OAUTHBEARER", "   ", 1, "ﾄｰｸﾝｺﾏﾝﾄﾞが要るぜ"},
        {"CRAM-MD5", "get-token", 1, "自動かOAUTHBEARERかXOAUTH2"},
        {"APOP", "", 1, "APOPはPOP3だけ"},
        {"APOP", "", 0, nullptr},
        {"自動", "get-token", 1, nullptr},
        {"OAUTHBEARER", "get-token", 1, nullptr},
    };
    int stored = 0;
    for (const Case &c : cases) {
        dialogs.shown.clear();
        bool accepted = false;
        addThrough([&](AccountEditor &e) {
            e.Hostname->setText(QStringLiteral("mail.example.jp"));
            e.ProtoBox->setCurrentIndex(c.proto);
            e.AuthmechBox->setCurrentIndex(e.AuthmechBox->findText(QString::fromUtf8(c.mechanism)));
            e.TokencmdBox->setText(QString::fromLatin1(c.token));
            e.Command1->click();
            // result() is read right after the click, so it is Accepted only when every check
            // passed.
            accepted = e.result() == QDialog::Accepted;
            if (!accepted)
                e.Command2->click();
        });
        const QString what = QString::fromUtf8(c.mechanism) + u'/' + QString::fromLatin1(c.token);
        if (c.refusal) {
            EXPECT_FALSE(accepted) << what.toStdString();
            ASSERT_EQ(dialogs.shown.size(), 1) << what.toStdString();
            EXPECT_TRUE(dialogs.shown[0].text.contains(QString::fromUtf8(c.refusal))) << dialogs.shown[0].text.toStdString();
        } else {
            EXPECT_TRUE(accepted) << what.toStdString();
            EXPECT_TRUE(dialogs.shown.isEmpty()) << what.toStdString();
            ++stored;
        }
        // accountno is read with a default of 0, which stands for an absent key before the first
        // save.
        EXPECT_EQ(readSetting(QStringLiteral("accountno"), QStringLiteral("0")), QString::number(stored)) << what.toStdString();
    }
}

TEST_F(AccountReceiveLoginTest, TabGoesThroughTheRowsInReadingOrder)
{
    AccountEditor editor(services);
    editor.show();
    const QList<QWidget *> expected = {editor.Accountname, editor.Hostname,    editor.Portbox,
                                       editor.ProtoBox,    editor.FolderBox,   editor.UserName,
                                       editor.MailPassWord, editor.AuthmechBox, editor.TokencmdBox,
                                       editor.TlsBox};
    QList<QWidget *> chain;
    QWidget *w = editor.Accountname;
    // Follows nextInFocusChain from the first box, keeping each expected widget at its first visit
    // and skipping the rest; 200 steps bound a chain that never reaches them all.
    for (int guard = 0; guard < 200 && chain.size() < expected.size(); ++guard) {
        if (expected.contains(w) && !chain.contains(w))
            chain.append(w);
        w = w->nextInFocusChain();
    }
    EXPECT_EQ(chain, expected);
}

// The token command is tried from the editor, as the checker would run it: the user hears
// whether a token came and how long it is, never the token, and the command's own error.
TEST_F(AccountReceiveLoginTest, TheTokenCommandIsTriedWithoutShowingTheToken)
{
    AccountEditor editor(services);
    EXPECT_FALSE(editor.TokenTestButton->isEnabled()) << "nothing to try yet";
    const QString token = QStringLiteral("ya29.secret-token-value");
    struct Case {
        QString command;
        platform::MsgIcon icon;
        QString text;
    };
    // The expected texts fix what may be said: only the token's length (23 characters here), the
    // program's base name with its exit code and stderr, or that it could not be run.
    const Case cases[] = {
        {QStringLiteral("/bin/echo ") + token, platform::MsgIcon::Information,
         QStringLiteral("ﾄｰｸﾝが出たぜ(%1文字)。中身は見せないでおくぜ").arg(token.size())},
        {QStringLiteral("/bin/sh -c \"echo consent expired >&2; exit 4\""), platform::MsgIcon::Exclamation,
         QStringLiteral("トークンを出すコマンド「sh」が終了コード4で失敗したぜ: consent expired")},
        {QStringLiteral("/nonexistent/token-helper"), platform::MsgIcon::Exclamation,
         QStringLiteral("トークンを出すコマンド「token-helper」が見つからないか、実行できないぜ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        dialogs.shown.clear();
        editor.TokencmdBox->setText(c.command);
        ASSERT_TRUE(editor.TokenTestButton->isEnabled());
        editor.TokenTestButton->click();
        // The button stays disabled while the command runs and is enabled again once the result is
        // shown; pumpUntil allows the process up to 20 seconds.
        EXPECT_FALSE(editor.TokenTestButton->isEnabled()) << "one run at a time";
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !dialogs.shown.isEmpty(); }, 20000));
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].text, c.text);
        EXPECT_EQ(dialogs.shown[0].icon, c.icon);
        EXPECT_FALSE(dialogs.shown[0].text.contains(QStringLiteral("secret-token")));
        EXPECT_TRUE(editor.TokenTestButton->isEnabled());
    }
    // An empty command disables the button again.
    editor.TokencmdBox->clear();
    EXPECT_FALSE(editor.TokenTestButton->isEnabled());
}

} // namespace
