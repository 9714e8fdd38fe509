// The credential store against gnome-keyring on a private D-Bus session: store, read, remove,
// the move out of the store's file, and a locked keyring whose prompt cannot be answered.

#include "private_session.h"

#include "settings/account.h"
#include "settings/credential_store.h"
#include "settings/password_migration.h"
#include "settings/settings_store.h"
#include "temp_user_dirs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using settings::AccountIdentity;
using settings::CredentialStore;
using settings::KeyringStatus;

// Shared by every test here; the environment starts the bus with service files and an unlocked
// keyring before any test runs.
keyringtest::PrivateSession *session = nullptr;

class SessionEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        session = new keyringtest::PrivateSession;
        // With service files the bus can start the keyring's prompter on demand, which the locked
        // test looks for in the bus log.
        ASSERT_TRUE(session->startBus(true)) << session->error().toStdString();
        // Must come after startBus: the keyring daemon inherits DBUS_SESSION_BUS_ADDRESS from this
        // process and registers on the private bus.
        ASSERT_TRUE(session->startKeyring(keyringtest::kLoginKeyringPassword)) << session->error().toStdString();
    }
    void TearDown() override
    {
        delete session;
        session = nullptr;
    }
};

::testing::Environment *const environment = ::testing::AddGlobalTestEnvironment(new SessionEnvironment);

// Every identity shares the host; with port 110 and TLS mode 0 as defaults, two identities differ
// only by user, port or TLS mode.
AccountIdentity identity(const QString &user, quint16 port = 110, qint16 tls = 0)
{
    return AccountIdentity{QStringLiteral("pop.example.jp"), port, user, tls};
}

// An account with its password in memory; saveadata decides how that password reaches the file.
settings::Account account(const QString &user, const QString &password)
{
    settings::Account a;
    a.Aname = QStringLiteral("仕事用");
    a.Hname = QStringLiteral("pop.example.jp");
    a.Uname = user;
    a.Passw = password;
    return a;
}

// Gives an empty array when the file cannot be opened, so the contains() checks on it then read as
// false.
QByteArray storeFileBytes()
{
    QFile f(settings::storeFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Keyring : public TempUserDirsTest {};

TEST_F(Keyring, StoresReadsAndRemovesByServerIdentity)
{
    ASSERT_TRUE(CredentialStore::serviceAvailable());
    const CredentialStore keyring(20s);
    // Non-ASCII letters, a space and quotes check that the password comes back unchanged.
    const QString password = QStringLiteral("pässwörd あ \"quoted\"");
    ASSERT_TRUE(keyring.writeNow(identity(QStringLiteral("alice")), password).ok());

    settings::KeyringResult read = keyring.readNow(identity(QStringLiteral("alice")));
    ASSERT_EQ(read.status, KeyringStatus::Done) << read.text.toStdString();
    EXPECT_EQ(read.password, password);
    // A successful read carries no message, whereas each NotFound below must carry one.
    EXPECT_TRUE(read.text.isEmpty());

    // Another user, port or TLS mode is another mailbox: it finds nothing.
    for (const AccountIdentity &other : {identity(QStringLiteral("bob")), identity(QStringLiteral("alice"), 995),
                                         identity(QStringLiteral("alice"), 110, 2)}) {
        const settings::KeyringResult none = keyring.readNow(other);
        EXPECT_EQ(none.status, KeyringStatus::NotFound);
        EXPECT_FALSE(none.text.isEmpty());
    }

    // Writing again under the same identity is read back as the new value.
    ASSERT_TRUE(keyring.writeNow(identity(QStringLiteral("alice")), QStringLiteral("new")).ok());
    EXPECT_EQ(keyring.readNow(identity(QStringLiteral("alice"))).password, QStringLiteral("new"));

    EXPECT_TRUE(keyring.removeNow(identity(QStringLiteral("alice"))).ok());
    EXPECT_EQ(keyring.readNow(identity(QStringLiteral("alice"))).status, KeyringStatus::NotFound);
    EXPECT_TRUE(keyring.removeNow(identity(QStringLiteral("alice"))).ok()); // already gone is fine
}

TEST_F(Keyring, AsynchronousReadAnswersOnceAndNotAfterItsContext)
{
    const CredentialStore keyring(20s);
    ASSERT_TRUE(keyring.writeNow(identity(QStringLiteral("carol")), QStringLiteral("c")).ok());
    int answers = 0;
    {
        QObject gone;
        // The context dies at the end of this block, before the event loop runs, so this callback
        // must never be called.
        keyring.read(identity(QStringLiteral("carol")), &gone, [&](const settings::KeyringResult &) { ++answers; });
    }
    QObject context;
    QString password;
    QEventLoop loop;
    // Only this read may count an answer; it also ends the loop.
    keyring.read(identity(QStringLiteral("carol")), &context, [&](const settings::KeyringResult &r) {
        ++answers;
        password = r.password;
        loop.quit();
    });
    // Ends the wait after 20 s if no answer comes, instead of hanging the test.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    // The first read's job still ends; its answer must not reach a destroyed context.
    QElapsedTimer settle;
    settle.start();
    // The loop has stopped, so a late answer from the first job could only arrive during these
    // extra event rounds.
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(password, QStringLiteral("c"));
}

TEST_F(Keyring, MovesThePasswordOutOfTheFile)
{
    const CredentialStore keyring(20s);
    settings::saveadata(1, account(QStringLiteral("dave"), QStringLiteral("secret-of-dave")));
    settings::writeInt16(QStringLiteral("accountno"), 1);
    // encodePassw gives the password's form in the file; finding it before the move makes its
    // absence afterwards mean the move removed it.
    const QString encoded = settings::encodePassw(QStringLiteral("secret-of-dave"));
    ASSERT_TRUE(storeFileBytes().contains(encoded.toLatin1()));

    const settings::KeyringResult moved = settings::movePasswordToKeyring(1, keyring);
    ASSERT_TRUE(moved.ok()) << moved.text.toStdString();
    // Keys carry the account number: after the move "Passw1" is empty and "Pwkeyring1" marks the
    // keyring as the holder.
    EXPECT_EQ(settings::readSetting(QStringLiteral("Passw1")), QString());
    EXPECT_EQ(settings::readSetting(QStringLiteral("Pwkeyring1")), QStringLiteral("1"));
    EXPECT_FALSE(storeFileBytes().contains(encoded.toLatin1()));
    const settings::Account loaded = settings::loadadata(1);
    EXPECT_TRUE(loaded.Passw.isEmpty());
    // The entry is found by the identity derived from the loaded account, so the move stored it
    // under that same identity.
    EXPECT_EQ(keyring.readNow(settings::AccountIdentity::of(loaded)).password, QStringLiteral("secret-of-dave"));

    // Saved again with the password in memory (as the checker holds it): the file stays clean.
    settings::Account inMemory = loaded;
    inMemory.Passw = QStringLiteral("secret-of-dave");
    // saveadata must not write the in-memory password back for an account marked as held by the
    // keyring.
    settings::saveadata(1, inMemory);
    EXPECT_FALSE(storeFileBytes().contains(encoded.toLatin1()));
    // A second move has nothing to do.
    EXPECT_TRUE(settings::movePasswordToKeyring(1, keyring).ok());
}

TEST_F(Keyring, AnEditedIdentityTakesItsPasswordAlong)
{
    const CredentialStore keyring(20s);
    const AccountIdentity before = identity(QStringLiteral("gina"));
    // Same user, but port 995 and TLS mode 1: a different identity, as the first test shows.
    const AccountIdentity after = identity(QStringLiteral("gina"), 995, 1);
    ASSERT_TRUE(keyring.writeNow(before, QStringLiteral("g")).ok());
    // The move leaves the password under the new identity and nothing under the old one.
    ASSERT_TRUE(settings::moveKeyringEntry(before, after, keyring).ok());
    EXPECT_EQ(keyring.readNow(after).password, QStringLiteral("g"));
    EXPECT_EQ(keyring.readNow(before).status, KeyringStatus::NotFound);
    // Nothing under the old identity: nothing is written under the new one either.
    const AccountIdentity third = identity(QStringLiteral("gina2"));
    // NotFound from the move leaves the new identity empty as well.
    EXPECT_EQ(settings::moveKeyringEntry(before, third, keyring).status, KeyringStatus::NotFound);
    EXPECT_EQ(keyring.readNow(third).status, KeyringStatus::NotFound);
}

// Last: the keyring stays locked for the rest of the program.
TEST_F(Keyring, LockedKeyringIsAClearErrorAndKeepsTheFile)
{
    const CredentialStore keyring(20s);
    ASSERT_TRUE(keyring.writeNow(identity(QStringLiteral("erin")), QStringLiteral("e")).ok());
    settings::saveadata(1, account(QStringLiteral("frank"), QStringLiteral("secret-of-frank")));
    settings::writeInt16(QStringLiteral("accountno"), 1);
    ASSERT_TRUE(keyringtest::lockDefaultCollection());

    QElapsedTimer clock;
    clock.start();
    // The read runs into the lock; with the prompt refused, the store must report Locked with an
    // explanation and no password.
    const settings::KeyringResult read = keyring.readNow(identity(QStringLiteral("erin")));
    EXPECT_EQ(read.status, KeyringStatus::Locked) << read.text.toStdString();
    EXPECT_TRUE(read.password.isEmpty());
    EXPECT_FALSE(read.text.isEmpty());
    // The keyring asked through its own prompter (which has no display here, so it is refused).
    EXPECT_TRUE(session->busLog().contains(QStringLiteral("org.gnome.keyring.SystemPrompter")));

    // The move has to reach the keyring, so it fails as Locked and must leave the file's password
    // and "Pwkeyring1" as they were.
    const settings::KeyringResult moved = settings::movePasswordToKeyring(1, keyring);
    EXPECT_EQ(moved.status, KeyringStatus::Locked) << moved.text.toStdString();
    EXPECT_FALSE(moved.text.isEmpty());
    EXPECT_EQ(settings::loadadata(1).Passw, QStringLiteral("secret-of-frank"));
    // A default of "0" lets an absent key and a stored 0 both pass.
    EXPECT_EQ(settings::readSetting(QStringLiteral("Pwkeyring1"), QStringLiteral("0")), QStringLiteral("0"));
    // The read and the move together must finish inside the 20 s given to the store.
    EXPECT_LT(clock.elapsed(), 20000);
}


} // namespace
