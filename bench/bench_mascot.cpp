// The mascot's costs: shaping one 77 x 124 frame (scan, region, mask), the CPU an idle mascot
// uses over a minute, and the resident memory of pomku with the mascot on the desktop.
// Run on an X display for the window system's part: xvfb-run -a build/bench/bench_mascot

#include "mascot/mascot_host.h"
#include "mascot/random_source.h"
#include "mascot/zapoform.h"
#include "platform/dialogs.h"
#include "platform/sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <memory>

namespace {

// The checker as an idle mascot sees it: nothing listed, nothing running.
class QuietHost : public mascot::MascotHost {
public:
    QString caption() const override { return QStringLiteral("ポムク LAN"); }
    int newMailCount() const override { return 0; }
    int prevMailCount() const override { return 0; }
    qint32 junkCounter() const override { return 0; }
    void setJunkCounter(qint32) override {}
    void setAlcBtEnabled(bool) override {}
    void Popup_Sound() override {}
    void DoAlchemy() override {}
    void checkmail(int) override {}
    void mnu_opt() override {}
    void mnu_pop() override {}
    void mnu_end() override {}
    void ExecMailapp(int) override {}
    void startCheckTimer() override {}
    void stopCheckTimer() override {}
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int secondsFromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Lets the event loop run, asleep between events, for `ms` milliseconds.
void waitInEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

const mascot::MascotPictures &pictures()
{
    static const mascot::MascotPictures pics = mascot::MascotPictures::fromResources();
    return pics;
}

// The scan alone: the work surface read pixel by pixel into runs.
void BM_ScanFrame(benchmark::State &state)
{
    mascot::WorkSurface surface;
    surface.assign(pictures().pic_zapo[0]);
    QList<mascot::RegionRun> runs;
    for (auto _ : state) {
        mascot::MakeRuns(runs, surface.picture().pixel(0, 0), surface, 0);
        benchmark::DoNotOptimize(runs.data());
    }
    state.counters["runs"] = double(runs.size());
}
BENCHMARK(BM_ScanFrame);

// Scan and region: the outline as a QRegion, one rectangle per run.
void BM_ScanAndRegion(benchmark::State &state)
{
    mascot::WorkSurface surface;
    surface.assign(pictures().pic_zapo[0]);
    QList<mascot::RegionRun> runs;
    for (auto _ : state) {
        mascot::MakeRuns(runs, surface.picture().pixel(0, 0), surface, 0);
        QRegion region = mascot::MakeRegion(runs);
        benchmark::DoNotOptimize(region);
    }
}
BENCHMARK(BM_ScanAndRegion);

// The whole shaping of one frame on a shown window: scan, region, mask to the window system,
// background and repaint. Two frames alternate so every round gives a new outline.
void BM_ShapeFrameOnWindow(benchmark::State &state)
{
    mascot::ShapedForm form;
    form.resize(77, 124);
    form.Picture1.assign(pictures().pic_zapo[0]);
    form.SetForm(0);
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        form.Picture1.assign(pictures().pic_zapo[(n++ & 1) ? 0 : 9]);
        form.DeleteRegion();
        form.SetForm(0);
        form.flushDrawing();
        QApplication::processEvents();
    }
    state.counters["platform_x11"] = QGuiApplication::platformName() == QLatin1String("xcb") ? 1 : 0;
}
BENCHMARK(BM_ShapeFrameOnWindow)->Unit(benchmark::kMicrosecond);

// An idle mascot left to itself for a minute (POMKU_BENCH_IDLE_SECONDS), with its real timers
// and draws: the CPU time it used, as a share of one core.
void BM_IdleMascotMinute(benchmark::State &state)
{
    QTemporaryDir store;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(store.path()));
    const int seconds = secondsFromEnvironment("POMKU_BENCH_IDLE_SECONDS", 60);
    QuietHost host;
    mascot::ClockSeededRandom random;
    platform::ScriptedDialogs dialogs;
    platform::RecordingSound sound;
    mascot::zapoform form(mascot::MascotServices{host, random, dialogs, sound}, pictures());
    mascot::MascotOptions options;
    options.zapoBottom = 600 * 15;
    form.applyOptions(options);
    form.ShowZapo();
    for (auto _ : state) {
        const double before = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        waitInEventLoop(seconds * 1000);
        const double used = cpuSeconds() - before;
        state.SetIterationTime(double(wall.elapsed()) / 1000.0);
        state.counters["cpu_percent_of_one_core"] = 100.0 * used / (double(wall.elapsed()) / 1000.0);
        state.counters["cpu_ms"] = used * 1000.0;
    }
}
BENCHMARK(BM_IdleMascotMinute)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

long statusKb(qint64 pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

double processCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    return double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// The real pomku, started with one account and no check at start, mascot on the desktop:
// its resident memory once it has settled, and its CPU over the idle minute that follows.
void BM_PomkuWithMascot(benchmark::State &state)
{
    const QString binary = QStringLiteral(POMKU_APP_DIR "/pomku");
    if (!QFile::exists(binary) || QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs build/app/pomku and an X display");
        return;
    }
    QTemporaryDir dirs;
    const QString ini = dirs.path() + QStringLiteral("/config/pomkucheck/pomkucheck.ini");
    QDir().mkpath(dirs.path() + QStringLiteral("/config/pomkucheck"));
    QFile file(ini);
    file.open(QIODevice::WriteOnly);
    file.write("[setting]\naccountno=1\nAname1=bench\nHname1=127.0.0.1\nPortno1=1\nUname1=u\nOption5value=0\n"
               "Option7value=1\nHotkeynum0=0\nHotkeynum1=0\nHotkeynum2=0\nHotkeynum3=0\nHotkeynum4=0\n"
               "Hotkeynum5=0\n");
    file.close();
    QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dirs.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dirs.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dirs.path());
    const int seconds = secondsFromEnvironment("POMKU_BENCH_IDLE_SECONDS", 60);
    for (auto _ : state) {
        QProcess pomku;
        pomku.setProcessEnvironment(env);
        pomku.start(binary, {});
        if (!pomku.waitForStarted(5000)) {
            state.SkipWithError("pomku did not start");
            return;
        }
        waitInEventLoop(5000);
        const qint64 pid = pomku.processId();
        state.counters["rss_kb"] = double(statusKb(pid, "VmRSS:"));
        const double before = processCpuSeconds(pid);
        QElapsedTimer wall;
        wall.start();
        waitInEventLoop(seconds * 1000);
        const double used = processCpuSeconds(pid) - before;
        state.counters["rss_kb_after_idle"] = double(statusKb(pid, "VmRSS:"));
        state.counters["cpu_percent_of_one_core"] = 100.0 * used / (double(wall.elapsed()) / 1000.0);
        state.SetIterationTime(double(wall.elapsed()) / 1000.0);
        ::kill(pid_t(pid), SIGTERM);
        pomku.waitForFinished(10000);
    }
}
BENCHMARK(BM_PomkuWithMascot)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
