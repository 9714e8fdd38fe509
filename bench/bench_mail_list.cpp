// The list window's rebuild: FillMailList and ClearMarks over many listed messages of three
// accounts, as after a check of large mailboxes (offscreen widgets, a temporary store).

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

namespace {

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
        table.create(3);
        table.growTo(perAccount);
        for (int a = 1; a <= 3; ++a) {
            for (int m = 1; m <= perAccount; ++m) {
                pop3::MailEntry &e = table.entry(m, a);
                e.fromText = QStringLiteral("山田 太郎 <taro%1@example.jp>").arg(m);
                e.subjectText = QStringLiteral("来週の会議の件 その%1").arg(m);
                e.hasAttach = (m % 7 == 0) ? -1 : 0;
                e.junkMark = (m % 5 == 0) ? -1 : 0;
                if (m % 3 == 0)
                    e.bodyText = QStringLiteral("本文");
            }
            table.check(a).mailCount = qint16(perAccount);
        }
    }
};

void BM_FillMailList(benchmark::State &state)
{
    ListBench bench(int(state.range(0)));
    for (auto _ : state) {
        for (int a = 1; a <= 3; ++a)
            bench.engine.mailTable().check(a).seenCount = 0;
        bench.form.FillMailList();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(BM_FillMailList)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ClearMarks(benchmark::State &state)
{
    ListBench bench(int(state.range(0)));
    bench.form.FillMailList();
    for (auto _ : state)
        bench.form.ClearMarks();
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(BM_ClearMarks)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir store;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(store.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(store.path() + QStringLiteral("/data")));
    QApplication app(argc, argv);
    for (int a = 1; a <= 3; ++a) {
        settings::Account account = settings::clearadata();
        account.Aname = QStringLiteral("アカウント%1").arg(a);
        settings::saveadata(a, account);
    }
    settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("3"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
