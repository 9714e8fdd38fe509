/*
 * Runs python3-dbusmock's logind and NetworkManager templates as child processes on the system bus
 * connection and drives them through the mock control interface. start must succeed before the
 * event calls. It refuses unless POMKU_PRIVATE_SYSTEM_BUS is 1 and the bus is connected, then
 * waits up to 20 seconds for both names. Each event is a blocking call on
 * org.freedesktop.DBus.Mock, true only when a normal reply comes back.
 */
#include "system_bus_mock.h"

#include "pump.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace testsupport {
namespace {

const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kLoginPath = QStringLiteral("/org/freedesktop/login1");
const QString kNetwork = QStringLiteral("org.freedesktop.NetworkManager");
const QString kNetworkPath = QStringLiteral("/org/freedesktop/NetworkManager");

} // namespace

SystemBusMock::SystemBusMock() : m_bus(QDBusConnection::systemBus())
{
}

SystemBusMock::~SystemBusMock()
{
    // Mocks are killed rather than asked to end, with up to five seconds' wait each.
    for (auto &mock : m_mocks) {
        mock->kill();
        mock->waitForFinished(5000);
    }
}

bool SystemBusMock::onPrivateBus()
{
    return qgetenv("POMKU_PRIVATE_SYSTEM_BUS") == "1";
}

bool SystemBusMock::start()
{
    if (!onPrivateBus() || !m_bus.isConnected()) {
        m_error = QStringLiteral("no private system bus");
        return false;
    }
    for (const char *tmpl : {"logind", "networkmanager"}) {
        auto mock = std::make_unique<QProcess>();
        mock->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mock->start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                     QStringLiteral("--template"), QString::fromLatin1(tmpl)});
        m_mocks.push_back(std::move(mock));
    }
    // The event loop keeps running while the bus daemon is polled for both names; a mock that
    // fails to start shows only as this timeout.
    if (!pumpUntil([&] {
            return m_bus.interface()->isServiceRegistered(kLogin)
                && m_bus.interface()->isServiceRegistered(kNetwork);
        }, 20000)) {
        m_error = QStringLiteral("dbusmock did not come up");
        return false;
    }
    return true;
}

bool SystemBusMock::call(const QString &service, const QString &path, const QString &method, const QVariantList &args)
{
    QDBusMessage m = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Mock"), method);
    m.setArguments(args);
    // Blocks for up to ten seconds; an error reply or a timeout gives false.
    const QDBusMessage reply = m_bus.call(m, QDBus::Block, 10000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool SystemBusMock::prepareForSleep(bool going)
{
    // EmitSignal takes interface, signal name, D-Bus signature and arguments; the signature "b"
    // sends going as a boolean.
    return call(kLogin, kLoginPath, QStringLiteral("EmitSignal"),
                {QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                 QStringLiteral("b"), QVariantList{QVariant(going)}});
}

bool SystemBusMock::networkState(uint state)
{
    // The first call changes the mock's state. The second emits PropertiesChanged with signature
    // sa{sv}as: the interface, a map holding the new State, and an empty invalidated list. Both
    // must succeed.
    return call(kNetwork, kNetworkPath, QStringLiteral("SetGlobalConnectionState"), {QVariant(state)})
        && call(kNetwork, kNetworkPath, QStringLiteral("EmitSignal"),
                {QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                 QStringLiteral("sa{sv}as"),
                 QVariantList{kNetwork, QVariantMap{{QStringLiteral("State"), QVariant(state)}}, QStringList()}});
}

} // namespace testsupport
