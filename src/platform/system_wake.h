#pragma once
// Tells the checker when the machine is awake again: after a resume from suspend (logind's
// PrepareForSleep(false) on the system bus) and when the network comes back (Qt's network
// information, NetworkManager backend). While there is no network it says so, so checks can
// wait quietly instead of failing again and again.

#include <QDBusConnection>
#include <QNetworkInformation>
#include <QObject>

namespace platform {

class SystemWake : public QObject {
    Q_OBJECT
public:
    explicit SystemWake(QObject *parent = nullptr);

    // Listens to logind's PrepareForSleep on `bus` (the system bus in the program); false
    // when the bus cannot be reached.
    bool watchSleep(const QDBusConnection &bus = QDBusConnection::systemBus());
    // Follows reachability through NetworkManager (Qt's network information); false without
    // it: the checker then never waits for the network.
    bool watchNetwork();

    bool isOffline() const { return m_offline; }

    // What the watchers report; public so the checker can be told by other means too.
    void sleepAnnounced(bool goingToSleep);
    void reachabilityChanged(QNetworkInformation::Reachability reachability);

Q_SIGNALS:
    // Check every account now (and renew push connections).
    void wake();
    // The network went away (true) or came back (false).
    void offlineChanged(bool offline);

private Q_SLOTS:
    void onPrepareForSleep(bool goingToSleep);

private:
    bool m_offline = false;
    bool m_asleep = false;
};

} // namespace platform
