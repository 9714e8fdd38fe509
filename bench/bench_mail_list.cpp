// The list window's rebuild: FillMailList and ClearMarks over many listed messages, as after a
// check of large mailboxes (the real list window and engine link, Japanese senders and
// subjects, a temporary store, offscreen). Besides time, the fill reports the heap the list
// holds once built ("list_bytes": heap in use after the first fill minus before it).

#include "mailform/engine_link.h"
#include "mascot/desktop_mascot.h"
#include "mailform/mailform.h"
#include "platform/dialogs.h"
#include "platform/process_launcher.h"
#include "platform/sound.h"
#include "settings/account.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int kAccounts = 4;

size_t heapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct ListBench {
    platform::ScriptedDialogs dialogs;
    platform::RecordingSound sound;
    platform::RecordingProcessLauncher launcher;
    mailform::MailForm form{mailform::Services{dialogs, sound, launcher}};
    mailform::EngineLink engine{form, dialogs};
    mascot::DesktopMascot mascot{form, engine, dialogs, sound};

    explicit ListBench(int perAccount)
    {
        engine.setMascot(mascot);
        form.attach(engine, mascot);
        form.loadoption();
        pop3::MailTable &table = engine.mailTable();
        table.create(kAccounts);
        table.growTo(perAccount);
        for (int a = 1; a <= kAccounts; ++a) {
            for (int m = 1; m <= perAccount; ++m) {
                pop3::MailEntry &e = table.entry(m, a);
                e.fromText = QStringLiteral("山田 太郎 <taro%1@example.jp>").arg(m);
                e.subjectText = QStringLiteral("来週の会議の件 その%1").arg(m);
                e.hasAttach = (m % 7 == 0) ? -1 : 0;
                e.junkMark = (m % 5 == 0) ? -1 : 0;
                if (m % 3 == 0)
                    e.bodyText = QStringLiteral("本文");
            }
            table.check(a).mailCount = perAccount;
        }
    }

    void fill()
    {
        for (int a = 1; a <= kAccounts; ++a)
            engine.mailTable().check(a).seenCount = 0;
        form.FillMailList();
    }

    // Heap the built list holds: after the first fill minus before it.
    double listBytes()
    {
        const size_t before = heapInUse();
        fill();
        const size_t after = heapInUse();
        return after > before ? double(after - before) : 0.0;
    }
};

// Arg: messages per account (4 accounts; 2500 gives 10,000 rows).
void BM_FillMailList(benchmark::State &state)
{
    ListBench bench(int(state.range(0)));
    state.counters["list_bytes"] = benchmark::Counter(bench.listBytes(), benchmark::Counter::kDefaults,
                                                      benchmark::Counter::kIs1024);
    for (auto _ : state)
        bench.fill();
    state.SetItemsProcessed(state.iterations() * state.range(0) * kAccounts);
    state.counters["rows"] = double(state.range(0) * kAccounts);
}
BENCHMARK(BM_FillMailList)->Arg(25)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond);

// The same with the window on screen: the rebuild and the repaint that follows it.
void BM_FillMailListShown(benchmark::State &state)
{
    ListBench bench(int(state.range(0)));
    bench.form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        bench.fill();
        bench.form.repaint();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * kAccounts);
    state.counters["rows"] = double(state.range(0) * kAccounts);
}
BENCHMARK(BM_FillMailListShown)->Arg(2500)->Unit(benchmark::kMillisecond);

void BM_ClearMarks(benchmark::State &state)
{
    ListBench bench(int(state.range(0)));
    bench.fill();
    for (auto _ : state)
        bench.form.ClearMarks();
    state.SetItemsProcessed(state.iterations() * state.range(0) * kAccounts);
}
BENCHMARK(BM_ClearMarks)->Arg(2500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir store;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(store.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(store.path() + QStringLiteral("/data")));
    QApplication app(argc, argv);
    for (int a = 1; a <= kAccounts; ++a) {
        settings::Account account = settings::clearadata();
        account.Aname = QStringLiteral("アカウント%1").arg(a);
        settings::saveadata(a, account);
    }
    settings::writeSetting(QStringLiteral("accountno"), QString::number(kAccounts));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
