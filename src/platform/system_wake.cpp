#include "platform/system_wake.h"

namespace platform {

SystemWake::SystemWake(QObject *parent) : QObject(parent)
{
}

bool SystemWake::watchSleep(const QDBusConnection &bus)
{
    if (!bus.isConnected())
        return false;
    QDBusConnection connection = bus;
    return connection.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                              QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                              this, SLOT(onPrepareForSleep(bool)));
}

bool SystemWake::watchNetwork()
{
    // NetworkManager only: it knows a LAN without a way out is still a network. Qt's other
    // backend (GLib's monitor) calls a machine without a default route disconnected, and a
    // checker of mail servers on the LAN would then wait for ever.
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByName(QStringLiteral("networkmanager")))
        return false;
    if (QNetworkInformation::instance()->backendName() != QStringLiteral("networkmanager"))
        return false;
    QNetworkInformation *info = QNetworkInformation::instance();
    connect(info, &QNetworkInformation::reachabilityChanged, this, &SystemWake::reachabilityChanged);
    reachabilityChanged(info->reachability());
    return true;
}

void SystemWake::onPrepareForSleep(bool goingToSleep)
{
    sleepAnnounced(goingToSleep);
}

void SystemWake::sleepAnnounced(bool goingToSleep)
{
    if (goingToSleep) {
        m_asleep = true;
        return;
    }
    m_asleep = false;
    // Connections made before the suspend may be dead without knowing it: check at once,
    // or as soon as the network is back.
    if (!m_offline)
        Q_EMIT wake();
}

void SystemWake::reachabilityChanged(QNetworkInformation::Reachability reachability)
{
    // Only "no network at all" waits: a mail server on the LAN is reached with Local or Site
    // reachability, and Unknown says nothing.
    const bool offline = reachability == QNetworkInformation::Reachability::Disconnected;
    if (offline == m_offline)
        return;
    m_offline = offline;
    Q_EMIT offlineChanged(offline);
    if (!offline && !m_asleep)
        Q_EMIT wake();
}

} // namespace platform
