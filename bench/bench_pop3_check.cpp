// The engine with the real list window (offscreen) against a real Dovecot on loopback, set up
// as a server for users is (a new login and POP3 process for every session), side by side with
// floors doing the same work: the pipelined floor, a minimal client that logs in, sends STAT and
// then every "TOP n 5" at once and reads the replies; and for an incremental check the floor
// sending the engine's own commands (STAT, UIDL, the one TOP) one after another.
//
//   BM_Check1000: a mailbox of 1,000 messages with Japanese senders and subjects. Per round:
//     the pipelined floor, the engine's full check, one new message delivered, the incremental
//     floor and the engine's incremental check. Targets: full at most 1.1x the pipelined floor,
//     incremental at most 1.1x its floor.
//   BM_Check10000: the same full check of 10,000 messages: at most 1.1x the pipelined floor.
//   BM_Check1000Delay20ms: BM_Check1000 through a proxy that adds 20 ms each way: the full
//     check at most 1.5x the pipelined floor through the same proxy.
//   BM_Retr20MB/0: RETR of one 20 MB message, engine retrieve run against the floor's RETR.
//     Targets: at most 1.3x the floor; the process's peak memory during the run under 3x the message.
//     Each line ends in Japanese: /0 a JIS run, /1 and /2 one character in UTF-8 and in Shift_JIS.
//   BM_TlsOverPlain1000, BM_TlsFloorOverPlainFloor1000: the same check over POP3S (TLS from the
//     start, certificate verified) beside the plain one, engine and floor: target 1.3 times.
//   BM_EngineCheck10000Memory: the heap a check that lists 10,000 messages leaves in use.
//
// Needs root and Dovecot, like the tests: build/bench/bench_pop3_check

#include "mailform/engine_link.h"
#include "mailform/mailform.h"
#include "mascot/desktop_mascot.h"
#include "platform/dialogs.h"
#include "platform/process_launcher.h"
#include "platform/sound.h"
#include "pop3/check_engine.h"
#include "settings/account.h"
#include "settings/settings_store.h"

#include "blocking_pop3_client.h"
#include "delay_proxy.h"
#include "dovecot_server.h"
#include "mail_builder.h"
#include "test_certificates.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <memory>

namespace {

constexpr qint64 kHugeSize = 20 * 1024 * 1024;

// The real list window's link to the engine; its calls at the end of a check or a retrieve run
// are counted on their way to the window.
class CountingLink : public mailform::EngineLink {
public:
    using EngineLink::EngineLink;
    void ClearMarks() override
    {
        ++clears;
        EngineLink::ClearMarks();
    }
    void startMailArrival() override
    {
        ++ends;
        EngineLink::startMailArrival();
    }
    void returnMascotToBase() override
    {
        ++ends;
        EngineLink::returnMascotToBase();
    }
    int ends = 0;
    int clears = 0;
};

QList<QByteArray> japaneseMails(int n, int from)
{
    static const QString names[] = {QStringLiteral("山田太郎"), QStringLiteral("佐藤花子"), QStringLiteral("鈴木一郎")};
    static const QString subjects[] = {QStringLiteral("会議のお知らせ"), QStringLiteral("請求書の件"),
                                       QStringLiteral("明日の予定について")};
    QList<QByteArray> mails;
    for (int i = from; i < from + n; ++i)
        mails.append(testsupport::rawMail(testsupport::jisWord(names[i % 3]) + " <u" + QByteArray::number(i) + "@example.jp>",
                                          testsupport::jisWord(subjects[i % 3] + QString::number(i)),
                                          "line one\nline two\nline three\nline four\nline five\nline six\n"));
    return mails;
}

// The 20 MB bodies of the RETR runs: text that is mostly ASCII gives the most text per byte;
// each line ends in Japanese, so every line has its conversion to do.
struct HugeBody {
    const char *user;
    const char *charset;
    QByteArray lineEnd; // ends each 76-byte line of "a"
};
const HugeBody kHugeBodies[] = {
    {"huge", "ISO-2022-JP", "\x1B$B$3$s$K$A$O\x1B(B\n"}, // こんにちは
    {"hugeutf8", "UTF-8", "\xE3\x81\x82\n"},
    {"hugesjis", "Shift_JIS", "\x82\xA0\n"},
};

QByteArray hugeMail(const HugeBody &kind)
{
    const QByteArray line = QByteArray(76, 'a') + kind.lineEnd;
    QByteArray body;
    body.reserve(kHugeSize + line.size());
    while (body.size() < kHugeSize)
        body += line;
    QByteArray mail = testsupport::rawMail("big@example.jp", "Huge", body);
    mail.replace("charset=ISO-2022-JP", QByteArray("charset=") + kind.charset);
    return mail;
}

struct World {
    QTemporaryDir home;
    testsupport::DovecotServer dovecot;
    int delivered = 1000;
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
        w->dovecot.newProcessPerSession();
        w->dovecot.addUser("alice", "secret");
        w->dovecot.addUser("big", "secret");
        w->dovecot.deliver("alice", japaneseMails(1000, 1));
        w->dovecot.deliver("big", testsupport::numberedMails(10000));
        for (const HugeBody &kind : kHugeBodies) {
            w->dovecot.addUser(kind.user, "secret");
            w->dovecot.deliver(kind.user, {hugeMail(kind)});
        }
        // TLS offered beside plain text, so both checks meet the same server and mailbox.
        const testsupport::TestCertificates &certs = testsupport::TestCertificates::instance();
        if (!certs.ok())
            std::fprintf(stderr, "certificates: %s\n", qPrintable(certs.error()));
        w->dovecot.requireTls(certs.server().cert, certs.server().key, false);
        w->ok = certs.ok() && w->dovecot.start();
        if (!w->ok)
            std::fprintf(stderr, "Dovecot: %s\n", qPrintable(w->dovecot.error()));
        for (const char *user : {"alice", "big", "huge", "hugeutf8", "hugesjis"}) {
            // Dovecot indexes a new maildir at its first session: not part of any figure.
            testsupport::BlockingPop3Client warm;
            w->ok = w->ok && warm.connectTo(w->dovecot.port()) && warm.login(user, "secret");
            warm.command("QUIT");
        }
    }
    return *g_world;
}

void storeAccount(const QByteArray &user, quint16 port, qint16 tls = 0)
{
    settings::Account a = settings::clearadata();
    a.Aname = QStringLiteral("Bench");
    a.Hname = QStringLiteral("127.0.0.1");
    a.Portno = qint16(port);
    a.Tls = tls;
    a.Uname = QString::fromLatin1(user);
    a.Passw = QStringLiteral("secret");
    settings::saveadata(1, a);
    settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("1"));
}

// The engine with the real list window (offscreen) over its table, checking the one stored
// account; every check ends in the window's list fill, as in pomku.
struct EngineRig {
    platform::ScriptedDialogs dialogs;
    platform::RecordingSound sound;
    platform::RecordingProcessLauncher launcher;
    mailform::MailForm form{mailform::Services{dialogs, sound, launcher}};
    CountingLink host{form, dialogs, trustingTestAuthority()};
    mascot::DesktopMascot mascot{form, host, dialogs, sound};
    pop3::CheckEngine &engine = host.engine();
    pop3::MailTable &table = host.mailTable();

    static std::unique_ptr<pop3::PopSocket> trustingTestAuthority()
    {
        auto socket = std::make_unique<pop3::TcpPopSocket>();
        socket->setAuthorities(testsupport::TestCertificates::instance().authorities());
        return socket;
    }

    EngineRig()
    {
        // The mascot stays still: its animations would only add their own work to the figures.
        form.attach(host, mascot);
        engine.options.accountno = 1;
        table.create(1);
    }

    // Runs the event loop until `done`; the one-second step to the next account is fired as
    // soon as the connection is closed: it is the design's pacing between accounts, not work.
    void until(const std::function<bool()> &done)
    {
        while (!done()) {
            bool fired = false;
            for (platform::Timer *t : {&engine.logontimer, &engine.retrtimer})
                if (t->isEnabled() && !engine.socket().isOpen()) {
                    t->fire();
                    fired = true;
                }
            if (!fired)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
    }
    // One whole check; with `fresh` every message is fetched with TOP.
    void check(bool fresh)
    {
        if (fresh)
            table.create(1);
        const int ends = host.ends;
        engine.checkmail(1);
        until([&] { return host.ends > ends; });
    }
    void retrieveFirst()
    {
        table.entry(1, 1).junkMark = -1;
        table.entry(1, 1).bodyText.clear();
        const int clears = host.clears;
        engine.startRetrieve();
        until([&] { return host.clears > clears; });
    }
    int listed() const { return table.check(1).mailCount; }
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

// Starts a new peak for VmHWM.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A blocking client that can send many commands at once and read their replies in order.
class PipelinedClient {
public:
    bool connectTo(quint16 port)
    {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        return m_socket.waitForConnected(10000) && !readLine().isEmpty();
    }
    bool login(const QByteArray &user, const QByteArray &pass)
    {
        send({"USER " + user, "PASS " + pass});
        return readLine().startsWith("+OK") && readLine().startsWith("+OK");
    }
    void send(const QList<QByteArray> &lines)
    {
        QByteArray out;
        for (const QByteArray &line : lines)
            out += line + "\r\n";
        m_socket.write(out);
    }
    QByteArray readLine()
    {
        while (!m_buf.contains("\r\n") && m_socket.waitForReadyRead(30000))
            m_buf += m_socket.readAll();
        const qsizetype end = m_buf.indexOf("\r\n");
        const QByteArray line = m_buf.left(end + 2);
        m_buf.remove(0, end + 2);
        return line;
    }
    // One multi-line reply, terminator included.
    QByteArray readMultiLine()
    {
        qsizetype end;
        while ((end = m_buf.indexOf("\r\n.\r\n")) < 0 && m_socket.waitForReadyRead(30000))
            m_buf += m_socket.readAll();
        const QByteArray reply = m_buf.left(end + 5);
        m_buf.remove(0, end + 5);
        return reply;
    }

private:
    QTcpSocket m_socket;
    QByteArray m_buf;
};

// The pipelined floor: USER and PASS, STAT, then every "TOP n 5" sent at once, QUIT.
qint64 pipelinedFloor(quint16 port, const QByteArray &user = "alice")
{
    PipelinedClient client;
    if (!client.connectTo(port) || !client.login(user, "secret"))
        return -1;
    client.send({"STAT"});
    const int count = client.readLine().split(' ').value(1).toInt();
    QList<QByteArray> tops;
    for (int n = 1; n <= count; ++n)
        tops.append("TOP " + QByteArray::number(n) + " 5");
    client.send(tops);
    qint64 bytes = 0;
    for (int n = 1; n <= count; ++n)
        bytes += client.readMultiLine().size();
    client.send({"QUIT"});
    client.readLine();
    return bytes;
}

// The incremental floor: the commands the engine sends for one new message, each waited for.
qint64 incrementalFloor(quint16 port)
{
    PipelinedClient client;
    if (!client.connectTo(port) || !client.login("alice", "secret"))
        return -1;
    client.send({"CAPA"});
    qint64 bytes = client.readMultiLine().size();
    client.send({"STAT"});
    const int count = client.readLine().split(' ').value(1).toInt();
    client.send({"UIDL"});
    bytes += client.readMultiLine().size();
    client.send({"TOP " + QByteArray::number(count) + " 5"});
    bytes += client.readMultiLine().size();
    client.send({"QUIT"});
    client.readLine();
    return bytes;
}

// The lockstep floor of the TLS comparison: USER, PASS, STAT, one "TOP n 5" per message, QUIT,
// each waited for.
qint64 floorCheck(quint16 port)
{
    qint64 bytes = 0;
    testsupport::BlockingPop3Client client;
    client.connectTo(port);
    client.login("alice", "secret");
    const int count = client.stat().first;
    for (int n = 1; n <= count; ++n)
        bytes += client.multiLine("TOP " + QByteArray::number(n) + " 5").size();
    client.command("QUIT");
    return bytes;
}

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// Floor, full and incremental check in turns, so all meet the same load on a shared machine.
void sideBySide(benchmark::State &state, quint16 port)
{
    storeAccount("alice", port);
    EngineRig rig;
    double floorMs = 0, fullMs = 0, incrementalFloorMs = 0, incrementalMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bytes += pipelinedFloor(port);
        floorMs += msSince(clock);

        clock.restart();
        rig.check(true);
        fullMs += msSince(clock);
        const int full = rig.listed();

        world().dovecot.deliver("alice", japaneseMails(1, ++world().delivered));
        clock.restart();
        bytes += incrementalFloor(port);
        incrementalFloorMs += msSince(clock);
        clock.restart();
        rig.check(false);
        incrementalMs += msSince(clock);
        if (rig.listed() != full + 1 || !rig.dialogs.shown.isEmpty())
            state.SkipWithError("the checks did not list the mailbox");
    }
    benchmark::DoNotOptimize(bytes);
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floorMs / n;
    state.counters["full_ms"] = fullMs / n;
    state.counters["incremental_floor_ms"] = incrementalFloorMs / n;
    state.counters["incremental_ms"] = incrementalMs / n;
    state.counters["full_over_floor"] = fullMs / floorMs;
    state.counters["incremental_over_floor"] = incrementalMs / incrementalFloorMs;
}

void BM_Check1000(benchmark::State &state)
{
    if (!world().ok) {
        state.SkipWithError("no Dovecot");
        return;
    }
    sideBySide(state, world().dovecot.port());
}

void BM_Check10000(benchmark::State &state)
{
    if (!world().ok) {
        state.SkipWithError("no Dovecot");
        return;
    }
    const quint16 port = world().dovecot.port();
    storeAccount("big", port);
    EngineRig rig;
    double floorMs = 0, fullMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(pipelinedFloor(port, "big"));
        floorMs += msSince(clock);
        clock.restart();
        rig.check(true);
        fullMs += msSince(clock);
        if (rig.listed() != 10000)
            state.SkipWithError("the check did not list the mailbox");
    }
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floorMs / n;
    state.counters["full_ms"] = fullMs / n;
    state.counters["full_over_floor"] = fullMs / floorMs;
}

void BM_Check1000Delay20ms(benchmark::State &state)
{
    if (!world().ok) {
        state.SkipWithError("no Dovecot");
        return;
    }
    testsupport::DelayProxy proxy(world().dovecot.port(), std::chrono::milliseconds(20));
    sideBySide(state, proxy.port());
}

void BM_Retr20MB(benchmark::State &state)
{
    if (!world().ok) {
        state.SkipWithError("no Dovecot");
        return;
    }
    const HugeBody &kind = kHugeBodies[state.range(0)];
    state.SetLabel(kind.charset);
    const quint16 port = world().dovecot.port();
    storeAccount(kind.user, port);
    EngineRig rig;
    rig.check(true);
    double floorMs = 0, engineMs = 0, peakOverMessage = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        {
            testsupport::BlockingPop3Client client;
            client.connectTo(port);
            client.login(kind.user, "secret");
            benchmark::DoNotOptimize(client.multiLine("RETR 1").size());
            client.command("QUIT");
        }
        floorMs += msSince(clock);

        rig.table.entry(1, 1).bodyText = QString();
        malloc_trim(0);
        const long before = kib("VmRSS:");
        resetPeak();
        clock.restart();
        rig.retrieveFirst();
        engineMs += msSince(clock);
        peakOverMessage = qMax(peakOverMessage, double(kib("VmHWM:") - before) * 1024 / double(kHugeSize));
        if (rig.table.entry(1, 1).bodyText.size() < kHugeSize * 3 / 4)
            state.SkipWithError("the body was not retrieved");
    }
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floorMs / n;
    state.counters["engine_ms"] = engineMs / n;
    state.counters["engine_over_floor"] = engineMs / floorMs;
    state.counters["peak_over_message"] = peakOverMessage;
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
    return count >= 1000 ? bytes : -1;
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
        bytes += floorCheck(world().dovecot.port());
        plainMs += msSince(clock);
        clock.restart();
        const qint64 tlsBytes = tlsFloorCheck();
        tlsMs += msSince(clock);
        if (tlsBytes < 0)
            state.SkipWithError("the POP3S floor failed");
        bytes += tlsBytes;
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["plain_floor_ms"] = plainMs / double(state.iterations());
    state.counters["tls_floor_ms"] = tlsMs / double(state.iterations());
    state.counters["tls_over_plain"] = tlsMs / plainMs;
}

// The same full check over POP3S and in plain text, in turns: the ratio is the cost of TLS.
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
        storeAccount("alice", world().dovecot.port(), 0);
        clock.start();
        rig.check(true);
        plainMs += msSince(clock);
        if (rig.listed() < 1000)
            state.SkipWithError("the plain check did not list the mailbox");
        storeAccount("alice", world().dovecot.tlsPort(), 1);
        clock.restart();
        rig.check(true);
        tlsMs += msSince(clock);
        if (rig.listed() < 1000)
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

void BM_EngineCheck10000Memory(benchmark::State &state)
{
    if (!world().ok) {
        state.SkipWithError("no Dovecot");
        return;
    }
    storeAccount("big", world().dovecot.port());
    double heapGrowth = 0;
    for (auto _ : state) {
        const double before = heapInUseMiB();
        EngineRig rig;
        rig.check(true);
        heapGrowth = heapInUseMiB() - before;
        if (rig.listed() != 10000)
            state.SkipWithError("the check did not list the mailbox");
    }
    state.counters["heap_in_use_MiB"] = heapGrowth;
    state.SetItemsProcessed(state.iterations() * 10000);
}

BENCHMARK(BM_Check1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_Check10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Check1000Delay20ms)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Retr20MB)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_TlsOverPlain1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_TlsFloorOverPlainFloor1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_EngineCheck10000Memory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_world.reset(); // stops Dovecot
    return 0;
}
