// The checker's own CPU while it waits for mail, one way of waiting per run:
//
//   bench_idle_cpu idle SECONDS   one IMAP push connection (IdleWatch) idling on Dovecot
//   bench_idle_cpu poll SECONDS   the POP3 engine checking Dovecot every minute (Checktimerval 1)
//
// Each run starts its own Dovecot on loopback (needs root, like the tests), delivers 20
// messages, makes the first check or connection, and then measures the process's own CPU
// time (getrusage: user + system) and wake-ups (context switches) over SECONDS of waiting.
// Dovecot's CPU is not counted. bench/idle_cpu runs both side by side and compares them.

#include "counting_host.h"
#include "dovecot_server.h"
#include "imap/idle_watch.h"
#include "imap/mailbox_rows.h"
#include "mail_builder.h"
#include "platform/dialogs.h"
#include "pop3/check_engine.h"
#include "pump.h"
#include "settings/account.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

struct Usage {
    double cpuSeconds = 0;
    long voluntary = 0;
    long involuntary = 0;
};

Usage usageNow()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {seconds(u.ru_utime) + seconds(u.ru_stime), u.ru_nvcsw, u.ru_nivcsw};
}

settings::Account account(quint16 port, qint16 proto)
{
    settings::Account a = settings::clearadata();
    a.Aname = QStringLiteral("bench");
    a.Hname = QStringLiteral("127.0.0.1");
    a.Portno = qint16(port);
    a.Uname = QStringLiteral("alice");
    a.Passw = QStringLiteral("secret");
    a.Proto = proto;
    return a;
}

// Lets the event loop run for `seconds` and reports what the process spent meanwhile.
void measure(const char *mode, int seconds, const std::function<QString()> &what)
{
    const Usage before = usageNow();
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    const Usage after = usageNow();
    std::printf("%-5s %7d %12.3f %10ld %10ld  %s\n", mode, seconds, after.cpuSeconds - before.cpuSeconds,
                after.voluntary - before.voluntary, after.involuntary - before.involuntary, qPrintable(what()));
}

int runIdle(testsupport::DovecotServer &dovecot, int seconds)
{
    const settings::Account a = account(dovecot.imapPort(), settings::kProtoImap);
    imap::MailboxRows rows(settings::AccountIdentity::of(a), QStringLiteral("INBOX"));
    imap::IdleWatch watch(a, rows);
    int asked = 0;
    QObject::connect(&watch, &imap::IdleWatch::checkNow, [&] { ++asked; });
    watch.start();
    if (!testsupport::pumpUntil([&] { return watch.state() == imap::IdleWatch::State::Idling; }, 20000)) {
        std::fprintf(stderr, "the IDLE connection did not come up\n");
        return 1;
    }
    measure("idle", seconds, [&] {
        return QStringLiteral("connections %1, checks asked %2, state %3")
            .arg(watch.connectionsMade())
            .arg(asked)
            .arg(watch.state() == imap::IdleWatch::State::Idling ? QStringLiteral("idling") : QStringLiteral("not idling"));
    });
    return 0;
}

int runPoll(testsupport::DovecotServer &dovecot, int seconds)
{
    settings::saveadata(1, account(dovecot.port(), settings::kProtoPop3));
    settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("1"));
    pop3::MailTable table;
    table.create(1);
    CountingHost host;
    platform::ScriptedDialogs dialogs;
    pop3::CheckEngine engine(table, host, dialogs);
    engine.options.accountno = 1;
    engine.options.Checktimerval = 1;
    // The check at start lists the mailbox; the timed ones that follow find it unchanged.
    engine.checkmail(1);
    if (!testsupport::pumpUntil([&] { return host.checkEnds == 1; }, 20000) || host.failures != 0) {
        std::fprintf(stderr, "the first check did not go through\n");
        return 1;
    }
    measure("poll", seconds, [&] {
        return QStringLiteral("timed checks %1, failures %2").arg(host.checkEnds - 1).arg(host.failures);
    });
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int seconds = args.size() > 2 ? args[2].toInt() : 0;
    if (args.size() != 3 || (args[1] != QLatin1String("idle") && args[1] != QLatin1String("poll")) || seconds <= 0) {
        std::fprintf(stderr, "usage: bench_idle_cpu idle|poll SECONDS\n");
        return 2;
    }
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    settings::reloadStore();

    testsupport::DovecotServer dovecot;
    dovecot.addUser("alice", "secret");
    if (args[1] == QLatin1String("idle"))
        dovecot.enableImap();
    if (!dovecot.start()) {
        std::fprintf(stderr, "no Dovecot (needs root): %s\n", qPrintable(dovecot.error()));
        return 1;
    }
    dovecot.deliver("alice", testsupport::numberedMails(20));
    return args[1] == QLatin1String("idle") ? runIdle(dovecot, seconds) : runPoll(dovecot, seconds);
}
