// The mouse on the mascot and the item, the menu mfile and the about box.

#include "mascot_fixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <vector>

using namespace mascot;

namespace {

// Host captions that the tests set so that the mascot counts as busy. The first is also used in
// the double-click test, where the list must open despite it.
const QString kChecking = QStringLiteral("ポムク LAN -チェック中:home-");
const QString kDeleting = QStringLiteral("ポムク LAN -削除中:home- チェック中");

// Shows the mascot with its timers stopped and swaps the popup menu for a stub, so no real menu
// loop blocks the test and each test picks its choice through chooseNext.
class MenuMouseTest : public MascotTest {
protected:
    void SetUp() override
    {
        MascotTest::SetUp();
        show();
        // Stands in for the menu loop. It counts each opening and records whether the host's check
        // timer was running while the menu was up. It then returns the action whose objectName
        // equals chooseNext, or null when none matches, so an empty chooseNext acts as closing the
        // menu with no choice.
        form->menuRunner = [this](QMenu &menu, const QPoint &) -> QAction * {
            ++menuShown;
            checkTimerWhileOpen = host.checkTimerRunning;
            for (QAction *a : menu.actions())
                if (a->objectName() == chooseNext)
                    return a;
            return nullptr; // closed without a choice
        };
    }

    // Sends one mouse event straight to w. The global position is mapped from w's current place,
    // so local and global coordinates agree for whichever one the handler reads.
    void mouse(QWidget &w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(local), QPointF(w.mapToGlobal(local)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &event);
    }
    // A right press and release at the same point; (40, 80) is the point the tests use for the
    // mascot throughout.
    void rightClick(QPoint local = {40, 80})
    {
        mouse(*form, QEvent::MouseButtonPress, local, Qt::RightButton, Qt::RightButton);
        mouse(*form, QEvent::MouseButtonRelease, local, Qt::RightButton, Qt::NoButton);
    }
    // A press, four moves of a quarter of `by` each, then a release at the end. Global points come
    // from the fixed start, and local ones are remapped each time because the widget may move
    // during the drag. For example, by = (-60, -40) moves to (-15, -10), (-30, -20), (-45, -30)
    // and (-60, -40) from the start.
    void drag(QWidget &w, QPoint from, QPoint by)
    {
        mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        const QPoint startGlobal = w.mapToGlobal(from);
        for (int i = 1; i <= 4; ++i) {
            const QPoint global = startGlobal + by * i / 4;
            QMouseEvent move(QEvent::MouseMove, QPointF(w.mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &move);
        }
        mouse(w, QEvent::MouseButtonRelease, w.mapFromGlobal(startGlobal + by), Qt::LeftButton, Qt::NoButton);
    }
    // Gives an empty string while the tip window is hidden, so a missing tip never matches an
    // expected text.
    QString tipText() { return form->tipForm().isVisible() ? form->tipForm().msglabel->text() : QString(); }

    QString chooseNext;
    int menuShown = 0;
    // Starts true, so a test that expects false also fails if the menu stub never ran.
    bool checkTimerWhileOpen = true;
};

} // namespace

// Checks the actions in menu order: objectName, caption, separator and first enabled state. An
// empty caption in the table marks a separator.
TEST_F(MenuMouseTest, TheMenuHoldsItsEntriesInOrderWithTheirFirstStates)
{
    struct Entry {
        const char *name;
        const char *caption;
        bool enabled;
    };
    const Entry entries[] = {
        {"moption", "設定", true},         {"sep1", "", true},
        {"mcheck", "ﾒｰﾙﾁｪｯｸ", true},       {"mpopup", "ﾎﾟｯﾌﾟｱｯﾌﾟ", true},
        {"mexe1", "ﾒｰﾗｰ1", false},         {"mexe2", "ﾒｰﾗｰ2", false},
        {"malchemy", "ｺﾞﾐﾒｰﾙ練成", true},  {"sep2", "", true},
        {"mabout", "ﾊﾞｰｼﾞｮﾝ情報", true},   {"mend", "終了", true},
    };
    const QList<QAction *> actions = form->mfile().actions();
    ASSERT_EQ(actions.size(), int(std::size(entries)));
    for (int i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(entries[i].name));
        EXPECT_EQ(actions[i]->isSeparator(), QByteArray(entries[i].caption).isEmpty());
        if (!actions[i]->isSeparator()) {
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(entries[i].caption));
        }
        EXPECT_EQ(actions[i]->isEnabled(), entries[i].enabled);
    }
    EXPECT_EQ(form->mfile().title(), QStringLiteral("FILE"));

    // Only mailer1 is configured here, so mexe1 turns on while mexe2 stays greyed.
    options.mailer1 = true;
    form->applyOptions(options);
    EXPECT_TRUE(form->menuItem(QStringLiteral("mexe1"))->isEnabled());
    EXPECT_FALSE(form->menuItem(QStringLiteral("mexe2"))->isEnabled()) << "greyed while not configured";
}

// For each entry the host log must show the check timer turned off before the menu opens, then the
// command's host call. Most entries then log "on" twice; mend and a menu closed without a choice
// log it once. mabout makes no host call because its box goes through the dialogs.
TEST_F(MenuMouseTest, EachCommandRunsItsActionAndTheCheckTimerRunsAgainAfterTheMenu)
{
    options.mailer1 = options.mailer2 = true;
    form->applyOptions(options);
    struct Case {
        const char *entry;
        QStringList log;
    };
    const QString off = QStringLiteral("checktimer off"), on = QStringLiteral("checktimer on");
    const std::vector<Case> cases = {
        {"moption", {off, "mnu_opt", on, on}},
        {"mcheck", {off, "checkmail(1)", on, on}},
        {"mpopup", {off, "mnu_pop", on, on}},
        {"mexe1", {off, "ExecMailapp(1)", on, on}},
        {"mexe2", {off, "ExecMailapp(2)", on, on}},
        {"malchemy", {off, "DoAlchemy", on, on}},
        {"mabout", {off, on, on}},
        {"mend", {off, "mnu_end", on}},
        {"", {off, on}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        host.log.clear();
        // Timer1 is started before every case so that the DoAlchemy hook can see whether it was
        // stopped.
        form->Timer1.start();
        chooseNext = QString::fromLatin1(c.entry);
        bool timersDuringAlchemy = true;
        // Starts true, so the alchemy expectation also fails if DoAlchemy never calls the hook.
        host.onDoAlchemy = [&] { timersDuringAlchemy = form->Timer1.isEnabled() || form->ActTimer.isEnabled(); };
        rightClick();
        EXPECT_FALSE(checkTimerWhileOpen) << "no timed check while the menu is open";
        EXPECT_EQ(host.log, c.log);
        EXPECT_TRUE(host.checkTimerRunning);
        if (chooseNext == QLatin1String("malchemy")) {
            EXPECT_FALSE(timersDuringAlchemy) << "the mascot's timers are stopped before DoAlchemy";
        }
    }
    // Every case opened the menu exactly once, including the one closed with no choice.
    EXPECT_EQ(menuShown, int(cases.size()));
}

// For each busy caption, a right-click opens no menu, leaves the check timer alone and shows a
// refusal tip instead. A drag leaves the mascot in place and shows another tip, and a plain move
// shows the menu refusal again. The item window refuses drags in the same way.
TEST_F(MenuMouseTest, TheMenuTheTipAndDraggingAreRefusedWhileBusy)
{
    struct Case {
        QString caption;
        const char *menuText;
        const char *dragText;
    };
    const Case cases[] = {
        {kChecking, "チェック中はメニュー表示できないよ", "チェック中は動かせないよ"},
        {kDeleting, "削除中はメニュー表示できないよ", "削除中は動かせないよ"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.menuText);
        host.captionText = c.caption;
        host.log.clear();
        rightClick();
        EXPECT_EQ(menuShown, 0);
        EXPECT_TRUE(host.log.isEmpty()) << "the check timer is left alone";
        EXPECT_EQ(tipText(), QString::fromUtf8(c.menuText));

        const QPoint before = form->pos();
        drag(*form, {40, 80}, {-60, -40});
        EXPECT_EQ(form->pos(), before) << "the mascot stays";
        EXPECT_EQ(tipText(), QString::fromUtf8(c.dragText));

        // The tip is hidden first, so the move has to show the text again rather than leave the
        // earlier tip standing.
        form->tipForm().hide();
        mouse(*form, QEvent::MouseMove, {40, 80}, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(tipText(), QString::fromUtf8(c.menuText)) << "moving shows the menu refusal";

        // The item too.
        form->itemForm().ShowItem(9, 3000, 3000);
        const QPoint itemBefore = form->itemForm().pos();
        drag(form->itemForm(), {3, 3}, {50, 50});
        EXPECT_EQ(form->itemForm().pos(), itemBefore);
        EXPECT_EQ(tipText(), QString::fromUtf8(c.dragText));
    }
}

// With no busy caption the window moves by exactly the drag offset and no tip appears. The item's
// offset carries it well away from the mascot.
TEST_F(MenuMouseTest, TheLeftButtonDragsTheMascotAndTheItem)
{
    const QPoint before = form->pos();
    drag(*form, {40, 80}, {-60, -40});
    EXPECT_EQ(form->pos(), before + QPoint(-60, -40));
    EXPECT_FALSE(form->tipForm().isVisible());

    form->itemForm().ShowItem(9, 3000, 3000);
    const QPoint itemBefore = form->itemForm().pos();
    drag(form->itemForm(), {3, 3}, {-150, 220});
    EXPECT_EQ(form->itemForm().pos(), itemBefore + QPoint(-150, 220)) << "the item may go anywhere";
}

// The tip text depends on host.mailCount, and zero gets a message of its own.
TEST_F(MenuMouseTest, ThePointerOnTheMascotTellsHowMuchMailIsListed)
{
    host.mailCount = 12;
    mouse(*form, QEvent::MouseMove, {40, 80}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(tipText(), QStringLiteral("12通のメールが届いてるぜ"));
    host.mailCount = 0;
    mouse(*form, QEvent::MouseMove, {41, 80}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(tipText(), QStringLiteral("メールは届いてないよ"));
    EXPECT_TRUE(form->hasMouseTracking()) << "moves without a button reach the mascot";
}

// While asleep, a double-click clears newMailFlag and redraws at once without the envelope. The
// sleeping frame stays, and an unchanged scanCount shows the outline was not scanned again. The
// list opens even under the busy caption. In the cookie state the envelope stays until the next
// ActTimer tick.
TEST_F(MenuMouseTest, ADoubleClickClearsTheEnvelopeAndOpensTheListEvenWhileBusy)
{
    host.mailCount = 2;
    form->newMailFlag = 1;
    // Draws the sleep frame with newMailFlag set, so the envelope pixel is present before the
    // double-click.
    runStep(kStateSleep, 0);
    ASSERT_EQ(at(testpics::kEnvelopeSpot), testpics::kMailColour);
    // The step may have started the timers again, so they are stopped to keep later frames under
    // the test's control.
    form->stopTimers();
    host.captionText = kChecking;
    const int scans = form->scanCount();
    mouse(*form, QEvent::MouseButtonDblClick, {40, 80}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(form->newMailFlag, 0);
    EXPECT_NE(at(testpics::kEnvelopeSpot), testpics::kMailColour) << "the envelope goes at once";
    EXPECT_EQ(at(testpics::kFaceSpot), testpics::pieceColour(3)) << "still asleep";
    EXPECT_EQ(at(testpics::kPileSpot), testpics::pieceColour(4));
    EXPECT_EQ(form->scanCount(), scans) << "the same outline";
    EXPECT_TRUE(host.log.contains(QStringLiteral("mnu_pop")));

    // In another state the envelope goes with the next frame.
    form->newMailFlag = 1;
    runStep(kStateCookie, 0);
    host.log.clear();
    mouse(*form, QEvent::MouseButtonDblClick, {40, 80}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(host.log, QStringList{QStringLiteral("mnu_pop")});
    EXPECT_EQ(at(testpics::kEnvelopeSpot), testpics::kMailColour);
    form->ActTimer.fire();
    EXPECT_NE(at(testpics::kEnvelopeSpot), testpics::kMailColour);
}

namespace {

// Looks at the mascot's timers while the box is open.
class WatchingDialogs : public platform::Dialogs {
public:
    // Runs in the middle of message, which is when a modal box would be open. Each request is
    // recorded in shown, and the answer is always Ok.
    std::function<void()> whileOpen;
    QList<platform::MessageRequest> shown;
    platform::MsgResult message(const platform::MessageRequest &request) override
    {
        shown << request;
        if (whileOpen)
            whileOpen();
        return platform::MsgResult::Ok;
    }
};

} // namespace

// Builds its own form without the fixture so that the watching dialogs can be used. aboutText has
// three CRLF-separated lines: the version, a blank line, and host.junk padded to five digits after
// nine spaces, so 42 gives "00042".
TEST(AboutBoxTest, TheAboutBoxShowsTheVersionAndTheCounterAndFreezesTheMascot)
{
    FakeHost host;
    ScriptedRandom random;
    WatchingDialogs dialogs;
    platform::RecordingSound sound;
    const MascotPictures pics = testpics::pictures();
    zapoform form(MascotServices{host, random, dialogs, sound}, pics, TwipsScale{15, 15});
    host.junk = 42;
    const QStringList lines = form.aboutText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("ポムク LAN Ver.%1.%2%3")
                            .arg(POMKU_VERSION_MAJOR)
                            .arg(POMKU_VERSION_MINOR)
                            .arg(POMKU_VERSION_PATCH));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("         00042ポムク"));

    struct Running {
        bool timer1, actTimer;
    };
    // Three starting timer states. While the box is open both timers must be off. Afterwards each
    // timer is back as before, ActTimer keeps its 700 ms interval, and the host's check timer runs
    // even though it was off beforehand.
    for (const Running before : {Running{true, false}, Running{false, true}, Running{false, false}}) {
        form.Timer1.setEnabled(before.timer1);
        form.ActTimer.setInterval(700);
        form.ActTimer.setEnabled(before.actTimer);
        host.checkTimerRunning = false;
        dialogs.whileOpen = [&] {
            EXPECT_FALSE(form.Timer1.isEnabled());
            EXPECT_FALSE(form.ActTimer.isEnabled());
        };
        form.showAbout();
        EXPECT_EQ(form.Timer1.isEnabled(), before.timer1);
        EXPECT_EQ(form.ActTimer.isEnabled(), before.actTimer);
        EXPECT_EQ(form.ActTimer.interval(), 700);
        EXPECT_TRUE(host.checkTimerRunning);
    }
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_EQ(dialogs.shown.last().title, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(dialogs.shown.last().buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(dialogs.shown.last().text, form.aboutText());
}
