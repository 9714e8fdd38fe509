// SystemWake against logind and NetworkManager as python3-dbusmock plays them, on a private
// bus that the test command makes and passes as the system bus (never the machine's own).

#include "platform/system_wake.h"
#include "pump.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

using platform::SystemWake;
using testsupport::pumpUntil;

namespace {

constexpr uint kNmDisconnected = 20;
constexpr uint kNmConnectedSite = 60;
constexpr uint kNmConnectedGlobal = 70;

class SystemWakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qgetenv("POMKU_PRIVATE_SYSTEM_BUS") != "1")
            GTEST_SKIP() << "runs only on the private bus its ctest command makes";
        bus = std::make_unique<QDBusConnection>(QDBusConnection::systemBus());
        ASSERT_TRUE(bus->isConnected());
        for (const char *tmpl : {"logind", "networkmanager"}) {
            auto mock = std::make_unique<QProcess>();
            mock->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            mock->start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                         QStringLiteral("--template"), QString::fromLatin1(tmpl)});
            mocks.push_back(std::move(mock));
        }
        ASSERT_TRUE(pumpUntil([&] {
            return bus->interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1"))
                && bus->interface()->isServiceRegistered(QStringLiteral("org.freedesktop.NetworkManager"));
        }, 20000)) << "dbusmock did not come up";
    }

    void TearDown() override
    {
        for (auto &mock : mocks) {
            mock->kill();
            mock->waitForFinished(5000);
        }
    }

    bool call(const QString &service, const QString &path, const QString &method, const QVariantList &args)
    {
        QDBusMessage m = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Mock"), method);
        m.setArguments(args);
        const QDBusMessage reply = bus->call(m, QDBus::Block, 10000);
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    bool prepareForSleep(bool going)
    {
        return call(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                    QStringLiteral("EmitSignal"),
                    {QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                     QStringLiteral("b"), QVariantList{QVariant(going)}});
    }

    // NetworkManager's state property changes, with the standard change signal Qt listens to.
    bool networkState(uint state)
    {
        const QString nm = QStringLiteral("org.freedesktop.NetworkManager");
        const QString path = QStringLiteral("/org/freedesktop/NetworkManager");
        return call(nm, path, QStringLiteral("SetGlobalConnectionState"), {QVariant(state)})
            && call(nm, path, QStringLiteral("EmitSignal"),
                    {QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                     QStringLiteral("sa{sv}as"),
                     QVariantList{nm, QVariantMap{{QStringLiteral("State"), QVariant(state)}}, QStringList()}});
    }

    std::unique_ptr<QDBusConnection> bus;
    std::vector<std::unique_ptr<QProcess>> mocks;
};

TEST_F(SystemWakeTest, ResumeAndNetworkReturnWakeTheCheckerAndOfflineIsSaid)
{
    SystemWake wake;
    int wakes = 0;
    QList<bool> offline;
    QObject::connect(&wake, &SystemWake::wake, [&] { ++wakes; });
    QObject::connect(&wake, &SystemWake::offlineChanged, [&](bool off) { offline.append(off); });
    ASSERT_TRUE(wake.watchSleep(*bus));
    ASSERT_TRUE(wake.watchNetwork());
    ASSERT_EQ(QNetworkInformation::instance()->backendName(), QStringLiteral("networkmanager"));
    EXPECT_FALSE(wake.isOffline());

    // Going to sleep is no reason to check; coming back is.
    ASSERT_TRUE(prepareForSleep(true));
    ASSERT_TRUE(prepareForSleep(false));
    ASSERT_TRUE(pumpUntil([&] { return wakes == 1; }, 5000));
    testsupport::pumpFor(100);
    EXPECT_EQ(wakes, 1);

    // No network: said once; a resume now waits for the network instead of checking.
    ASSERT_TRUE(networkState(kNmDisconnected));
    ASSERT_TRUE(pumpUntil([&] { return wake.isOffline(); }, 5000));
    ASSERT_TRUE(prepareForSleep(true));
    ASSERT_TRUE(prepareForSleep(false));
    testsupport::pumpFor(200);
    EXPECT_EQ(wakes, 1);

    // The network is back: check now.
    ASSERT_TRUE(networkState(kNmConnectedGlobal));
    ASSERT_TRUE(pumpUntil([&] { return wakes == 2; }, 5000));
    EXPECT_FALSE(wake.isOffline());
    EXPECT_EQ(offline, (QList<bool>{true, false}));

    // A LAN-only network still reaches a mail server on the LAN: not offline.
    ASSERT_TRUE(networkState(kNmConnectedSite));
    testsupport::pumpFor(200);
    EXPECT_FALSE(wake.isOffline());
    EXPECT_EQ(wakes, 2);
}

} // namespace
