// Where the account editor keeps a password: in the keyring when one runs (the file keeps
// nothing), else encoded in the file, said once; a refused keyring loses nothing; the one-time
// offer to move the passwords still in the file.

#include "option_fixture.h"
#include "qstring_printer.h"

#include "settings/account.h"
#include "settings/account_identity.h"
#include "settings/settings_store.h"

#include <QFile>
#include <QLabel>
#include <QTest>

using namespace options;
using settings::readSetting;

namespace {

// Raw bytes of the settings file, so a test can check that an encoded password is absent from the
// disk itself and not only from the reading API.
QByteArray storeFileBytes()
{
    QFile f(settings::storeFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A POP3-host account named after the user plus の; a later test expects that name, 'taroの', in a
// refusal message.
settings::Account accountOf(const QString &user, const QString &password)
{
    settings::Account a;
    a.Aname = user + QStringLiteral("の");
    a.Hname = QStringLiteral("pop.example.jp");
    a.Uname = user;
    a.Passw = password;
    return a;
}

// As the user types: replaces the box's text through an edit of its own.
void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    // Selecting everything first means the typed text replaces the old text; an empty text is
    // typed as a Backspace over the selection.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        box->insert(text);
}

// Keyring entries are keyed by the identity derived from the account, so tests look them up
// through the same derivation.
QString keyOf(const settings::Account &a)
{
    return settings::AccountIdentity::of(a).key();
}

class AccountPasswordPlaceTest : public OptionWindowTest {
protected:
    // Opens a fresh options window and queues the scripted user for the next editor before
    // clicking, so the script is in place when the click opens the editor; for editing, row 0 is
    // selected so the button has an account to act on.
    void run(QPushButton *AccountsPage::*button, std::function<void(AccountEditor &)> user)
    {
        // Assigning destroys any window left from an earlier run.
        m_window = openWindow();
        runNextEditor(*m_window, std::move(user));
        if (button == &AccountsPage::editbutton)
            m_window->accounts->accountList->setCurrentCell(0, 0);
        (m_window->accounts->*button)->click();
    }
    void addWithPassword(const QString &user, const QString &password)
    {
        run(&AccountsPage::addbutton, [&](AccountEditor &e) {
            e.Hostname->setText(QStringLiteral("pop.example.jp"));
            e.UserName->setText(user);
            typeInto(e.MailPassWord, password);
            e.Command1->click();
        });
    }
    std::unique_ptr<OptionWindow> m_window;
};

// Adding with a keyring running: the password goes only to the keyring, Pwkeyring1 marks it, and
// neither the settings nor the file bytes hold an encoded copy; PasswordPlace is read while the
// editor is open, after the password has been typed.
TEST_F(AccountPasswordPlaceTest, WithAKeyringTheFileKeepsNoPassword)
{
    keyring->running = true;
    QString place;
    run(&AccountsPage::addbutton, [&](AccountEditor &e) {
        e.Hostname->setText(QStringLiteral("pop.example.jp"));
        e.UserName->setText(QStringLiteral("hanako"));
        typeInto(e.MailPassWord, QStringLiteral("ひみつ pw"));
        place = e.findChild<QLabel *>(QStringLiteral("PasswordPlace"))->text();
        e.Command1->click();
    });
    EXPECT_TRUE(place.contains(QStringLiteral("ｷｰﾘﾝｸﾞにしまうぜ"))) << place.toStdString();
    EXPECT_EQ(readSetting(QStringLiteral("Pwkeyring1")), QStringLiteral("1"));
    // The '<absent>' default tells a missing key from an empty one; here Passw1 must exist and be
    // empty.
    EXPECT_EQ(readSetting(QStringLiteral("Passw1"), QStringLiteral("<absent>")), QString());
    EXPECT_FALSE(storeFileBytes().contains(settings::encodePassw(QStringLiteral("ひみつ pw")).toUtf8()));
    const settings::Account stored = settings::loadadata(1);
    EXPECT_EQ(keyring->entries.value(keyOf(stored)), QStringLiteral("ひみつ pw"));
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // Edit shows the keyring's password; a new server takes it along and leaves no old entry.
    QString shown;
    // A new host changes the account's keyring key, so the password must be rewritten under the
    // new key and the old entry removed; a size of 1 rules out any leftover.
    run(&AccountsPage::editbutton, [&](AccountEditor &e) {
        shown = e.MailPassWord->text();
        e.Hostname->setText(QStringLiteral("pop2.example.jp"));
        e.Command1->click();
    });
    EXPECT_EQ(shown, QStringLiteral("ひみつ pw"));
    const settings::Account moved = settings::loadadata(1);
    EXPECT_EQ(moved.Pwkeyring, 1);
    EXPECT_EQ(keyring->entries.value(keyOf(moved)), QStringLiteral("ひみつ pw"));
    EXPECT_FALSE(keyring->entries.contains(keyOf(stored)));
    EXPECT_EQ(keyring->entries.size(), 1);

    // An emptied password leaves the keyring too.
    run(&AccountsPage::editbutton, [&](AccountEditor &e) {
        // An emptied password sets Pwkeyring1 back to 0 and removes the entry, rather than storing
        // an empty secret.
        typeInto(e.MailPassWord, QString());
        e.Command1->click();
    });
    EXPECT_EQ(readSetting(QStringLiteral("Pwkeyring1")), QStringLiteral("0"));
    EXPECT_TRUE(keyring->entries.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// keyring->running is left unset here, so the password is stored encoded and the warning appears
// once, with Nokeyringsaid recording that it was given.
TEST_F(AccountPasswordPlaceTest, WithoutAKeyringThePasswordIsEncodedInTheFileAndThatIsSaidOnce)
{
    addWithPassword(QStringLiteral("taro"), QStringLiteral("pw1"));
    EXPECT_EQ(readSetting(QStringLiteral("Passw1")), settings::encodePassw(QStringLiteral("pw1")));
    EXPECT_EQ(readSetting(QStringLiteral("Pwkeyring1")), QStringLiteral("0"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("ｷｰﾘﾝｸﾞ(Secret Service)が動いてない")))
        << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("ポムク"));
    EXPECT_EQ(readSetting(QStringLiteral("Nokeyringsaid")), QStringLiteral("1"));

    // Said once for the store, also in a later run of the options window.
    addWithPassword(QStringLiteral("jiro"), QStringLiteral("pw2"));
    // reloadStore rereads the store, so the flag must already be saved for the third add to stay
    // silent as well.
    settings::reloadStore();
    addWithPassword(QStringLiteral("saburo"), QStringLiteral("pw3"));
    EXPECT_EQ(dialogs.shown.size(), 1);
    // loadadata gives back the decoded password, while readSetting of Passw shows the encoded
    // form.
    EXPECT_EQ(settings::loadadata(3).Passw, QStringLiteral("pw3"));
}

// refuseWrites makes the fake keyring reject the write; the editor tries once (writes is 1), then
// falls back to the file and says both in one message.
TEST_F(AccountPasswordPlaceTest, ARefusedKeyringWriteIsToldAndThePasswordStaysInTheFile)
{
    keyring->running = true;
    keyring->refuseWrites = true;
    addWithPassword(QStringLiteral("hanako"), QStringLiteral("pw-new"));
    EXPECT_EQ(keyring->writes, 1);
    EXPECT_EQ(readSetting(QStringLiteral("Pwkeyring1")), QStringLiteral("0"));
    EXPECT_EQ(settings::loadadata(1).Passw, QStringLiteral("pw-new"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("断られたぜ"))) << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("設定ﾌｧｲﾙにしまっておいたぜ")));

    // A keyring account whose new password the keyring refuses: the new one goes to the file,
    // the old keyring entry stays, nothing is lost.
    settings::Account inKeyring = accountOf(QStringLiteral("jiro"), QString());
    inKeyring.Pwkeyring = 1;
    settings::saveadata(1, inKeyring);
    keyring->entries.insert(keyOf(inKeyring), QStringLiteral("old-pw"));
    dialogs.shown.clear();
    run(&AccountsPage::editbutton, [&](AccountEditor &e) {
        typeInto(e.MailPassWord, QStringLiteral("newer-pw"));
        e.Command1->click();
    });
    EXPECT_EQ(readSetting(QStringLiteral("Pwkeyring1")), QStringLiteral("0"));
    EXPECT_EQ(settings::loadadata(1).Passw, QStringLiteral("newer-pw"));
    // The old entry is untouched; only the file holds the new password.
    EXPECT_EQ(keyring->entries.value(keyOf(inKeyring)), QStringLiteral("old-pw"));
    EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST_F(AccountPasswordPlaceTest, AStoredFilePasswordStaysInTheFileUntilTheUserAgrees)
{
    // A file password with a keyring running; Keyringmovesaid 1 keeps the one-time offer out of
    // the way, so clicking Check2 and accepting must still leave the encoded Passw1 and make no
    // keyring write.
    settings::saveadata(1, accountOf(QStringLiteral("taro"), QStringLiteral("file-pw")));
    settings::writeInt16(QStringLiteral("accountno"), 1);
    keyring->running = true;
    settings::writeInt16(QStringLiteral("Keyringmovesaid"), 1); // the offer was declined before
    QString place;
    run(&AccountsPage::editbutton, [&](AccountEditor &e) {
        place = e.PasswordPlace->text();
        e.Check2->click();
        e.Command1->click();
    });
    EXPECT_TRUE(place.contains(QStringLiteral("設定ﾌｧｲﾙにあるぜ"))) << place.toStdString();
    EXPECT_EQ(readSetting(QStringLiteral("Passw1")), settings::encodePassw(QStringLiteral("file-pw")));
    EXPECT_EQ(keyring->writes, 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(AccountPasswordPlaceTest, TheMoveToTheKeyringIsOfferedOnceAndMovesOnlyWhatTheKeyringTook)
{
    // Three accounts, the middle one without a password; accountno 3 is the count of stored
    // accounts.
    settings::saveadata(1, accountOf(QStringLiteral("taro"), QStringLiteral("pw-taro")));
    settings::saveadata(2, accountOf(QStringLiteral("jiro"), QString()));
    settings::saveadata(3, accountOf(QStringLiteral("saburo"), QStringLiteral("pw-saburo")));
    settings::writeInt16(QStringLiteral("accountno"), 3);

    // No keyring: nothing to offer yet, and the offer is still to come.
    m_window = openWindow();
    // Without a running keyring, the offer neither shows nor sets Keyringmovesaid, so it stays
    // pending.
    m_window->accounts->offerKeyringMove();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(readSetting(QStringLiteral("Keyringmovesaid"), QStringLiteral("<absent>")), QStringLiteral("<absent>"));

    // Shown with a keyring running: asked once, and yes moves each password the keyring gave back.
    keyring->running = true;
    // One scripted Yes answers the offer.
    dialogs.answers = {platform::MsgResult::Yes};
    m_window = openWindow();
    m_window->show();
    m_window->accounts->show();
    // The offer follows the showing of the page and may come only once the event loop runs, so the
    // loop is polled for up to 100 × 10 ms, one second.
    for (int i = 0; i < 100 && dialogs.shown.isEmpty(); ++i)
        QTest::qWait(10);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("ｷｰﾘﾝｸﾞに移しておこうか")));
    // Accounts 1 and 3 had passwords, so each ends with an empty Passw and Pwkeyring 1; account 2
    // had none and stays 0.
    for (const int n : {1, 3}) {
        EXPECT_EQ(readSetting(settings::numberedKey(QStringLiteral("Passw"), n)), QString()) << n;
        EXPECT_EQ(readSetting(settings::numberedKey(QStringLiteral("Pwkeyring"), n)), QStringLiteral("1")) << n;
    }
    EXPECT_EQ(readSetting(QStringLiteral("Pwkeyring2")), QStringLiteral("0")) << "no password, nothing to move";
    EXPECT_EQ(keyring->entries.value(keyOf(settings::loadadata(1))), QStringLiteral("pw-taro"));
    EXPECT_EQ(keyring->entries.value(keyOf(settings::loadadata(3))), QStringLiteral("pw-saburo"));
    EXPECT_FALSE(storeFileBytes().contains(settings::encodePassw(QStringLiteral("pw-taro")).toUtf8()));

    // Never asked again, even with a password back in the file.
    settings::saveadata(2, accountOf(QStringLiteral("jiro"), QStringLiteral("pw-jiro")));
    m_window = openWindow();
    m_window->accounts->offerKeyringMove();
    EXPECT_EQ(dialogs.shown.size(), 1);
}

// Yes with a refusing keyring: dialog 0 is the offer and dialog 1 names, by account name, each
// account left in the file.
TEST_F(AccountPasswordPlaceTest, NoToTheOfferOrARefusingKeyringLeavesThePasswordsInTheFile)
{
    settings::saveadata(1, accountOf(QStringLiteral("taro"), QStringLiteral("pw-taro")));
    settings::writeInt16(QStringLiteral("accountno"), 1);
    keyring->running = true;
    keyring->refuseWrites = true;
    dialogs.answers = {platform::MsgResult::Yes};
    m_window = openWindow();
    m_window->accounts->offerKeyringMove();
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(dialogs.shown[1].text.contains(QStringLiteral("設定ﾌｧｲﾙに残しておいたぜ"))) << dialogs.shown[1].text.toStdString();
    EXPECT_TRUE(dialogs.shown[1].text.contains(QStringLiteral("taroの")));
    EXPECT_EQ(settings::loadadata(1).Passw, QStringLiteral("pw-taro"));
    EXPECT_EQ(readSetting(QStringLiteral("Pwkeyring1")), QStringLiteral("0"));

    // Setting Keyringmovesaid back to 0 makes the offer due again; answering No shows only the
    // question, moves nothing and sets the flag again.
    settings::writeInt16(QStringLiteral("Keyringmovesaid"), 0);
    keyring->refuseWrites = false;
    dialogs.shown.clear();
    dialogs.answers = {platform::MsgResult::No};
    m_window->accounts->offerKeyringMove();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(settings::loadadata(1).Passw, QStringLiteral("pw-taro"));
    EXPECT_TRUE(keyring->entries.isEmpty());
    EXPECT_EQ(readSetting(QStringLiteral("Keyringmovesaid")), QStringLiteral("1"));
}

// Pwkeyring 1 with no entry in the fake keyring: the editor shows an empty password, and accepting
// warns, keeps Pwkeyring1 at 1 and writes nothing to the keyring.
TEST_F(AccountPasswordPlaceTest, AKeyringThatCannotBeReadKeepsItsPasswordUntouched)
{
    settings::Account a = accountOf(QStringLiteral("hanako"), QString());
    a.Pwkeyring = 1;
    settings::saveadata(1, a);
    settings::writeInt16(QStringLiteral("accountno"), 1);
    keyring->running = true; // but holding nothing for this account
    run(&AccountsPage::editbutton, [&](AccountEditor &e) {
        EXPECT_TRUE(e.MailPassWord->text().isEmpty());
        e.Check1->click();
        e.Command1->click();
    });
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("ｷｰﾘﾝｸﾞにﾊﾟｽﾜｰﾄﾞが無いぜ")));
    EXPECT_EQ(readSetting(QStringLiteral("Pwkeyring1")), QStringLiteral("1"));
    EXPECT_EQ(keyring->writes, 0);
}

// Accounts 1 and 3 differ only in account name, so they share one keyring key, while account 2 has
// its own.
TEST_F(AccountPasswordPlaceTest, DeletingAnAccountTakesItsKeyringEntryUnlessAnotherUsesIt)
{
    keyring->running = true;
    settings::Account shared = accountOf(QStringLiteral("hanako"), QString());
    shared.Pwkeyring = 1;
    settings::Account own = accountOf(QStringLiteral("jiro"), QString());
    own.Pwkeyring = 1;
    settings::saveadata(1, shared);
    settings::saveadata(2, own);
    shared.Aname = QStringLiteral("同じ箱");
    settings::saveadata(3, shared);
    settings::writeInt16(QStringLiteral("accountno"), 3);
    keyring->entries.insert(keyOf(shared), QStringLiteral("pw-shared"));
    keyring->entries.insert(keyOf(own), QStringLiteral("pw-own"));

    m_window = openWindow();
    AccountsPage &page = *m_window->accounts;
    // Rows here count from 1 while table cells count from 0; after each delete the rest shift up,
    // so deleting row 1 twice removes the original accounts 1 and 3 in turn.
    const auto deleteRow = [&](int row) {
        page.accountList->setCurrentCell(row - 1, 0);
        page.delbutton->click();
    };
    deleteRow(2);
    EXPECT_FALSE(keyring->entries.contains(keyOf(own)));
    deleteRow(1);
    // The original account 3, now numbered 2, still has the shared key.
    EXPECT_EQ(keyring->entries.value(keyOf(shared)), QStringLiteral("pw-shared")) << "account 2 still uses it";
    deleteRow(1);
    EXPECT_TRUE(keyring->entries.isEmpty());
    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("0"));
}

} // namespace
