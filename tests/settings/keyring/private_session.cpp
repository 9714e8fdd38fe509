/*
 * Gives the keyring tests a D-Bus session of their own: startBus writes a bus configuration into a
 * temporary folder, runs dbus-daemon on it and puts its address into DBUS_SESSION_BUS_ADDRESS, so
 * this process's session bus and every process started afterwards use it. startKeyring must follow
 * startBus, because gnome-keyring-daemon takes its environment from this process, then unlocks its
 * login keyring with the password fed on standard input. lockDefaultCollection and
 * unlockDefaultCollection change the keyring's state through calls on that bus. The destructor
 * ends the keyring, then whatever the bus started, then the bus.
 */
#include "private_session.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <csignal>
#include <sys/types.h>

// The Secret Service's secret: (session, parameters, value, content type).
struct ServiceSecret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};
Q_DECLARE_METATYPE(ServiceSecret)

QDBusArgument &operator<<(QDBusArgument &out, const ServiceSecret &secret)
{
    // Written as one D-Bus struct of object path, two byte arrays and a string, in field order;
    // the reader below must keep the same order.
    out.beginStructure();
    out << secret.session << secret.parameters << secret.value << secret.contentType;
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, ServiceSecret &secret)
{
    in.beginStructure();
    in >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    in.endStructure();
    return in;
}

namespace keyringtest {
namespace {

const char kBusConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  %2
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Scans /proc for the processes whose parent id is parent.
QList<pid_t> childrenOf(qint64 parent)
{
    QList<pid_t> children;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const pid_t pid = pid_t(entry.toInt(&numeric));
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The command name in parentheses may hold spaces, so fields start two characters after
        // the last ")". For "123 (a b) S 45 ..." the rest is "S 45 ...": fields[0] is the state,
        // fields[1] the parent id 45.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == parent)
            children.append(pid);
    }
    return children;
}

// The services the bus started on demand (the prompter, under its babysitter) are its
// descendants: ended by their ids, the deepest first, so each parent is still there to reap.
void endDescendantsOf(qint64 parent)
{
    // A non-positive id means no running process, so there is nothing to end.
    if (parent <= 0)
        return;
    const QList<pid_t> children = childrenOf(parent);
    for (const pid_t child : children) {
        endDescendantsOf(child);
        ::kill(child, SIGKILL);
    }
    // Waits up to 2 s for the killed children to be reaped before the caller goes on to end the
    // parent.
    const QDeadlineTimer deadline(2000);
    while (!childrenOf(parent).isEmpty() && !deadline.hasExpired())
        QThread::msleep(20);
}

void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // kill() sends SIGKILL; waiting up to 3 s lets QProcess reap the child.
    process.kill();
    process.waitForFinished(3000);
}

} // namespace

PrivateSession::~PrivateSession()
{
    // The bus's descendants are ended while the bus still runs, since processId() gives 0 once it
    // has stopped.
    endProcess(m_keyring);
    endDescendantsOf(m_bus.processId());
    endProcess(m_bus);
}

bool PrivateSession::startBus(bool withServiceFiles, bool display)
{
    // Without the temporary folder none of the paths below exist.
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // "home/.local/share" is created for the keyring daemon's XDG_DATA_HOME.
    for (const char *sub : {"bus", "home", "home/.local/share", "run"}) {
        QDir().mkpath(m_dir.filePath(QString::fromLatin1(sub)));
    }
    // Owner-only permissions, as an XDG_RUNTIME_DIR must have.
    QFile::setPermissions(m_dir.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    // write() returns -1 on failure, which the < 0 test catches.
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QString::fromLatin1(kBusConfig)
                          .arg(m_dir.filePath(QStringLiteral("bus")),
                               withServiceFiles ? QStringLiteral("<standard_session_servicedirs/>") : QString())
                          .toUtf8())
            < 0) {
        m_error = QStringLiteral("cannot write the bus configuration");
        return false;
    }
    file.close();
    // What the bus starts on demand (the keyring's prompter) runs with this: our HOME, English
    // texts, and no accessibility bus of its own to outlive the test.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("C"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Without a display the prompter cannot show a window, so a locked keyring's prompt is
    // refused.
    if (!display) {
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    m_bus.setProcessEnvironment(env);
    m_bus.setProgram(QStringLiteral("dbus-daemon"));
    // --nofork keeps the daemon as m_bus's own process; --print-address=1 writes the address to
    // standard output as one line.
    m_bus.setArguments({QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
    m_bus.start();
    if (!m_bus.waitForStarted(5000)) {
        m_error = QStringLiteral("dbus-daemon does not start (scripts/setup-deps installs dbus)");
        return false;
    }
    const QDeadlineTimer deadline(10000);
    // Waits up to 10 s for the whole address line.
    while (!m_bus.canReadLine() && !deadline.hasExpired())
        m_bus.waitForReadyRead(200);
    const QByteArray address = m_bus.readLine().trimmed();
    // An empty line means the bus printed no address in time; its standard error goes into the
    // message.
    if (address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon gave no address: ") + QString::fromUtf8(m_bus.readAllStandardError());
        return false;
    }
    // Set before anything in this process asks for the session bus, so
    // QDBusConnection::sessionBus() and later child processes reach the private bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    return true;
}

bool PrivateSession::startKeyring(const QByteArray &password)
{
    // The environment is read now, so it already holds the address that startBus set.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("home/.local/share")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
    m_keyring.setProcessEnvironment(env);
    m_keyring.setProgram(QStringLiteral("gnome-keyring-daemon"));
    // --unlock makes the daemon read the login keyring's password from standard input; only the
    // secrets component runs.
    m_keyring.setArguments({QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                            QStringLiteral("--components=secrets")});
    m_keyring.start();
    if (!m_keyring.waitForStarted(5000)) {
        m_error = QStringLiteral("gnome-keyring-daemon does not start (scripts/setup-deps installs gnome-keyring)");
        return false;
    }
    m_keyring.write(password);
    m_keyring.waitForBytesWritten(5000);
    // Closing standard input marks the end of the password.
    m_keyring.closeWriteChannel();
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDeadlineTimer deadline(15000);
    // Ready once the daemon owns org.freedesktop.secrets; checked every 50 ms for up to 15 s.
    while (!deadline.hasExpired()) {
        if (bus.isConnected() && bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")))
            return true;
        QThread::msleep(50);
    }
    m_error = QStringLiteral("gnome-keyring-daemon did not take the Secret Service name: ")
        + QString::fromUtf8(m_keyring.readAllStandardError());
    return false;
}

QString PrivateSession::busLog()
{
    // Each read drains standard error, so the output is kept in m_busLog and every call returns
    // all of it so far.
    m_busLog += m_bus.readAllStandardError();
    return QString::fromUtf8(m_busLog);
}

bool lockDefaultCollection()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
    // Locks the collection behind the "default" alias.
    call << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath("/org/freedesktop/secrets/aliases/default")});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    // Any normal reply counts as locked; an error reply or the 5 s timeout gives false.
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace keyringtest

namespace keyringtest {

bool unlockDefaultCollection(const QByteArray &password)
{
    // gnome-keyring's own unlock without a prompt, as its login integration does it.
    const QString service = QStringLiteral("org.freedesktop.secrets");
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage open = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/secrets"),
                                                       QStringLiteral("org.freedesktop.Secret.Service"),
                                                       QStringLiteral("OpenSession"));
    // The "plain" algorithm takes an empty input and needs no parameters in the secret.
    open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
    const QDBusMessage opened = bus.call(open, QDBus::Block, 5000);
    // A good reply has two arguments, the algorithm output and the session path; the path at index
    // 1 goes into the secret.
    if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() != 2)
        return false;
    // Registered before the secret is marshalled below, so the call can carry ServiceSecret as a
    // D-Bus struct.
    qDBusRegisterMetaType<ServiceSecret>();
    const ServiceSecret master{qvariant_cast<QDBusObjectPath>(opened.arguments().at(1)), {}, password,
                               QStringLiteral("text/plain")};
    QDBusMessage unlock = QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"), QStringLiteral("UnlockWithMasterPassword"));
    // Targets the "login" collection directly with the given password as its master password.
    unlock << QVariant::fromValue(QDBusObjectPath("/org/freedesktop/secrets/collection/login")) << QVariant::fromValue(master);
    // True only on a normal reply within 5 s.
    return bus.call(unlock, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

} // namespace keyringtest
