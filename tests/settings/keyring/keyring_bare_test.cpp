// The credential store on a session without a Secret Service, and with one that never answers.

#include "private_session.h"

#include "settings/account.h"
#include "settings/credential_store.h"
#include "settings/password_migration.h"
#include "settings/settings_store.h"
#include "temp_user_dirs.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using settings::CredentialStore;
using settings::KeyringStatus;

// Shared by every test in this file; created once by the environment below and deleted after all
// tests have run.
keyringtest::PrivateSession *session = nullptr;

class SessionEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        session = new keyringtest::PrivateSession;
        // The bus gets no service files, so nothing can be started on demand and no Secret Service
        // is running.
        ASSERT_TRUE(session->startBus(false)) << session->error().toStdString();
    }
    void TearDown() override
    {
        delete session;
        session = nullptr;
    }
};

::testing::Environment *const environment = ::testing::AddGlobalTestEnvironment(new SessionEnvironment);

// An identity the keyring never holds; the tests only need the store to reach the service for it.
const settings::AccountIdentity kAlice{QStringLiteral("pop.example.jp"), 110, QStringLiteral("alice"), 0};

// Takes every call and never answers: a keyring hanging behind a prompt nobody sees.
class SilentService : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return {}; }
    // Returning true claims the message as handled, so no reply or error is ever sent and the
    // caller waits out its own limit.
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override { return true; }
};

class WithoutService : public TempUserDirsTest {};

TEST_F(WithoutService, SaysSoAndTheFileKeepsThePassword)
{
    // Nothing owns the Secret Service name on this bus.
    EXPECT_FALSE(CredentialStore::serviceAvailable());
    const CredentialStore keyring(5s);
    // Both the read and the write must answer NoService with a non-empty explanation.
    for (const settings::KeyringResult &r : {keyring.readNow(kAlice), keyring.writeNow(kAlice, QStringLiteral("x"))}) {
        EXPECT_EQ(r.status, KeyringStatus::NoService);
        EXPECT_FALSE(r.text.isEmpty());
    }
    settings::Account a;
    a.Hname = kAlice.host;
    a.Uname = kAlice.user;
    a.Passw = QStringLiteral("stays-in-the-file");
    settings::saveadata(1, a);
    // The move fails with NoService, and reloading the account shows the file still holds the
    // password.
    EXPECT_EQ(settings::movePasswordToKeyring(1, keyring).status, KeyringStatus::NoService);
    EXPECT_EQ(settings::loadadata(1).Passw, QStringLiteral("stays-in-the-file"));
}

TEST_F(WithoutService, AServiceThatNeverAnswersTimesOut)
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    // A second, named connection to the same private bus plays the service, so the store's own
    // connection reaches it.
    QDBusConnection fake = QDBusConnection::connectToBus(address, QStringLiteral("silent-secrets"));
    ASSERT_TRUE(fake.isConnected());
    SilentService service;
    // SubPath registers the object for "/" and every path below it, so any Secret Service object
    // path lands in SilentService.
    ASSERT_TRUE(fake.registerVirtualObject(QStringLiteral("/"), &service, QDBusConnection::SubPath));
    // The bus policy lets any connection own this name; from here serviceAvailable reports a
    // service that never answers.
    ASSERT_TRUE(fake.registerService(QStringLiteral("org.freedesktop.secrets")));
    EXPECT_TRUE(CredentialStore::serviceAvailable());

    // A 1.5 s limit keeps the test short; the read must end as TimedOut well under the 10 s
    // checked below.
    const CredentialStore keyring(1500ms);
    QElapsedTimer clock;
    clock.start();
    const settings::KeyringResult r = keyring.readNow(kAlice);
    EXPECT_EQ(r.status, KeyringStatus::TimedOut) << r.text.toStdString();
    EXPECT_FALSE(r.text.isEmpty());
    EXPECT_LT(clock.elapsed(), 10000);
    // The name, the object and the connection are given up so nothing of the fake outlives the
    // test.
    fake.unregisterService(QStringLiteral("org.freedesktop.secrets"));
    fake.unregisterObject(QStringLiteral("/"));
    QDBusConnection::disconnectFromBus(QStringLiteral("silent-secrets"));
}

} // namespace
