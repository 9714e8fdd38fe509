// SystemWake against logind and NetworkManager as python3-dbusmock plays them, on a private
// bus that the test command makes and passes as the system bus (never the machine's own).

#include "platform/system_wake.h"
#include "pump.h"
#include "system_bus_mock.h"

#include <gtest/gtest.h>

#include <memory>

using platform::SystemWake;
using testsupport::pumpUntil;
using testsupport::SystemBusMock;

namespace {

constexpr uint kNmDisconnected = SystemBusMock::kDisconnected;
constexpr uint kNmConnectedSite = SystemBusMock::kConnectedSite;
constexpr uint kNmConnectedGlobal = SystemBusMock::kConnectedGlobal;

class SystemWakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!SystemBusMock::onPrivateBus())
            GTEST_SKIP() << "runs only on the private bus its ctest command makes";
        mock = std::make_unique<SystemBusMock>();
        ASSERT_TRUE(mock->start()) << mock->error().toStdString();
        bus = &mock->bus();
    }

    bool prepareForSleep(bool going) { return mock->prepareForSleep(going); }
    bool networkState(uint state) { return mock->networkState(state); }

    std::unique_ptr<SystemBusMock> mock;
    const QDBusConnection *bus = nullptr;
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
