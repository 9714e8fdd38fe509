// The mascot in the whole checker, end to end on a real X display against a real Dovecot:
// new mail arrives, the mascot walks out and back (its window as the X server holds it at
// every frame), the list pops up, the junk is removed while the gesture plays, the mascot
// returns; then the mouse as a person uses it (xdotool): the menu, the double click, a drag.
// Last, the real pomku program with an item of this month.

#include "blocking_pop3_client.h"
#include "dovecot_server.h"
#include "mail_builder.h"
#include "mailform/engine_link.h"
#include "mailform/mailform.h"
#include "mascot/desktop_mascot.h"
#include "platform/dialogs.h"
#include "platform/process_launcher.h"
#include "platform/single_instance.h"
#include "platform/sound.h"
#include "pump.h"
#include "settings/account.h"
#include "settings/settings_store.h"
#include "temp_user_dirs.h"
#include "x_probe.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <vector>

using testsupport::pumpFor;
using testsupport::pumpUntil;

namespace {

QString screenshot(const QString &name)
{
    const QString dir = qEnvironmentVariable("POMKU_BINARY_DIR") + QStringLiteral("/screenshots");
    QProcess::execute(QStringLiteral("mkdir"), {QStringLiteral("-p"), dir});
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    return path;
}

QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    EXPECT_TRUE(process.waitForFinished(10000)) << arguments.join(u' ').toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Puts the pointer at `p` ("--sync" would wait for ever when it is there already).
QStringList at(QPoint p)
{
    return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("sleep"),
            QStringLiteral("0.2")};
}

// What the X server shows of the mascot, sampled every few milliseconds.
struct Sample {
    QRect geometry;
    qint16 state;
    QString caption;
    bool listShown;
};

class MascotEndToEndTest : public TempUserDirsTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X display";
        ASSERT_TRUE(probe.connected());
        TempUserDirsTest::SetUp();
        settings::reloadStore();
        dovecot.addUser("taro", "himitsu");
        ASSERT_TRUE(dovecot.start()) << dovecot.error().toStdString();
        using testsupport::jisWord;
        using testsupport::rawMail;
        dovecot.deliver("taro", {
            rawMail(jisWord(QStringLiteral("山田 太郎")) + " <yamada@example.jp>", jisWord(QStringLiteral("会議の資料")),
                    "明日の会議の資料です。\n"),
            rawMail("Lucky Winner <promo@spam.example>", "You have won a prize", "Click here\n"),
            rawMail(jisWord(QStringLiteral("佐藤 花子")) + " <hanako@example.jp>", jisWord(QStringLiteral("ランチ")),
                    "お昼どう？\n"),
            rawMail("Billing <billing@spam.example>", "Invoice 2007", "Pay now\n"),
        });
        settings::Account account = settings::clearadata();
        account.Aname = QStringLiteral("自宅");
        account.Hname = QStringLiteral("127.0.0.1");
        account.Portno = qint16(dovecot.port());
        account.Uname = QStringLiteral("taro");
        account.Passw = QStringLiteral("himitsu");
        settings::saveadata(1, account);
        settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("1"));
        settings::writeSetting(QStringLiteral("Option1value"), QStringLiteral("1")); // the list pops up
        settings::writeSetting(QStringLiteral("Option5value"), QStringLiteral("1")); // a check at start
        settings::writeSetting(QStringLiteral("Option6value"), QStringLiteral("1")); // in front
        settings::writeSetting(QStringLiteral("Option7value"), QStringLiteral("1")); // exit without asking
        settings::writeSetting(QStringLiteral("ZapoBottom"), QStringLiteral("9000"));
        for (int slot = 0; slot < 6; ++slot)
            settings::writeSetting(QStringLiteral("Hotkeynum%1").arg(slot), QStringLiteral("0"));
    }
    void TearDown() override
    {
        dovecot.stop();
        TempUserDirsTest::TearDown();
    }
    int serverCount()
    {
        testsupport::BlockingPop3Client client;
        if (!client.connectTo(dovecot.port()) || !client.login("taro", "himitsu"))
            return -1;
        const int count = client.stat().first;
        client.command("QUIT");
        return count;
    }

    testsupport::DovecotServer dovecot;
    XProbe probe;
};

} // namespace

TEST_F(MascotEndToEndTest, NewMailWalkListGestureAndTheMouse)
{
    platform::ScriptedDialogs dialogs;
    platform::RecordingSound sound;
    platform::RecordingProcessLauncher launcher;
    mailform::MailForm form(mailform::Services{dialogs, sound, launcher});
    mailform::EngineLink engine(form, dialogs);
    mascot::DesktopMascot desktop(form, engine, dialogs, sound);
    engine.setMascot(desktop);
    form.attach(engine, desktop);
    mascot::zapoform &zapo = desktop.zapo();
    const xcb_window_t window = xcb_window_t(zapo.winId());

    std::vector<Sample> samples;
    bool shotStride = false, shotHandOver = false, shotGesture = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const Sample s{probe.geometry(window), zapo.mascotState, form.windowTitle(), form.isVisible()};
        if (samples.empty() || samples.back().geometry != s.geometry || samples.back().state != s.state
            || samples.back().caption != s.caption || samples.back().listShown != s.listShown)
            samples.push_back(s);
        // Photographs a moment once the windows of that moment have been drawn.
        auto shootSoon = [](bool &taken, const QString &name) {
            taken = true;
            QTimer::singleShot(250, [name] { screenshot(name); });
        };
        if (!shotStride && s.geometry.width() == 71)
            shootSoon(shotStride, QStringLiteral("e2e_walk_stride"));
        if (!shotHandOver && s.listShown && zapo.balloonForm().isVisible())
            shootSoon(shotHandOver, QStringLiteral("e2e_walk_hand_over"));
        if (!shotGesture && s.state == mascot::kStateAlchemy && s.caption.contains(QStringLiteral("削除中")))
            shootSoon(shotGesture, QStringLiteral("e2e_gesture"));
    });
    poll.start(5);

    platform::SingleInstance instance(QStringLiteral("pomku"));
    ASSERT_TRUE(form.startUp(instance));
    form.hide(); // the list comes back when the mail does
    const int home = zapo.zapoRight;
    const int bottom = qRound(zapo.zapoBottom / 15.0);
    ASSERT_TRUE(pumpUntil([&] { return probe.isViewable(window); }));

    // The check, the walk, the hand-over, the junk run, the gesture, the re-check.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return serverCount() == 2 && form.windowTitle() == QStringLiteral("2通のメールが届いてるぜ!")
                   && zapo.Timer1.isEnabled();
        },
        60000))
        << form.windowTitle().toStdString();
    poll.stop();

    // The walk as the X server showed it: each frame's size, right edge and bottom edge.
    struct Frame {
        int w, h, moved;
    };
    const std::vector<Frame> walk = {{77, 124, 0},   {44, 152, 0},   {56, 152, 200}, {44, 152, 400},
                                     {71, 150, 700}, {44, 152, 900}, {56, 152, 1100}, {44, 152, 1300},
                                     {48, 152, 1300}, {56, 152, 1100}, {48, 152, 900}, {71, 150, 700},
                                     {48, 152, 500}, {56, 152, 300}, {48, 152, 0},   {77, 124, 0}};
    std::vector<QRect> shown;
    for (const Sample &s : samples)
        if (shown.empty() || shown.back() != s.geometry)
            shown.push_back(s.geometry);
    ASSERT_GE(shown.size(), walk.size());
    for (size_t i = 0; i < walk.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i);
        EXPECT_EQ(shown[i].size(), QSize(walk[i].w, walk[i].h));
        EXPECT_EQ(shown[i].x() + shown[i].width(), qRound((home + walk[i].moved) / 15.0)) << "right edge";
        EXPECT_EQ(shown[i].y() + shown[i].height(), bottom) << "bottom edge";
    }
    for (size_t i = walk.size(); i < shown.size(); ++i)
        EXPECT_EQ(shown[i], shown[walk.size() - 1]) << "after the walk the mascot stays on its column";

    // The list popped up at the hand-over, on the walk's last frame; the junk went while the
    // gesture played; the mascot came back to idle.
    auto firstList = std::find_if(samples.begin(), samples.end(), [](const Sample &s) { return s.listShown; });
    ASSERT_NE(firstList, samples.end());
    EXPECT_EQ(firstList->geometry.size(), QSize(48, 152));
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](const Sample &s) {
        return s.state == mascot::kStateAlchemy && s.caption.contains(QStringLiteral("削除中"));
    })) << "the deletion ran while the gesture played";
    EXPECT_TRUE(shotStride && shotHandOver && shotGesture);
    EXPECT_EQ(engine.junkCounter(), 2);
    EXPECT_EQ(zapo.geometry().size(), QSize(77, 124));
    EXPECT_EQ(zapo.zapoRight, home);
    EXPECT_TRUE(form.AlcBt()->isEnabled());
    EXPECT_EQ(zapo.newMailFlag, 1) << "the new mail that was not junk is still unseen";

    // --- The mouse, as a person uses it. The mascot holds still meanwhile. ---
    zapo.stopTimers();
    pumpFor(300);
    const QPoint body = zapo.mapToGlobal(QPoint(40, 85));
    ASSERT_TRUE(zapo.mask().contains(QPoint(40, 85)));

    // A right click opens the menu; the periodic check waits while it is open.
    bool menuSeen = false, checkTimerWhileOpen = true;
    QStringList entries;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || menuSeen)
            return;
        menuSeen = true;
        checkTimerWhileOpen = engine.engine().checktimer.isEnabled();
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                entries << a->text();
        screenshot(QStringLiteral("e2e_menu"));
        menu->close();
    });
    watch.start(20);
    xdotool(at(body) << QStringLiteral("click") << QStringLiteral("3"));
    ASSERT_TRUE(pumpUntil([&] { return menuSeen && !QApplication::activePopupWidget(); }, 10000));
    watch.stop();
    EXPECT_FALSE(checkTimerWhileOpen);
    EXPECT_TRUE(engine.engine().checktimer.isEnabled()) << "started again once the menu closed";
    EXPECT_EQ(entries, QStringList({"設定", "ﾒｰﾙﾁｪｯｸ", "ﾎﾟｯﾌﾟｱｯﾌﾟ", "ﾒｰﾗｰ1", "ﾒｰﾗｰ2", "ｺﾞﾐﾒｰﾙ練成",
                                    "ﾊﾞｰｼﾞｮﾝ情報", "終了"}));

    // A double click opens the list and takes the envelope away.
    form.hide();
    ASSERT_TRUE(pumpUntil([&] { return !form.isVisible(); }));
    xdotool(at(body) << QStringLiteral("click") << QStringLiteral("--repeat") << QStringLiteral("2")
                     << QStringLiteral("--delay") << QStringLiteral("60") << QStringLiteral("1"));
    EXPECT_TRUE(pumpUntil([&] { return form.isVisible(); }, 5000)) << "the list opened";
    EXPECT_EQ(zapo.newMailFlag, 0);
    form.hide();

    // A drag moves it; the idle tick keeps the new height and puts it back on its column.
    const QRect before = probe.geometry(window);
    QStringList drag = at(body) << QStringLiteral("mousedown") << QStringLiteral("1");
    for (int i = 1; i <= 6; ++i)
        drag << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(body.x() - 10 * i)
             << QString::number(body.y() - 15 * i);
    drag << QStringLiteral("mouseup") << QStringLiteral("1");
    xdotool(drag);
    EXPECT_TRUE(pumpUntil([&] { return probe.geometry(window).topLeft() == before.topLeft() + QPoint(-60, -90); }))
        << "dragged";
    zapo.Timer1.start();
    EXPECT_TRUE(pumpUntil([&] { return probe.geometry(window).topLeft() == before.topLeft() + QPoint(0, -90); }, 5000))
        << "back on its column at the new height";
    EXPECT_EQ(zapo.zapoBottom, (before.bottom() + 1 - 90) * 15);

    // Shutdown stores where it sits now.
    ASSERT_TRUE(form.queryUnload(false));
    EXPECT_EQ(settings::readSetting(QStringLiteral("ZapoBottom")), QString::number((before.bottom() + 1 - 90) * 15));
    EXPECT_EQ(settings::readSetting(QStringLiteral("Pomkucnt")), QStringLiteral("2"));
}

TEST_F(MascotEndToEndTest, RealPomkuSitsAtTheRightEdgeWithItsItemAndEndsFromItsMenu)
{
    const QString binary = qEnvironmentVariable("POMKU_BINARY_DIR") + QStringLiteral("/app/pomku");
    ASSERT_TRUE(QFile::exists(binary)) << binary.toStdString();
    const int month = QDate::currentDate().month();
    settings::writeSetting(QStringLiteral("Option5value"), QStringLiteral("0"));
    settings::writeSetting(QStringLiteral("ItemFlag"), QString::number(month));
    settings::writeSetting(QStringLiteral("ItemX"), QStringLiteral("17250"));
    settings::writeSetting(QStringLiteral("ItemY"), QStringLiteral("9000"));
    QProcess pomku;
    pomku.setProcessChannelMode(QProcess::ForwardedChannels);
    pomku.start(binary, {});
    ASSERT_TRUE(pomku.waitForStarted());

    auto find = [](const QString &name) {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), name})
            .section(u'\n', 0, 0);
    };
    QString mascotId;
    ASSERT_TRUE(pumpUntil([&] { return !(mascotId = find(QStringLiteral("^ザポ$"))).isEmpty(); }, 20000));
    const xcb_window_t window = xcb_window_t(mascotId.toULong());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect g = probe.geometry(window);
    EXPECT_EQ(g.size(), QSize(77, 124));
    EXPECT_EQ(g.x() + g.width(), screen.width() - 40) << "the right edge 40 pixels from the screen's";
    EXPECT_EQ(g.y() + g.height(), 600);
    const QRegion outline = probe.boundingShape(window);
    EXPECT_FALSE(outline.isEmpty());
    EXPECT_NE(outline, QRegion(0, 0, 77, 124)) << "shaped, not a rectangle";
    EXPECT_TRUE(probe.netWmState(window).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));

    // The item of this month came back by its bottom-right corner.
    bool itemShown = false;
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (xcb_window_t w : probe.stackingOrder()) {
                const QRect r = probe.geometry(w);
                if (w != window && probe.isViewable(w) && r.right() + 1 == 1150 && r.bottom() + 1 == 600)
                    itemShown = true;
            }
            return itemShown;
        },
        10000));
    screenshot(QStringLiteral("e2e_pomku_desktop"));

    // The menu's last entry ends the program.
    const QPoint body = g.topLeft() + QPoint(40, 85);
    xdotool(at(body) << QStringLiteral("click") << QStringLiteral("3"));
    pumpFor(800);
    xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")});
    ASSERT_TRUE(pomku.waitForFinished(20000)) << "終了 ended pomku";
    EXPECT_EQ(pomku.exitCode(), 0);
    settings::reloadStore();
    EXPECT_EQ(settings::readSetting(QStringLiteral("ItemFlag")), QString::number(month));
    EXPECT_EQ(settings::readMeasure(QStringLiteral("ItemX"), 0), 17250);
    EXPECT_EQ(settings::readMeasure(QStringLiteral("ItemY"), 0), 9000);
    EXPECT_EQ(settings::readSetting(QStringLiteral("ZapoBottom")), QStringLiteral("9000"));
}
