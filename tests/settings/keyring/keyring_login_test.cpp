// The checker's login with the password in the keyring (gnome-keyring on the private D-Bus
// session): read at login through the engine; a missing entry and a locked keyring whose
// prompt cannot be shown are failed logins told to the user.

#include "keyring_engine.h"

#include "private_session.h"
#include "settings/credential_store.h"

namespace {

using namespace std::chrono_literals;
using keyringtest::KeyringEngineTest;

TEST_F(KeyringEngineTest, ThePasswordComesFromTheKeyring)
{
    const settings::CredentialStore keyring(20s);
    server.pass = "from-the-keyring";
    addKeyringAccount();
    ASSERT_TRUE(keyring.writeNow(settings::AccountIdentity::of(settings::loadadata(1)), QStringLiteral("from-the-keyring")).ok());
    ASSERT_TRUE(check());
    EXPECT_TRUE(host.failures.isEmpty()) << host.failures.value(0).detail.toStdString();
    EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice", "PASS from-the-keyring", "CAPA", "STAT", "LIST",
                                                   "TOP 1 5", "QUIT"}));
    EXPECT_EQ(table.check(1).mailCount, 1);
    EXPECT_FALSE(engine->sockLog().contains(QStringLiteral("from-the-keyring")));
    EXPECT_FALSE(storeFileHas("from-the-keyring"));
}

TEST_F(KeyringEngineTest, NoEntryIsAFailedLoginToldToTheUser)
{
    addKeyringAccount(QStringLiteral("nobody-stored-me"));
    ASSERT_TRUE(check());
    expectToldNoSecret(QStringLiteral("見つからない"));
}

TEST_F(KeyringEngineTest, ALockedKeyringIsAFailedLoginToldToTheUser)
{
    const settings::CredentialStore keyring(20s);
    addKeyringAccount(QStringLiteral("henry"));
    ASSERT_TRUE(keyring.writeNow(settings::AccountIdentity::of(settings::loadadata(1)), QStringLiteral("h")).ok());
    ASSERT_TRUE(keyringtest::lockDefaultCollection());
    const bool checked = check();
    // The keyring is as the other tests need it, whatever happened above.
    ASSERT_TRUE(keyringtest::unlockDefaultCollection(keyringtest::kLoginKeyringPassword));
    ASSERT_TRUE(checked);
    expectToldNoSecret(QStringLiteral("ロックが解除されなかった"));
    ASSERT_TRUE(keyring.readNow(settings::AccountIdentity::of(settings::loadadata(1))).ok()) << "unlocked again";
}

} // namespace
