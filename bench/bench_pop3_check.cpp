// A check of a real Dovecot mailbox of 1,000 messages, from checkmail to the end of the check,
// beside the floor: the same commands (USER, PASS, STAT, 1,000 x "TOP n 5", QUIT) sent by a
// minimal blocking client. Target: the engine within 1.5 times the floor. The same check over
// POP3S (TLS from the start, certificate verified) beside the plain one: target 1.3 times. Also
// the peak memory of a check that lists 10,000 messages.
//
// Needs root and Dovecot, like the tests: build/bench/bench_pop3_check

#include "pop3/check_engine.h"
#include "settings/account.h"
#include "settings/settings_store.h"

#include "blocking_pop3_client.h"
#include "dovecot_server.h"
#include "mail_builder.h"
#include "test_certificates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <memory>

namespace {

// The list window and the mascot reduced to what tells the end of a check.
class EndHost : public pop3::EngineHost {
public:
    QString caption() const override { return m_caption; }
    void setCaption(const QString &text) override { m_caption = text; }
    void FillMailList() override {}
    void ClearMarks() override {}
    void SetListHeader() override {}
    void clearMailList() override {}
    void setRetrBtEnabled(bool) override {}
    void setDelBtEnabled(bool) override {}
    void setMailBoxEnabled(bool) override {}
    void setBusyPointer(bool) override {}
    void hideMailform() override {}
    void controlsOn() override {}
    void freezeMascot() override {}
    void startMailArrival() override { ++ends; }
    void returnMascotToBase() override { ++ends; }
    void mascotAfterTimeup() override {}
    int ends = 0;

private:
    QString m_caption;
};

struct World {
    QTemporaryDir home;
    testsupport::DovecotServer dovecot;
    bool ok = false;
};

std::unique_ptr<World> g_world;

World &world()
{
    if (!g_world) {
        g_world = std::make_unique<World>();
        World *w = g_world.get();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(w->home.path() + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(w->home.path() + QStringLiteral("/data")));
        w->dovecot.addUser("alice", "secret");
        w->dovecot.addUser("big", "secret");
        w->dovecot.deliver("alice", testsupport::numberedMails(1000));
        w->dovecot.deliver("big", testsupport::numberedMails(10000));
        // TLS offered beside plain text, so both checks meet the same server and mailbox.
        const testsupport::TestCertificates &certs = testsupport::TestCertificates::instance();
        if (!certs.ok())
            std::fprintf(stderr, "certificates: %s\n", qPrintable(certs.error()));
        w->dovecot.requireTls(certs.server().cert, certs.server().key, false);
        w->ok = certs.ok() && w->dovecot.start();
        if (!w->ok)
            std::fprintf(stderr, "Dovecot: %s\n", qPrintable(w->dovecot.error()));
        for (const char *user : {"alice", "big"}) {
            // Dovecot indexes a new maildir at its first session: not part of any figure.
            testsupport::BlockingPop3Client warm;
            w->ok = w->ok && warm.connectTo(w->dovecot.port()) && warm.login(user, "secret");
            warm.command("QUIT");
        }
    }
    return *g_world;
}

void storeAccount(const QByteArray &user, qint16 tls = 0)
{
    settings::Account a = settings::clearadata();
    a.Aname = QStringLiteral("Bench");
    a.Hname = QStringLiteral("127.0.0.1");
    a.Portno = qint16(tls == 1 ? world().dovecot.tlsPort() : world().dovecot.port());
    a.Tls = tls;
    a.Uname = QString::fromLatin1(user);
    a.Passw = QStringLiteral("secret");
    settings::saveadata(1, a);
    settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("1"));
}

// The engine with its table, checking the one stored account.
struct EngineRig {
    pop3::MailTable table;
    EndHost host;
    platform::ScriptedDialogs dialogs;
    pop3::CheckEngine engine{table, host, dialogs, trustingTestAuthority()};

    static std::unique_ptr<pop3::PopSocket> trustingTestAuthority()
    {
        auto socket = std::make_unique<pop3::TcpPopSocket>();
        socket->setAuthorities(testsupport::TestCertificates::instance().authorities());
        return socket;
    }

    EngineRig() { engine.options.accountno = 1; }

    // One whole check with a fresh table, so every message is fetched with TOP. The one-second
    // step to the next account is fired as soon as the connection is closed: it is the design's
    // pacing between accounts, not the engine's work.
    void check()
    {
        table.create(1);
        const int ends = host.ends;
        engine.checkmail(1);
        while (host.ends == ends) {
            if (engine.logontimer.isEnabled() && !engine.socket().isOpen())
                engine.logontimer.fire();
            else
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
    }

    bool listed(int count) const
    {
        return table.check(1).mailCount == count
            && table.entry(count, 1).subjectText == QStringLiteral("Message %1").arg(count);
    }
};

long kib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(strlen(field))).trimmed().split(' ').value(0).toLong();
    return 0;
}

void BM_EngineCheck1000(benchmark::State &state)
{
    if (!world().ok) {
        state.SkipWithError("no Dovecot");
        return;
    }
    storeAccount("alice");
    EngineRig rig;
    for (auto _ : state)
        rig.check();
    if (!rig.listed(1000))
        state.SkipWithError("the check did not list the mailbox");
    state.SetItemsProcessed(state.iterations() * 1000);
}

// The floor: USER, PASS, STAT, one "TOP n 5" per message, QUIT, each waited for.
qint64 floorCheck()
{
    qint64 bytes = 0;
    testsupport::BlockingPop3Client client;
    client.connectTo(world().dovecot.port());
    client.login("alice", "secret");
    const int count = client.stat().first;
    for (int n = 1; n <= count; ++n)
        bytes += client.multiLine("TOP " + QByteArray::number(n) + " 5").size();
    client.command("QUIT");
    return bytes;
}

void BM_BlockingFloor1000(benchmark::State &state)
{
    if (!world().ok) {
        state.SkipWithError("no Dovecot");
        return;
    }
    qint64 bytes = 0;
    for (auto _ : state)
        bytes += floorCheck();
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * 1000);
}

// Engine and floor in turns, so both meet the same load on a shared machine: the ratio is
// the figure the target is about.
void BM_EngineOverFloor1000(benchmark::State &state)
{
    if (!world().ok) {
        state.SkipWithError("no Dovecot");
        return;
    }
    storeAccount("alice");
    EngineRig rig;
    double engineMs = 0;
    double floorMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        rig.check();
        engineMs += double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        bytes += floorCheck();
        floorMs += double(clock.nsecsElapsed()) / 1e6;
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["engine_ms"] = engineMs / double(state.iterations());
    state.counters["floor_ms"] = floorMs / double(state.iterations());
    state.counters["engine_over_floor"] = engineMs / floorMs;
}

// The floor over POP3S: the same commands through a blocking QSslSocket. Against the plain
// floor it shows what TLS costs the server and the wire, whatever the client.
qint64 tlsFloorCheck()
{
    QSslSocket socket;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(testsupport::TestCertificates::instance().authorities());
    socket.setSslConfiguration(config);
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), world().dovecot.tlsPort());
    if (!socket.waitForEncrypted(10000))
        return -1;
    QByteArray buffer;
    const auto reply = [&](const QByteArray &line, const QByteArray &end) {
        buffer.clear();
        if (!line.isEmpty())
            socket.write(line + "\r\n");
        while (!buffer.endsWith(end)) {
            if (!socket.waitForReadyRead(10000))
                return QByteArray();
            buffer += socket.readAll();
        }
        return buffer;
    };
    qint64 bytes = reply({}, "\r\n").size();
    reply("USER alice", "\r\n");
    reply("PASS secret", "\r\n");
    const int count = reply("STAT", "\r\n").split(' ').value(1).toInt();
    for (int n = 1; n <= count; ++n)
        bytes += reply("TOP " + QByteArray::number(n) + " 5", "\r\n.\r\n").size();
    reply("QUIT", "\r\n");
    return count == 1000 ? bytes : -1;
}

void BM_TlsFloorOverPlainFloor1000(benchmark::State &state)
{
    if (!world().ok) {
        state.SkipWithError("no Dovecot");
        return;
    }
    double plainMs = 0;
    double tlsMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bytes += floorCheck();
        plainMs += double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        const qint64 tlsBytes = tlsFloorCheck();
        tlsMs += double(clock.nsecsElapsed()) / 1e6;
        if (tlsBytes < 0)
            state.SkipWithError("the POP3S floor failed");
        bytes += tlsBytes;
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["plain_floor_ms"] = plainMs / double(state.iterations());
    state.counters["tls_floor_ms"] = tlsMs / double(state.iterations());
    state.counters["tls_over_plain"] = tlsMs / plainMs;
}

// The same check over POP3S and in plain text, in turns: the ratio is the cost of TLS.
void BM_TlsOverPlain1000(benchmark::State &state)
{
    if (!world().ok) {
        state.SkipWithError("no Dovecot");
        return;
    }
    EngineRig rig;
    double plainMs = 0;
    double tlsMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        storeAccount("alice", 0);
        clock.start();
        rig.check();
        plainMs += double(clock.nsecsElapsed()) / 1e6;
        if (!rig.listed(1000))
            state.SkipWithError("the plain check did not list the mailbox");
        storeAccount("alice", 1);
        clock.restart();
        rig.check();
        tlsMs += double(clock.nsecsElapsed()) / 1e6;
        if (!rig.listed(1000))
            state.SkipWithError("the POP3S check did not list the mailbox");
    }
    state.counters["plain_ms"] = plainMs / double(state.iterations());
    state.counters["tls_ms"] = tlsMs / double(state.iterations());
    state.counters["tls_over_plain"] = tlsMs / plainMs;
}

double heapInUseMiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

// Memory of a check that lists 10,000 messages: the heap it leaves in use (the table and the
// engine) and the process's peak resident size. Run it alone for a clean peak:
//   bench_pop3_check --benchmark_filter=10000
void BM_EngineCheck10000Memory(benchmark::State &state)
{
    if (!world().ok) {
        state.SkipWithError("no Dovecot");
        return;
    }
    storeAccount("big");
    double heapGrowth = 0;
    for (auto _ : state) {
        const double before = heapInUseMiB();
        EngineRig rig;
        rig.check();
        heapGrowth = heapInUseMiB() - before;
        if (!rig.listed(10000))
            state.SkipWithError("the check did not list the mailbox");
    }
    state.counters["heap_in_use_MiB"] = heapGrowth;
    state.counters["process_peak_rss_MiB"] = double(kib("VmHWM:")) / 1024;
    state.SetItemsProcessed(state.iterations() * 10000);
}

BENCHMARK(BM_EngineCheck1000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_BlockingFloor1000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_EngineOverFloor1000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(6);
BENCHMARK(BM_TlsOverPlain1000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(6);
BENCHMARK(BM_TlsFloorOverPlainFloor1000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(6);
BENCHMARK(BM_EngineCheck10000Memory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_world.reset(); // stops Dovecot
    return 0;
}
