/*
 * Runs a throw-away Dovecot as a child of the test. The setters only record options; start() turns
 * them into a users file and a dovecot.conf under the temporary folder, launches the master, and
 * polls until POP3 answers, and IMAP too when enabled. Ports are found by binding port 0 and
 * releasing it, so start() rebuilds the configuration and tries again, up to five times, when
 * Dovecot fails. Messages reach a mailbox as files written straight into new/, through a doveadm
 * import for sdbox, or through dovecot-lda. stop() kills the master and its direct children by
 * pid, and the destructor calls it.
 */
#include "dovecot_server.h"

#include "blocking_imap_client.h"
#include "blocking_pop3_client.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {
namespace {

const char *const kDovecot = "/usr/sbin/dovecot";

// Binds a loopback socket to port 0 so the kernel picks a free port, reads that port back, and
// closes the socket. The port is therefore only known to be free at that moment, which is why
// start() retries. Returns 0 when bind or getsockname fails.
quint16 freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    quint16 port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

// True only when the file opened and every byte was written; a short write counts as failure.
bool writeFile(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Dovecot's mail process runs as the user: a file it cannot read makes the mailbox look empty,
// so a failure is said where the test's output shows it.
void giveTo(const QString &path, uid_t uid, gid_t gid)
{
    if (::chown(QFile::encodeName(path).constData(), uid, gid) != 0)
        qWarning("chown %s: %s", qPrintable(path), strerror(errno));
}

// Hands root and everything under it, hidden entries included, to uid and gid. Real directories
// are entered by recursion; a symlink to a directory is chowned as a single entry and not
// descended into.
void chownTree(const QString &root, uid_t uid, gid_t gid)
{
    giveTo(root, uid, gid);
    QDir dir(root);
    for (const QFileInfo &info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (info.isDir() && !info.isSymLink())
            chownTree(info.filePath(), uid, gid);
        else
            giveTo(info.filePath(), uid, gid);
    }
}

// Alive and not a zombie (a container's init may never reap the killed processes).
bool running(pid_t pid)
{
    // /proc/<pid>/stat reads "pid (comm) state ..."; when the file cannot be opened the process is
    // gone and counts as not running.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces or ')', so the last ')' is used. In "42 (dovecot) Z 1 ..."
    // the state letter sits two bytes after it; Z (zombie) or X (dead) count as not running.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.size() > close + 2 && line[close + 2] != 'Z' && line[close + 2] != 'X';
}

} // namespace

// Mode 0755 opens the folder to reading and searching by the dovecot user, whatever mode it was
// created with.
DovecotServer::DovecotServer()
{
    // Dovecot's own processes run as the dovecot user and must reach the folder.
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
}

// Kills a running server; stop() returns at once when no pid was recorded.
DovecotServer::~DovecotServer()
{
    stop();
}

void DovecotServer::addUser(const QByteArray &name, const QByteArray &password)
{
    // One passwd-file line: the name, the {PLAIN} scheme with the password, and empty fields for
    // the rest. The file itself is written only in start(), so a user added after that is not
    // seen.
    m_users.append(name + ":{PLAIN}" + password + "::::::\n");
    // A maildir needs new, cur and tmp. start() later hands these folders to the dovecot user.
    QDir().mkpath(path(QStringLiteral("mail/") + QString::fromLatin1(name) + QStringLiteral("/new")));
    QDir().mkpath(path(QStringLiteral("mail/") + QString::fromLatin1(name) + QStringLiteral("/cur")));
    QDir().mkpath(path(QStringLiteral("mail/") + QString::fromLatin1(name) + QStringLiteral("/tmp")));
    QDir().mkpath(path(QStringLiteral("home/") + QString::fromLatin1(name)));
}

void DovecotServer::requireTls(const QString &certFile, const QString &keyFile, bool required)
{
    // Only recorded here; start() reads them when it builds the configuration, and an empty
    // certFile means no TLS at all.
    m_certFile = certFile;
    m_keyFile = keyFile;
    m_tlsRequired = required;
}

void DovecotServer::enableImap()
{
    m_imap = true;
}

QStringList DovecotServer::messageFiles(const QByteArray &user, const QString &folder) const
{
    // Folders other than INBOX are dot-directories beside new and cur: folder "Trash" of user "u"
    // is mail/u/.Trash.
    QString box = path(QStringLiteral("mail/") + QString::fromLatin1(user));
    if (!folder.isEmpty())
        box += QStringLiteral("/.") + folder;
    QStringList files;
    for (const char *sub : {"new", "cur"})
        files += QDir(box + QLatin1Char('/') + QLatin1String(sub)).entryList(QDir::Files);
    // Sorted as text. deliver() names begin with ten-digit numbers, so this order follows delivery
    // order.
    files.sort();
    return files;
}

// Blocks up to 60 s. A timeout or a crash gives -1, otherwise the tool's exit code. Standard
// output comes before standard error in output.
int DovecotServer::doveadm(const QStringList &arguments, QByteArray *output) const
{
    QProcess proc;
    proc.start(QStringLiteral("/usr/bin/doveadm"),
               QStringList{QStringLiteral("-c"), path(QStringLiteral("dovecot.conf"))} + arguments);
    if (!proc.waitForFinished(60000))
        return -1;
    if (output)
        *output = proc.readAllStandardOutput() + proc.readAllStandardError();
    return proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
}

bool DovecotServer::deliverByAgent(const QByteArray &user, const QByteArray &rawMessage) const
{
    QProcess proc;
    proc.start(QStringLiteral("/usr/lib/dovecot/dovecot-lda"),
               {QStringLiteral("-c"), path(QStringLiteral("dovecot.conf")), QStringLiteral("-d"), QString::fromLatin1(user)});
    // The message goes in on stdin, and closing the write channel is the end of input the agent
    // waits for. Success needs a normal exit with code 0 within 10 s.
    if (!proc.waitForStarted(10000))
        return false;
    proc.write(rawMessage);
    proc.closeWriteChannel();
    return proc.waitForFinished(10000) && proc.exitStatus() == QProcess::NormalExit && proc.exitCode() == 0;
}

bool DovecotServer::imapAnswers() const
{
    // Without IMAP there is nothing more to wait for, so start() relies on the POP3 probe alone.
    if (!m_imap)
        return true;
    BlockingImapClient probe;
    // A successful connect is enough; LOGOUT only ends the probe's session.
    if (!probe.connectTo(m_imapPort))
        return false;
    probe.command("LOGOUT");
    return true;
}

QStringList DovecotServer::loginMethods(const QByteArray &service, const QByteArray &user, int atLeast) const
{
    // Captures the mechanism of each login line for that service and user. For example,
    // "pop3-login: Info: Login: user=<u>, method=PLAIN" gives PLAIN.
    const QRegularExpression login(QStringLiteral("%1-login: Info: Login: user=<%2>, method=([A-Z0-9-]+)")
                                       .arg(QString::fromLatin1(service), QString::fromLatin1(user)));
    QStringList methods;
    // The login process writes its line a moment after the login; under the sanitizers and
    // a loaded machine that moment is long.
    for (int i = 0; i < 250; ++i) {
        // The whole log is read and matched again each round, so the list is rebuilt rather than
        // added to. After 250 rounds of 20 ms, about 5 s, the list is returned even if it is
        // shorter than atLeast.
        methods.clear();
        auto it = login.globalMatch(logText());
        while (it.hasNext())
            methods.append(it.next().captured(1));
        if (methods.size() >= atLeast)
            break;
        QThread::msleep(20);
    }
    return methods;
}

QString DovecotServer::logText() const
{
    // An empty string while the log does not exist yet.
    QFile f(path(QStringLiteral("dovecot.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void DovecotServer::deliver(const QByteArray &user, const QList<QByteArray> &rawMessages)
{
    // Without a dovecot user, the written files keep the caller's owner.
    const passwd *pw = ::getpwnam("dovecot");
    // A dbox takes its messages through doveadm, from a maildir written the same way.
    const QString maildir = path((m_dbox ? QStringLiteral("staging/") : QStringLiteral("mail/")) + QString::fromLatin1(user));
    const QString box = maildir + QStringLiteral("/new/");
    // The staging maildir is made fresh on each call, because the import below deletes it
    // afterwards.
    if (m_dbox) {
        for (const char *sub : {"/new", "/cur", "/tmp"})
            QDir().mkpath(maildir + QLatin1String(sub));
        if (pw)
            chownTree(path(QStringLiteral("staging")), pw->pw_uid, pw->pw_gid);
    }
    for (const QByteArray &message : rawMessages) {
        // m_delivered counts over every user and call, so names never repeat: the first message
        // becomes new/1000000001.M1P1.pomku and the second 1000000002.M2P1.pomku.
        ++m_delivered;
        // The time part of the name orders the messages: Dovecot numbers new mail by it.
        const QString name = box + QString::number(1000000000 + m_delivered) + QStringLiteral(".M")
            + QString::number(m_delivered) + QStringLiteral("P1.pomku");
        writeFile(name, message);
        if (pw)
            giveTo(name, pw->pw_uid, pw->pw_gid);
    }
    if (m_dbox) {
        QByteArray output;
        // Imports every message of the staging maildir for this user, with an empty destination
        // parent and the search query "all". A failure only produces a warning.
        if (doveadm({QStringLiteral("import"), QStringLiteral("-u"), QString::fromLatin1(user),
                     QStringLiteral("maildir:") + maildir, QString(), QStringLiteral("all")},
                    &output) != 0)
            qWarning("doveadm import failed: %s", output.constData());
        // Removed so the next deliver() does not import the same messages again.
        QDir(maildir).removeRecursively();
    }
}

bool DovecotServer::start()
{
    // Each failed precondition leaves its reason in error() and starts nothing.
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    if (::geteuid() != 0) {
        m_error = QStringLiteral("the Dovecot fixture needs root");
        return false;
    }
    if (!QFile::exists(QString::fromLatin1(kDovecot))) {
        m_error = QStringLiteral("/usr/sbin/dovecot is missing (scripts/setup-deps installs it)");
        return false;
    }
    const passwd *pw = ::getpwnam("dovecot");
    if (!pw) {
        m_error = QStringLiteral("no dovecot user");
        return false;
    }
    const QString d = m_dir.path();
    QDir().mkpath(path(QStringLiteral("run")));
    QDir().mkpath(path(QStringLiteral("state")));
    QDir().mkpath(path(QStringLiteral("mail")));
    QDir().mkpath(path(QStringLiteral("home")));
    // The users file and the mailbox trees do not depend on the ports, so they are written once,
    // before the attempts.
    writeFile(path(QStringLiteral("users")), m_users.join());
    // Mail and home go to the dovecot user, because the static userdb below gives every user that
    // uid and gid.
    chownTree(path(QStringLiteral("mail")), pw->pw_uid, pw->pw_gid);
    chownTree(path(QStringLiteral("home")), pw->pw_uid, pw->pw_gid);

    // A port another process takes between our probe and Dovecot's bind: try a few.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Each attempt picks new ports. m_tlsPort is reset so that, without a certificate, the
        // POP3S listener keeps port 0 and the IMAP port checks below do not avoid a stale value.
        m_port = freeLoopbackPort();
        m_tlsPort = 0;
        QString tls = QStringLiteral("ssl = no\n");
        QString tlsListener = QStringLiteral("    port = 0\n");
        if (!m_certFile.isEmpty()) {
            // These do-while loops only keep this server's own ports apart from each other; a
            // clash with another process is left to the retry.
            do
                m_tlsPort = freeLoopbackPort();
            while (m_tlsPort == m_port);
            tls = QStringLiteral("ssl = %1\nssl_cert = <%2\nssl_key = <%3\n")
                      .arg(m_tlsRequired ? QStringLiteral("required") : QStringLiteral("yes"), m_certFile, m_keyFile);
            tlsListener = QStringLiteral("    address = 127.0.0.1\n    port = %1\n").arg(m_tlsPort);
        }
        QString imap;
        if (m_imap) {
            do
                m_imapPort = freeLoopbackPort();
            while (m_imapPort == m_port || m_imapPort == m_tlsPort);
            QString imaps = QStringLiteral("    port = 0\n");
            if (!m_certFile.isEmpty()) {
                do
                    m_imapsPort = freeLoopbackPort();
                while (m_imapsPort == m_port || m_imapsPort == m_tlsPort || m_imapsPort == m_imapPort);
                imaps = QStringLiteral("    address = 127.0.0.1\n    port = %1\n").arg(m_imapsPort);
            }
            // Filled by its own arg() calls and appended after the main template is formatted, so
            // none of its text is scanned for the main placeholders.
            imap = QStringLiteral(
                "namespace inbox {\n  inbox = yes\n  separator = /\n"
                "  mailbox Junk {\n    special_use = \\Junk\n    auto = create\n  }\n"
                "  mailbox Trash {\n    special_use = \\Trash\n    auto = create\n  }\n}\n"
                // New mail is seen at once while idling, not at a 30 s poll.
                "mailbox_idle_check_interval = 1 secs\n"
                "service imap-login {\n"
                "  inet_listener imap {\n    address = 127.0.0.1\n    port = %1\n  }\n"
                "  inet_listener imaps {\n%2  }\n"
                "}\n").arg(m_imapPort).arg(imaps);
        }
        // %1 is the folder and replaces every occurrence; %2 is the POP3 port. The six-string
        // arg() then fills the lowest remaining numbers, %3 to %8: TLS settings, POP3S listener,
        // auth settings, " imap" in protocols, service_count and the storage driver.
        const QString conf = QStringLiteral(
            "base_dir = %1/run\n"
            "state_dir = %1/state\n"
            "log_path = %1/dovecot.log\n"
            "protocols = pop3%6\n"
            "listen = 127.0.0.1\n"
            "%3"
            "disable_plaintext_auth = no\n"
            // No waiting after a wrong password, and (anvil below) no penalty for the next
            // login from loopback: the tests fail logins on purpose.
            "auth_failure_delay = 0\n"
            "first_valid_uid = 1\n"
            "default_internal_user = dovecot\n"
            "default_internal_group = dovecot\n"
            "default_login_user = dovenull\n"
            "mail_location = %8:%1/mail/%u\n"
            "%5"
            "passdb {\n  driver = passwd-file\n  args = scheme=PLAIN username_format=%u %1/users\n}\n"
            "userdb {\n  driver = static\n  args = uid=dovecot gid=dovecot home=%1/home/%u\n}\n"
            // Processes kept and reused (service_count 0) unless each session is to get new
            // ones (1), as on a server set up for users.
            "service pop3 {\n  service_count = %7\n  process_min_avail = 1\n}\n"
            "service pop3-login {\n"
            "  service_count = %7\n  process_min_avail = 1\n"
            "  inet_listener pop3 {\n    address = 127.0.0.1\n    port = %2\n  }\n"
            "  inet_listener pop3s {\n%4  }\n"
            "}\n"
            "service anvil {\n  unix_listener anvil-auth-penalty {\n    mode = 0\n  }\n}\n")
                                 .arg(d).arg(m_port)
                                 .arg(tls, tlsListener,
                                      authSettings()
                                          + (m_onlyDovecotWrites ? QStringLiteral("maildir_very_dirty_syncs = yes\n")
                                                                 : QString()),
                                      m_imap ? QStringLiteral(" imap") : QString(),
                                      QString::number(m_reuseProcesses ? 0 : 1),
                                      m_dbox ? QStringLiteral("sdbox") : QStringLiteral("maildir"))
            + imap;
        // Rewritten on each attempt with that attempt's ports; doveadm and dovecot-lda read the
        // same file later.
        writeFile(path(QStringLiteral("dovecot.conf")), conf.toUtf8());
        QProcess proc;
        // The dovecot command returns once its master runs in the background, so a non-zero exit
        // means the start failed. Its stderr is kept as the error, and the next attempt runs with
        // new ports.
        proc.start(QString::fromLatin1(kDovecot), {QStringLiteral("-c"), path(QStringLiteral("dovecot.conf"))});
        proc.waitForFinished(10000);
        if (proc.exitCode() != 0) {
            m_error = QString::fromUtf8(proc.readAllStandardError());
            continue;
        }
        QFile pidFile(path(QStringLiteral("run/master.pid")));
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            // The pid file is read until it yields a number. toLongLong gives 0 for an empty or
            // partly written file, and the read is then tried again.
            if (m_pid == 0 && pidFile.open(QIODevice::ReadOnly)) {
                m_pid = pidFile.readAll().trimmed().toLongLong();
                pidFile.close();
            }
            BlockingPop3Client probe;
            // Ready only when the pid is known and POP3 accepts a connection, and then IMAP too
            // when it is enabled. QUIT closes the probe's session.
            if (m_pid != 0 && probe.connectTo(m_port)) {
                probe.command("QUIT");
                if (imapAnswers())
                    return true;
            }
            QThread::msleep(20);
        }
        // After 10 s the log goes into the error, and stop() kills whatever did start before the
        // next attempt launches another master.
        m_error = QStringLiteral("Dovecot did not answer on port %1: %2").arg(m_port).arg(logText());
        stop();
    }
    // Reached after five failed attempts, with the last attempt's error in error().
    return false;
}

QString DovecotServer::authSettings() const
{
    QString text;
    // Left out when unset, so Dovecot's own default applies.
    if (!m_authMechanisms.isEmpty())
        text += QStringLiteral("auth_mechanisms = %1\n").arg(QString::fromLatin1(m_authMechanisms));
    if (!m_introspectionUrl.isEmpty()) {
        const QString oauth = path(QStringLiteral("oauth2.conf.ext"));
        // Building the text also writes the oauth2 passdb settings to a file in the folder, which
        // the args line below names.
        writeFile(oauth, QStringLiteral("introspection_mode = post\n"
                                        "introspection_url = %1\n"
                                        "force_introspection = yes\n"
                                        "username_attribute = username\n"
                                        "active_attribute = active\n"
                                        "active_value = true\n"
                                        "timeout_msecs = 5000\n")
                             .arg(m_introspectionUrl)
                             .toUtf8());
        // Only the token mechanisms reach it; the passwords stay with the users file.
        text += QStringLiteral("passdb {\n  driver = oauth2\n  mechanisms = xoauth2 oauthbearer\n  args = %1\n}\n").arg(oauth);
    }
    return text;
}

void DovecotServer::stop()
{
    // No pid means nothing was started or it was already stopped. m_pid is cleared at the end, so
    // a second call, such as the one from the destructor, returns here.
    if (m_pid <= 0)
        return;
    // A polite SIGTERM can keep the test waiting seconds for Dovecot's helpers; nothing of
    // this throw-away server needs to be saved, so its processes are killed outright.
    QList<pid_t> pids = {pid_t(m_pid)};
    const QDir proc(QStringLiteral("/proc"));
    // Collects every process whose parent is the master; only direct children are found, not their
    // own children.
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const pid_t pid = pid_t(entry.toInt(&numeric));
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (comm) state ppid ...": the name may hold spaces, so read after the last ')'.
        const QByteArray line = stat.readAll();
        // After ") " the fields are state, ppid, and so on, so fields[1] is the parent pid.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == m_pid)
            pids.append(pid);
    }
    for (pid_t pid : pids)
        ::kill(pid, SIGKILL);
    // A single 5 s deadline covers all pids, so the whole wait is bounded. A zombie counts as
    // gone, as running() checks.
    const QDeadlineTimer deadline(5000);
    for (pid_t pid : pids)
        while (!deadline.hasExpired() && running(pid))
            QThread::msleep(5);
    m_pid = 0;
}

} // namespace testsupport
