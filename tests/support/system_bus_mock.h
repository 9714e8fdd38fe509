#pragma once
// logind and NetworkManager as python3-dbusmock plays them, on the private bus a test's ctest
// command makes and passes as the system bus (never the machine's own): suspend and resume,
// and the network going and coming back.

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QVariantList>

#include <memory>
#include <vector>

namespace testsupport {

class SystemBusMock {
public:
    // NetworkManager's global states.
    static constexpr uint kDisconnected = 20;
    static constexpr uint kConnectedSite = 60;
    static constexpr uint kConnectedGlobal = 70;

    SystemBusMock();
    ~SystemBusMock();
    SystemBusMock(const SystemBusMock &) = delete;
    SystemBusMock &operator=(const SystemBusMock &) = delete;

    // True when the test runs on the private bus its ctest command made.
    static bool onPrivateBus();

    // Starts both mocks and waits until they own their names; false with error() set.
    bool start();
    QString error() const { return m_error; }
    const QDBusConnection &bus() const { return m_bus; }

    // logind's PrepareForSleep(going).
    bool prepareForSleep(bool going);
    // A suspend and the resume after it.
    bool suspendAndResume() { return prepareForSleep(true) && prepareForSleep(false); }
    // NetworkManager's state changes, with the change signal Qt listens to.
    bool networkState(uint state);

private:
    bool call(const QString &service, const QString &path, const QString &method, const QVariantList &args);

    QDBusConnection m_bus;
    std::vector<std::unique_ptr<QProcess>> m_mocks;
    QString m_error;
};

} // namespace testsupport
