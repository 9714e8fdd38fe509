// The real pomku left alone on an X display: it neither rewrites its settings file while idle
// nor loses what the running instance stored, and its windows are never out of view.

#include "pump.h"
#include "settings/settings_store.h"
#include "temp_user_dirs.h"

#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QSettings>

#include <sys/stat.h>

#include <csignal>
#include <memory>
#include <string>
#include <tuple>

using testsupport::pumpFor;
using testsupport::pumpUntil;

namespace {

// Runs xdotool with the given arguments, waits up to 10 s, and returns its standard output
// trimmed; if xdotool cannot start or prints nothing, the result is an empty string.
QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The visible windows of one process, by id.
QStringList windowsOf(qint64 pid, const QString &name = QStringLiteral(".*"))
{
    // The name is matched as a pattern, so the default ".*" takes every visible window of the
    // process; skipping empty parts turns no match into an empty list rather than one empty id.
    return xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(pid), QStringLiteral("--name"), name})
        .split(u'\n', Qt::SkipEmptyParts);
}

QRect geometryOf(const QString &window)
{
    // "X=..\nY=..\nWIDTH=..\nHEIGHT=.." from --shell.
    const QStringList lines =
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}).split(u'\n');
    // A line that is missing leaves its field at 0; for example "X=10", "Y=20", "WIDTH=300",
    // "HEIGHT=200" give QRect(10, 20, 300, 200).
    int x = 0, y = 0, w = 0, h = 0;
    for (const QString &line : lines) {
        const QString value = line.section(u'=', 1);
        if (line.startsWith(QLatin1String("X=")))
            x = value.toInt();
        else if (line.startsWith(QLatin1String("Y=")))
            y = value.toInt();
        else if (line.startsWith(QLatin1String("WIDTH=")))
            w = value.toInt();
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            h = value.toInt();
    }
    return {x, y, w, h};
}

class QuietPomkuTest : public TempUserDirsTest {
protected:
    void SetUp() override
    {
        // The platform is checked first, so without an X display the test stops before the
        // temporary user dirs and the store are set up.
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X display";
        TempUserDirsTest::SetUp();
        binary = qEnvironmentVariable("POMKU_BINARY_DIR") + QStringLiteral("/app/pomku");
        ASSERT_TRUE(QFile::exists(binary)) << binary.toStdString();
        settings::reloadStore();
        // One account that takes no part in checks; no check at start, no hot keys; a removed-
        // junk count of 10 or less, so the idle mascot never makes an item meanwhile.
        const settings::WriteBatch batch;
        for (const auto &[key, value] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"accountno", "1"}, {"Aname1", "quiet"}, {"Hname1", "127.0.0.1"}, {"Portno1", "1"},
                 {"Check1", "0"}, {"Option5value", "0"}, {"Option7value", "1"}, {"ZapoBottom", "9000"},
                 {"Pomkucnt", "7"}, {"ItemFlag", "0"}, {"ItemX", "0"}, {"ItemY", "0"}})
            settings::writeSetting(QString::fromLatin1(key), QString::fromLatin1(value));
        for (int slot = 0; slot < 6; ++slot)
            settings::writeSetting(QStringLiteral("Hotkeynum%1").arg(slot), QStringLiteral("0"));
    }
    void TearDown() override
    {
        // Every launched pomku still running is killed, waiting up to 5 s, before the base
        // teardown, so none outlives the test.
        for (auto &p : running)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        TempUserDirsTest::TearDown();
    }
    QProcess &launch()
    {
        // Each QProcess sits behind a unique_ptr, so the reference handed out stays valid when
        // later launches grow the vector.
        running.push_back(std::make_unique<QProcess>());
        QProcess &p = *running.back();
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(binary, {});
        // EXPECT rather than ASSERT means the caller still gets the process back when the start
        // fails.
        EXPECT_TRUE(p.waitForStarted());
        return p;
    }
    // Waits for the mascot of `p` on the screen; its window id.
    QString mascotOf(QProcess &p)
    {
        QString id;
        // The lambda stores each attempt's first match in id, so after a 20 s timeout id is empty
        // and the callers check for that.
        EXPECT_TRUE(pumpUntil([&] { return !(id = windowsOf(p.processId(), QStringLiteral("^ザポ$")).value(0)).isEmpty(); },
                              20000));
        return id;
    }
    static bool terminate(QProcess &p)
    {
        // The EXPECTs report which part failed, while the return value joins the same three
        // conditions (ended within 20 s, normal exit, exit code 0) so callers can ASSERT on it.
        EXPECT_EQ(p.state(), QProcess::Running) << "ended before the signal";
        ::kill(pid_t(p.processId()), SIGTERM);
        const bool ended = p.waitForFinished(20000);
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        return ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    static QByteArray storeBytes()
    {
        QFile file(settings::storeFilePath());
        // A file that cannot be opened reads as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What the file holds now, read from a copy: a QSettings on the file itself would share
    // this process's cached copy of it.
    QString onDisk(const QString &key) const
    {
        const QString copy = root() + QStringLiteral("/on-disk.ini");
        // QFile::copy does not overwrite an existing file, so the last copy is removed first; a
        // failed copy gives "<no file>", and a key missing from the setting group gives
        // "<absent>".
        QFile::remove(copy);
        if (!QFile::copy(settings::storeFilePath(), copy))
            return QStringLiteral("<no file>");
        QSettings disk(copy, QSettings::IniFormat);
        return disk.value(QStringLiteral("setting/") + key, QStringLiteral("<absent>")).toString();
    }
    static auto stamp()
    {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(settings::storeFilePath()).constData(), &st), 0);
        // A file replaced by a new one gets a new inode, and a write into it changes the
        // modification time, so an equal tuple means neither happened between two stamps.
        return std::tuple(st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    }

    QString binary;
    std::vector<std::unique_ptr<QProcess>> running;
};

} // namespace

TEST_F(QuietPomkuTest, IdleLeavesTheFileAloneAndTheExitStoresAsBefore)
{
    QProcess &pomku = launch();
    const QString mascot = mascotOf(pomku);
    ASSERT_FALSE(mascot.isEmpty());
    // The stamp is taken only after these ticks, so writes made while starting up do not count
    // against the idle period.
    pumpFor(1500); // the first ticks
    const auto before = stamp();
    pumpFor(8000); // eight idle ticks and whatever they start
    EXPECT_EQ(stamp(), before) << "the idle mascot replaced the settings file";
    EXPECT_EQ(onDisk(QStringLiteral("ZapoBottom")), QStringLiteral("9000"));

    // The exit stores what it always stored, in one replacement of the file. (A drag's new
    // height is stored by the next idle tick: IdleTickTest, and the mascot's end-to-end test.)
    ASSERT_TRUE(terminate(pomku));
    EXPECT_EQ(onDisk(QStringLiteral("ZapoBottom")), QStringLiteral("9000"));
    EXPECT_EQ(onDisk(QStringLiteral("Pomkucnt")), QStringLiteral("7"));
    EXPECT_EQ(onDisk(QStringLiteral("ItemFlag")), QStringLiteral("0"));
    // SetUp does not set these two keys, so they are checked as pomku left them after its exit.
    EXPECT_EQ(onDisk(QStringLiteral("grdWidth4")), QStringLiteral("4770"));
    EXPECT_EQ(onDisk(QStringLiteral("frmWidth")), QStringLiteral("8730"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(settings::storeFilePath()).constData(), &st), 0);
    // The mask keeps only the permission bits, and 0600 allows reading and writing by the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(QuietPomkuTest, ARefusedSecondStartEndedBySignalChangesNothing)
{
    // SetUp leaves ItemFlag at 0; here it holds the current month, and the same month is expected
    // back after the first instance exits.
    const int month = QDate::currentDate().month();
    settings::writeSetting(QStringLiteral("ItemFlag"), QString::number(month));
    settings::writeSetting(QStringLiteral("ItemX"), QStringLiteral("17250"));
    settings::writeSetting(QStringLiteral("ItemY"), QStringLiteral("9000"));
    QProcess &first = launch();
    ASSERT_FALSE(mascotOf(first).isEmpty());
    pumpFor(1500);
    // The snapshot is taken after the first instance has shown its mascot and run for 1.5 s, so
    // only the second instance's start could change it.
    const QByteArray before = storeBytes();

    QProcess &second = launch();
    // A loaded machine can take a while to bring a new process's box up.
    ASSERT_TRUE(pumpUntil([&] { return !windowsOf(second.processId(), QStringLiteral("^ポムク LAN$")).isEmpty(); },
                          60000))
        << "no 既に起動しています box; the second pomku is "
        << (second.state() == QProcess::Running     ? std::string("running")
            : second.exitStatus() == QProcess::CrashExit ? std::string("gone: it crashed")
                                                         : "gone with exit code " + std::to_string(second.exitCode()));
    ASSERT_TRUE(terminate(second));
    EXPECT_EQ(storeBytes(), before) << "the refused start wrote to the store";

    ASSERT_TRUE(terminate(first));
    EXPECT_EQ(onDisk(QStringLiteral("Pomkucnt")), QStringLiteral("7"));
    EXPECT_EQ(onDisk(QStringLiteral("ZapoBottom")), QStringLiteral("9000"));
    EXPECT_EQ(onDisk(QStringLiteral("ItemFlag")), QString::number(month));
    EXPECT_EQ(onDisk(QStringLiteral("ItemX")), QStringLiteral("17250"));
    EXPECT_EQ(onDisk(QStringLiteral("ItemY")), QStringLiteral("9000"));
}

TEST_F(QuietPomkuTest, StoredPositionsOffTheScreenEndUpOnIt)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int month = QDate::currentDate().month();
    struct Case {
        const char *zapoBottom;
        const char *itemX;
        const char *itemY;
    };
    // The first case stores positions of 32000 with a ZapoBottom of 0, the second negative
    // positions with a ZapoBottom of 20000; the trace labels each failure with its case's
    // ZapoBottom.
    const Case cases[] = {{"0", "32000", "32000"}, {"20000", "-20000", "-300"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.zapoBottom);
        settings::WriteBatch batch;
        settings::writeSetting(QStringLiteral("ZapoBottom"), QString::fromLatin1(c.zapoBottom));
        settings::writeSetting(QStringLiteral("ItemFlag"), QString::number(month));
        settings::writeSetting(QStringLiteral("ItemX"), QString::fromLatin1(c.itemX));
        settings::writeSetting(QStringLiteral("ItemY"), QString::fromLatin1(c.itemY));
        // The batch is committed before the launch, so pomku starts from these values.
        ASSERT_TRUE(batch.commit());
        QProcess &pomku = launch();
        ASSERT_FALSE(mascotOf(pomku).isEmpty());
        QStringList windows;
        // The mascot, the item and the list shown at start.
        ASSERT_TRUE(pumpUntil([&] { return (windows = windowsOf(pomku.processId())).size() >= 3; }, 10000));
        for (const QString &w : windows) {
            const QRect r = geometryOf(w);
            // QRect::contains with a rectangle asks for the whole window inside the primary
            // screen, not just an overlap.
            EXPECT_TRUE(screen.contains(r)) << xdotool({QStringLiteral("getwindowname"), w}).toStdString() << " at "
                                            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        }
        ASSERT_TRUE(terminate(pomku));
        // The store is reloaded so the value read is the one pomku wrote on exit.
        settings::reloadStore();
        // A missing key reads as -1 and fails the lower bound.
        const int bottom = settings::readInt16(QStringLiteral("ZapoBottom"), -1);
        // For a 1920x1080 screen, bottom() is 1079, so ZapoBottom must lie between 124 * 15 = 1860
        // and 1080 * 15 = 16200.
        EXPECT_GE(bottom, 124 * 15);
        EXPECT_LE(bottom, (screen.bottom() + 1) * 15);
    }
}
