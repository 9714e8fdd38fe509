// The account editor's password placement against gnome-keyring on a private D-Bus session:
// what the editor keeps there is what the checker's credential store reads, the move out of the
// file, and a locked keyring that keeps the password in the file.

#include "option_fixture.h"
#include "private_session.h"

#include "options/password_keeping.h"
#include "settings/account.h"
#include "settings/account_identity.h"
#include "settings/credential_store.h"
#include "settings/settings_store.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace options;
using settings::readSetting;

namespace {

// Made once for the whole program by the environment below and shared by every test, so each test
// sees the keyring that earlier tests left.
keyringtest::PrivateSession *session = nullptr;

class SessionEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Runs the private bus first, then the keyring on it, opened with the given keyring
        // password.
        session = new keyringtest::PrivateSession;
        ASSERT_TRUE(session->startBus(true)) << session->error().toStdString();
        ASSERT_TRUE(session->startKeyring("login-keyring-pw")) << session->error().toStdString();
    }
    void TearDown() override
    {
        delete session;
        session = nullptr;
    }
};

::testing::Environment *const environment = ::testing::AddGlobalTestEnvironment(new SessionEnvironment);

// Gives empty bytes when the store file cannot be opened, so the contains() checks still run.
QByteArray storeFileBytes()
{
    QFile f(settings::storeFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class AccountKeyringTest : public OptionWindowTest {
protected:
    std::unique_ptr<OptionWindow> openOnDesktopKeyring()
    {
        auto window = openWindow();
        // The accounts page is given the desktop keyring, which talks to the private session's
        // keyring.
        window->accounts->keyring = std::make_shared<SecretServiceKeyring>();
        return window;
    }
    void addAccount(const QString &user, const QString &password)
    {
        auto window = openOnDesktopKeyring();
        runNextEditor(*window, [&](AccountEditor &e) {
            e.Hostname->setText(QStringLiteral("pop.example.jp"));
            e.UserName->setText(user);
            e.MailPassWord->setFocus();
            e.MailPassWord->insert(password);
            e.Command1->click();
        });
        window->accounts->addbutton->click();
    }
    // A separate store, read the way the checker reads it, so a test proves that the editor and
    // the checker agree.
    const settings::CredentialStore checkerStore{std::chrono::seconds(20)};
};

TEST_F(AccountKeyringTest, WhatTheEditorKeepsTheCheckerReads)
{
    // Non-ASCII letters, a space and quotes in the password test the round trip through the
    // keyring.
    const QString password = QStringLiteral("ぱす \"word\" 1");
    addAccount(QStringLiteral("hanako"), password);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(readSetting(QStringLiteral("Pwkeyring1")), QStringLiteral("1"));
    // The "<absent>" default is not returned: the key is stored, but empty.
    EXPECT_EQ(readSetting(QStringLiteral("Passw1"), QStringLiteral("<absent>")), QString());
    // Not even the encoded form of the password is in the store file.
    EXPECT_FALSE(storeFileBytes().contains(settings::encodePassw(password).toUtf8()));
    const settings::KeyringResult read = checkerStore.readNow(settings::AccountIdentity::of(settings::loadadata(1)));
    ASSERT_TRUE(read.ok()) << read.text.toStdString();
    EXPECT_EQ(read.password, password);

    auto window = openOnDesktopKeyring();
    QString shown;
    runNextEditor(*window, [&](AccountEditor &e) {
        shown = e.MailPassWord->text();
        e.Command2->click();
    });
    // Row 0 is the account just added, so the edit button opens account 1 and the editor shows the
    // password read back from the keyring.
    window->accounts->accountList->setCurrentCell(0, 0);
    window->accounts->editbutton->click();
    EXPECT_EQ(shown, password);
}

TEST_F(AccountKeyringTest, TheOfferMovesAFilePasswordIntoTheKeyring)
{
    settings::Account a;
    a.Aname = QStringLiteral("古い");
    a.Hname = QStringLiteral("pop.example.jp");
    a.Uname = QStringLiteral("taro");
    a.Passw = QStringLiteral("from-the-file");
    // The account starts with its password in the file, and the count is set to 1 so that this
    // account is loaded.
    settings::saveadata(1, a);
    settings::writeInt16(QStringLiteral("accountno"), 1);
    dialogs.answers = {platform::MsgResult::Yes};
    auto window = openOnDesktopKeyring();
    // Answered Yes: the password moves into the keyring and leaves the file.
    window->accounts->offerKeyringMove();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(readSetting(QStringLiteral("Pwkeyring1")), QStringLiteral("1"));
    EXPECT_FALSE(storeFileBytes().contains(settings::encodePassw(a.Passw).toUtf8()));
    EXPECT_EQ(checkerStore.readNow(settings::AccountIdentity::of(a)).password, QStringLiteral("from-the-file"));
}

// Last: the keyring stays locked for the rest of the program.
TEST_F(AccountKeyringTest, ALockedKeyringKeepsThePasswordInTheFile)
{
    ASSERT_TRUE(keyringtest::lockDefaultCollection());
    addAccount(QStringLiteral("jiro"), QStringLiteral("kept-in-file"));
    // One box tells the user the password went into the settings file; Pwkeyring1 stays 0 and the
    // file keeps the password.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("設定ﾌｧｲﾙにしまっておいたぜ")))
        << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(readSetting(QStringLiteral("Pwkeyring1")), QStringLiteral("0"));
    EXPECT_EQ(settings::loadadata(1).Passw, QStringLiteral("kept-in-file"));
}

} // namespace
