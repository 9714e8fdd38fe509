// The IMAP session and push connection against a real Dovecot on loopback.
//
// Dovecot runs as servers for users do: a new login and IMAP process for every session (its
// default for IMAP), and it alone writes the folders.
//
//   BM_ImapFullCheck10000: a check of a folder of 10,000 messages with no rows known.
//   BM_ImapIncrementalCheck10000: the same folder with its rows known, after one new message
//     (delivered outside the timing, through Dovecot's delivery agent). Target: at or under
//     0.2x the full check.
//   BM_ImapIncrementalFloor10000: the same commands from a minimal blocking client (LOGIN,
//     EXAMINE, UID SEARCH UID <old UIDNEXT>:*, UID FETCH of the new UID, LOGOUT), each waited for: the floor of
//     the incremental check, with each step's time as a counter.
//   Each of the three for a folder kept as a maildir (/0) and as an sdbox (/1). Dovecot reads
//   the maildir's directory again at the first open after a delivery (0.75-0.93 s for 10,000
//   files here): that open is most of both checks, and no client can go below it. The sdbox
//   opens from its index in a few ms, so there the checks measure what the checker asks.
//   BM_ImapDeliveryToRow: a message delivered while the push connection idles, until the check
//     it asks for has its row; median over 20 deliveries in the counter median_ms. Target: under
//     1 s.
//   BM_ImapDeliveryToListRow: the same through the checker's own parts: the push connections
//     (PushWatches) ask the engine for a check of the account, whose IMAP run puts the row into
//     the MailTable and whose end fills the list and tells the mascot; median over 20
//     deliveries in median_ms. Target: under 1 s.
//
// Needs root and Dovecot, like the tests: build/bench/bench_imap

#include "blocking_imap_client.h"
#include "counting_host.h"
#include "dovecot_server.h"
#include "imap/engine_run.h"
#include "imap/idle_watch.h"
#include "imap/push_watches.h"
#include "imap/session_runner.h"
#include "platform/dialogs.h"
#include "pop3/check_engine.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

QByteArray message(int n)
{
    return "From: =?ISO-2022-JP?B?GyRCJUYlOSVIGyhC?= <s" + QByteArray::number(n) + "@example.jp>\r\n"
           "Subject: =?UTF-8?B?44GK55+l44KJ44Gb?= " + QByteArray::number(n) + "\r\n"
           "Date: Sun, 13 Dec 2026 09:00:00 +0900\r\n"
           "Message-ID: <b" + QByteArray::number(n) + "@example.jp>\r\n\r\n"
           "line one\r\nline two\r\nline three\r\n";
}

// How the server keeps the folder: maildir, whose directory Dovecot reads again at the first
// open after every delivery (0.75-0.93 s for 10,000 files here, whatever the client asks), or
// its own sdbox, whose open reads the index only (a few ms), as servers with large
// mailboxes are set up. The second shows what the checker itself costs.
enum class Storage { Maildir, Dbox };

const char *storageName(Storage storage)
{
    return storage == Storage::Dbox ? "sdbox" : "maildir";
}

struct Folder {
    testsupport::DovecotServer server;
    settings::Account account;
    int delivered = 0;
    bool ok = false;

    Folder(int messages, Storage storage)
    {
        server.addUser("alice", "secret");
        server.enableImap();
        server.onlyDovecotWrites();
        if (storage == Storage::Dbox)
            server.dboxStorage();
        if (!server.start())
            return;
        QList<QByteArray> all;
        for (int n = 1; n <= messages; ++n)
            all.append(message(n));
        server.deliver("alice", all);
        delivered = messages;
        // Opened for writing once, as the user's mail program does: Dovecot then moves the
        // files out of new/. A folder only ever examined keeps them there, and every open
        // rescans all of them (2.3 s for 10,000 here, whatever the client asks).
        testsupport::BlockingImapClient client;
        if (!client.connectTo(server.imapPort()) || !client.login("alice", "secret")
            || !testsupport::BlockingImapClient::ok(client.command("SELECT INBOX")))
            return;
        client.command("LOGOUT");
        account = imaptest::imapAccount(server.imapPort());
        ok = true;
    }
    // As a mail server delivers: through Dovecot's agent, which keeps the folder's index up
    // to date. (A file dropped into the maildir makes Dovecot rescan all 10,000 at the next
    // open, which alone took 1.8 s here, three quarters of the full check.)
    bool deliverOne() { return server.deliverByAgent("alice", message(++delivered)); }
};

Folder &folder10000(Storage storage)
{
    if (storage == Storage::Dbox) {
        static Folder dbox(10000, Storage::Dbox);
        return dbox;
    }
    static Folder maildir(10000, Storage::Maildir);
    return maildir;
}

Storage storageOf(const benchmark::State &state)
{
    return state.range(0) == 1 ? Storage::Dbox : Storage::Maildir;
}

void BM_ImapFullCheck10000(benchmark::State &state)
{
    Folder &f = folder10000(storageOf(state));
    state.SetLabel(storageName(storageOf(state)));
    if (!f.ok)
        return state.SkipWithError("no Dovecot (needs root)");
    for (auto _ : state) {
        imap::MailboxRows rows = imaptest::rowsFor(f.account);
        const auto run = imaptest::runSession(f.account, rows, {imap::SessionTask::Kind::Check, {}}, 120000);
        if (run.state != imap::MailboxSession::State::Committed || rows.rows().size() != f.delivered)
            return state.SkipWithError("the check failed");
    }
}
BENCHMARK(BM_ImapFullCheck10000)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImapIncrementalCheck10000(benchmark::State &state)
{
    Folder &f = folder10000(storageOf(state));
    state.SetLabel(storageName(storageOf(state)));
    if (!f.ok)
        return state.SkipWithError("no Dovecot (needs root)");
    imap::MailboxRows rows = imaptest::rowsFor(f.account);
    imaptest::runSession(f.account, rows, {imap::SessionTask::Kind::Check, {}}, 120000);
    for (auto _ : state) {
        state.PauseTiming();
        if (!f.deliverOne())
            return state.SkipWithError("no delivery");
        state.ResumeTiming();
        const auto run = imaptest::runSession(f.account, rows, {imap::SessionTask::Kind::Check, {}}, 120000);
        if (run.state != imap::MailboxSession::State::Committed || rows.newAtLastCheck().size() != 1)
            return state.SkipWithError("the check failed");
    }
}
BENCHMARK(BM_ImapIncrementalCheck10000)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ImapIncrementalFloor10000(benchmark::State &state)
{
    Folder &f = folder10000(storageOf(state));
    state.SetLabel(storageName(storageOf(state)));
    if (!f.ok)
        return state.SkipWithError("no Dovecot (needs root)");
    for (auto _ : state) {
        state.PauseTiming();
        if (!f.deliverOne())
            return state.SkipWithError("no delivery");
        state.ResumeTiming();
        // Each step's share, so the server's part shows (counters in ms, summed over iterations).
        QElapsedTimer step;
        step.start();
        const auto lap = [&](const char *name) {
            state.counters[name] += step.nsecsElapsed() / 1e6;
            step.restart();
        };
        testsupport::BlockingImapClient client;
        if (!client.connectTo(f.server.imapPort()) || !client.login("alice", "secret"))
            return state.SkipWithError("no login");
        lap("login_ms");
        const QByteArray examined = client.command("EXAMINE \"INBOX\"");
        lap("examine_ms");
        // The engine's search of an incremental check: the UIDs from the UIDNEXT it knew.
        const qsizetype at = examined.indexOf("[UIDNEXT ") + 9;
        const quint32 uidNext = examined.mid(at, examined.indexOf(']', at) - at).toUInt();
        const QByteArray search = client.command("UID SEARCH UID " + QByteArray::number(uidNext - 1) + ":*");
        lap("search_ms");
        const QByteArray line = search.left(search.indexOf("\r\n"));
        const QByteArray last = line.mid(line.lastIndexOf(' ') + 1);
        const QByteArray fetched = client.command("UID FETCH " + last + " (UID BODY.PEEK[HEADER] BODY.PEEK[TEXT]<0.2048>)");
        lap("fetch_ms");
        client.command("LOGOUT");
        lap("logout_ms");
        if (!fetched.contains("BODY[HEADER]"))
            return state.SkipWithError("the floor's fetch failed");
    }
    for (const char *name : {"login_ms", "examine_ms", "search_ms", "fetch_ms", "logout_ms"})
        state.counters[name] /= double(state.iterations());
}
BENCHMARK(BM_ImapIncrementalFloor10000)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ImapDeliveryToRow(benchmark::State &state)
{
    Folder f(10, Storage::Maildir);
    if (!f.ok)
        return state.SkipWithError("no Dovecot (needs root)");
    imap::MailboxRows rows = imaptest::rowsFor(f.account);
    imaptest::runSession(f.account, rows, {imap::SessionTask::Kind::Check, {}});
    imap::IdleWatch watch(f.account, rows);
    int signals = 0;
    QObject::connect(&watch, &imap::IdleWatch::checkNow, [&] { ++signals; });
    watch.start();
    if (!testsupport::pumpUntil([&] { return watch.state() == imap::IdleWatch::State::Idling; }, 10000))
        return state.SkipWithError("no IDLE");
    QList<double> ms;
    for (auto _ : state) {
        const int before = signals;
        const qsizetype rowsBefore = rows.rows().size();
        QElapsedTimer clock;
        clock.start();
        if (!f.deliverOne())
            return state.SkipWithError("no delivery");
        if (!testsupport::pumpUntil([&] { return signals > before; }, 10000))
            return state.SkipWithError("no signal");
        imaptest::runSession(f.account, rows, {imap::SessionTask::Kind::Check, {}});
        if (rows.rows().size() != rowsBefore + 1)
            return state.SkipWithError("no row");
        ms.append(clock.nsecsElapsed() / 1e6);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        // Let the server's own notice of the check's connection pass before the next delivery.
        testsupport::pumpFor(20);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.isEmpty() ? 0 : ms[ms.size() / 2];
}
BENCHMARK(BM_ImapDeliveryToRow)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

void BM_ImapDeliveryToListRow(benchmark::State &state)
{
    Folder f(10, Storage::Maildir);
    if (!f.ok)
        return state.SkipWithError("no Dovecot (needs root)");
    settings::saveadata(1, f.account);
    settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("1"));
    pop3::MailTable table;
    table.create(1);
    CountingHost host;
    platform::ScriptedDialogs dialogs;
    pop3::CheckEngine engine(table, host, dialogs);
    engine.options.accountno = 1;
    engine.setAccountRunFactory(imap::EngineRun::factory());
    engine.checkmail(1);
    if (!testsupport::pumpUntil([&] { return host.checkEnds > 0; }, 20000) || table.check(1).mailCount != 10)
        return state.SkipWithError("the first check failed");
    imap::PushWatches push(table);
    QObject::connect(&push, &imap::PushWatches::checkAccount, &push, [&](int a) { engine.checkAccounts({a}); });
    push.sync(1);
    if (!testsupport::pumpUntil([&] { return push.watchOf(1)->state() == imap::IdleWatch::State::Idling; }, 10000))
        return state.SkipWithError("no IDLE");
    QList<double> ms;
    for (auto _ : state) {
        const int rowsBefore = table.check(1).mailCount;
        const int endsBefore = host.checkEnds;
        QElapsedTimer clock;
        clock.start();
        if (!f.deliverOne())
            return state.SkipWithError("no delivery");
        // The list is filled and the mascot told when the check ends.
        if (!testsupport::pumpUntil(
                [&] { return table.check(1).mailCount == rowsBefore + 1 && host.checkEnds > endsBefore; }, 10000))
            return state.SkipWithError("no row");
        ms.append(clock.nsecsElapsed() / 1e6);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (!testsupport::pumpUntil([&] { return !engine.runUnderway(); }, 10000))
            return state.SkipWithError("the check did not end");
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.isEmpty() ? 0 : ms[ms.size() / 2];
}
BENCHMARK(BM_ImapDeliveryToListRow)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private settings store for the engine's accounts.
    QTemporaryDir home;
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
