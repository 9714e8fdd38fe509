// The demo as a newcomer runs it: scripts/demo as an ordinary user (the tests run as root in
// CI, so the demo runs as "nobody" there) on the shared X display. Its own Dovecot, running
// as that user, serves the sample mail; pomku checks at start, the list's caption reports the
// new mail, the mascot's shaped window is on the screen, more mail arrives. Ending pomku ends
// the demo and leaves no Dovecot behind.

#include "x_desktop.h"
#include "x_probe.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct ProcessInfo {
    pid_t pid;
    uid_t uid;
    QString comm;
    QString exe;
};

QList<ProcessInfo> processes()
{
    QList<ProcessInfo> list;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const pid_t pid = pid_t(entry.toInt(&numeric));
        if (!numeric)
            continue;
        struct stat info {};
        const QString dir = QStringLiteral("/proc/") + entry;
        if (::stat(QFile::encodeName(dir).constData(), &info) != 0)
            continue;
        QFile stat(dir + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0 || line.size() < close + 3 || line[close + 2] == 'Z')
            continue; // gone, or a zombie nobody reaped
        list.append({pid, info.st_uid, QString::fromUtf8(line.mid(line.indexOf('(') + 1, close - line.indexOf('(') - 1)),
                     QFileInfo(dir + QStringLiteral("/exe")).symLinkTarget()});
    }
    return list;
}

QList<ProcessInfo> dovecotProcessesOf(uid_t uid)
{
    QList<ProcessInfo> found;
    for (const ProcessInfo &p : processes())
        if (p.uid == uid && (p.exe == QLatin1String("/usr/sbin/dovecot") || p.exe.startsWith(QLatin1String("/usr/lib/dovecot/"))))
            found.append(p);
    return found;
}

bool copyExecutable(const QString &from, const QString &to)
{
    return QFile::copy(from, to)
        && QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                         | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                         | QFileDevice::ExeOther);
}

void screenshot(const QString &name)
{
    const QString dir = qEnvironmentVariable("POMKU_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"), dir + u'/' + name + QStringLiteral(".png")});
}

TEST(DemoTest, RunsAsAnOrdinaryUserShowsNewMailAndEndsWithPomku)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X display";
    XProbe probe;
    ASSERT_TRUE(probe.connected());

    // Everything the demo user runs or reads lies in a folder of its own (the build folder
    // may be closed to others).
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    ::chmod(QFile::encodeName(work.path()).constData(), 0755);
    const QString bin = work.path() + QStringLiteral("/bin");
    QDir().mkpath(bin);
    const QString source = qEnvironmentVariable("POMKU_SOURCE_DIR");
    const QString built = qEnvironmentVariable("POMKU_BINARY_DIR") + QStringLiteral("/app/");
    ASSERT_TRUE(copyExecutable(built + QStringLiteral("pomku"), bin + QStringLiteral("/pomku")));
    ASSERT_TRUE(copyExecutable(built + QStringLiteral("pomkuopt"), bin + QStringLiteral("/pomkuopt")));
    ASSERT_TRUE(copyExecutable(source + QStringLiteral("/scripts/demo"), bin + QStringLiteral("/demo")));
    ASSERT_TRUE(copyExecutable(source + QStringLiteral("/scripts/demo-mail"), bin + QStringLiteral("/demo-mail")));
    const QString home = work.path() + QStringLiteral("/home");
    const QString tmp = work.path() + QStringLiteral("/tmp");
    QDir().mkpath(home);
    QDir().mkpath(tmp);

    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    QString xauthority = qEnvironmentVariable("XAUTHORITY");
    QStringList command;
    if (uid == 0) {
        const passwd *nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr) << "no user nobody to run the demo as";
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        for (const QString &dir : {home, tmp})
            ASSERT_EQ(::chown(QFile::encodeName(dir).constData(), uid, gid), 0);
        // The display's cookie, readable by the demo user.
        if (!xauthority.isEmpty()) {
            const QString copy = work.path() + QStringLiteral("/xauthority");
            ASSERT_TRUE(QFile::copy(xauthority, copy));
            ASSERT_EQ(::chown(QFile::encodeName(copy).constData(), uid, gid), 0);
            xauthority = copy;
        }
        command << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(uid)
                << QStringLiteral("--regid=%1").arg(gid) << QStringLiteral("--clear-groups");
    }
    ASSERT_TRUE(dovecotProcessesOf(uid).isEmpty()) << "a Dovecot of the demo user runs already";
    command << QStringLiteral("env") << QStringLiteral("-i") << QStringLiteral("PATH=/usr/bin:/bin:/usr/sbin:/sbin")
            << QStringLiteral("HOME=") + home << QStringLiteral("TMPDIR=") + tmp
            << QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY") << QStringLiteral("LANG=C.UTF-8")
            << QStringLiteral("POMKU_BIN=") + bin << QStringLiteral("POMKU_DEMO_FIRST=10")
            << QStringLiteral("POMKU_DEMO_INTERVAL=2");
    if (!xauthority.isEmpty())
        command << QStringLiteral("XAUTHORITY=") + xauthority;
    command << QStringLiteral("bash") << bin + QStringLiteral("/demo");

    QProcess demo;
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(command.takeFirst(), command);
    ASSERT_TRUE(demo.waitForStarted());
    // A test that fails half-way still ends the demo (its own signal path) and its server.
    const auto cleanUp = qScopeGuard([&demo, uid] {
        if (demo.state() != QProcess::NotRunning) {
            ::kill(pid_t(demo.processId()), SIGTERM);
            if (!demo.waitForFinished(20000))
                demo.kill();
        }
        for (const ProcessInfo &p : dovecotProcessesOf(uid))
            ::kill(p.pid, SIGKILL);
    });
    auto output = [&demo] {
        demo.waitForReadyRead(10);
        return demo.readAll().toStdString();
    };

    // The check at start finds the sample mail: the list's caption says how much is new.
    const unsigned long list = xdesktop::waitForWindow(QStringLiteral("通のメールが届いてるぜ"), 90000, false);
    ASSERT_NE(list, 0u) << "no new-mail caption; demo said: " << output();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+通のメールが届いてるぜ!$"))
                    .match(xdesktop::windowName(list))
                    .hasMatch())
        << xdesktop::windowName(list).toStdString();

    // The mascot stands on the screen in a window cut to her outline.
    const unsigned long mascot = xdesktop::waitForWindow(QStringLiteral("^ザポ$"), 20000);
    ASSERT_NE(mascot, 0u);
    const QRect g = probe.geometry(xcb_window_t(mascot));
    const QRegion outline = probe.boundingShape(xcb_window_t(mascot));
    EXPECT_FALSE(outline.isEmpty());
    EXPECT_NE(outline, QRegion(0, 0, g.width(), g.height())) << "shaped, not a rectangle";
    EXPECT_TRUE(probe.isViewable(xcb_window_t(mascot)));

    // Its Dovecot runs as the demo user, and the feeder delivers more mail.
    const QList<ProcessInfo> servers = dovecotProcessesOf(uid);
    EXPECT_FALSE(servers.isEmpty()) << "the demo's Dovecot should run as uid " << uid;
    QString maildir;
    for (const QString &entry : QDir(tmp).entryList({QStringLiteral("pomku-demo.*")}, QDir::Dirs))
        maildir = tmp + u'/' + entry + QStringLiteral("/mail/demo");
    ASSERT_FALSE(maildir.isEmpty());
    auto messages = [&] {
        return QDir(maildir + QStringLiteral("/new")).entryList(QDir::Files).size()
            + QDir(maildir + QStringLiteral("/cur")).entryList(QDir::Files).size();
    };
    const QDeadlineTimer deadline(40000);
    while (messages() < 6 && !deadline.hasExpired())
        QThread::msleep(200);
    EXPECT_GE(messages(), 6) << "4 at the start (the junk one removed) and a new one every 2 s after 10 s";
    screenshot(QStringLiteral("demo"));

    // Ending pomku (a signal runs its shutdown) ends the demo, its Dovecot and its folder.
    pid_t pomku = 0;
    for (const ProcessInfo &p : processes())
        if (p.uid == uid && p.comm == QLatin1String("pomku"))
            pomku = p.pid;
    ASSERT_NE(pomku, 0);
    ASSERT_EQ(::kill(pomku, SIGTERM), 0);
    ASSERT_TRUE(demo.waitForFinished(30000)) << output();
    EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo.exitCode(), 0) << output();
    const QDeadlineTimer gone(5000);
    while (!dovecotProcessesOf(uid).isEmpty() && !gone.hasExpired())
        QThread::msleep(100);
    EXPECT_TRUE(dovecotProcessesOf(uid).isEmpty()) << "Dovecot left behind";
    EXPECT_TRUE(QDir(tmp).entryList({QStringLiteral("pomku-demo.*")}, QDir::Dirs).isEmpty()) << "demo folder left";
    EXPECT_EQ(xdesktop::findWindow(QStringLiteral("^ザポ$")), 0u);
}

} // namespace
