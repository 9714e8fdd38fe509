#pragma once
// A private D-Bus session for the keyring tests, so the user's own keyring is never touched:
// a dbus-daemon of our own (its address put into DBUS_SESSION_BUS_ADDRESS before anything in
// the process opens the session bus), and optionally gnome-keyring-daemon on it with a login
// keyring unlocked by a known password, its files in a temporary HOME. Both are child
// processes, ended by their ids when the test program ends.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace keyringtest {

// The password the tests' login keyring is made with.
inline constexpr char kLoginKeyringPassword[] = "login-keyring-pw";

class PrivateSession {
public:
    PrivateSession() = default;
    ~PrivateSession();
    PrivateSession(const PrivateSession &) = delete;
    PrivateSession &operator=(const PrivateSession &) = delete;

    // withServiceFiles: the bus may start the desktop's services on demand (the keyring's own
    // prompter among them); without, only what runs is there. Without a display what it starts
    // sees none, so the keyring's prompt cannot be shown (as on a session without a desktop).
    bool startBus(bool withServiceFiles, bool display = false);
    // gnome-keyring-daemon with its login keyring created and unlocked by `password`.
    bool startKeyring(const QByteArray &password);
    QString error() const { return m_error; }
    // What the bus daemon said (it names every service it was asked to start).
    QString busLog();

private:
    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_keyring;
    QByteArray m_busLog;
    QString m_error;
};

// The keyring's default collection locked again, as after a screen lock or a log-in without it.
bool lockDefaultCollection();
// And unlocked again with the password it was made with (gnome-keyring's prompt-less way).
bool unlockDefaultCollection(const QByteArray &password);

} // namespace keyringtest
