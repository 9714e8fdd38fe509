// The mascot in the checker: the real list window on one side, the engine's double on the
// other. The walk shows the list and plays the sounds at its hand-over and starts the junk
// run; the gesture follows the list's caption; the menu and the shutdown reach the window.

#include "mailform_fixture.h"
#include "mascot/desktop_mascot.h"
#include "settings/list_files.h"
#include "test_pictures.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

using mascot::DesktopMascot;
using platform::RecordingSound;

namespace {

// Builds a real MailForm and DesktopMascot joined to the engine double, with one account and two
// listed messages, the second titled to match the spam filter, and new mail waiting.
class DesktopMascotTest : public MailformTest {
protected:
    void prepare(bool option4)
    {
        settings::writeSetting(QStringLiteral("Option1value"), QStringLiteral("1"));
        settings::writeSetting(QStringLiteral("Option2value"), QStringLiteral("1"));
        // Option4value decides whether the walk ends in the junk-removal run.
        settings::writeSetting(QStringLiteral("Option4value"), option4 ? QStringLiteral("1") : QStringLiteral("0"));
        settings::writeSetting(QStringLiteral("Option11value"), QStringLiteral("1"));
        settings::writeSetting(QStringLiteral("Wavdir_alc"), QStringLiteral("/snd/alc.wav"));
        // Only Mailerdir2 is set, so of the two mailer menu items only mexe2 is enabled.
        settings::writeSetting(QStringLiteral("Mailerdir2"), QStringLiteral("/usr/bin/true"));
        addAccount(1, QStringLiteral("Home"));
        form = std::make_unique<mailform::MailForm>(mailform::Services{dialogs, sound, launcher});
        desktop = std::make_unique<DesktopMascot>(*form, engine, dialogs, sound, testpics::pictures());
        form->attach(engine, *desktop);
        // A subject of 'spam' matches this filter, which is what later marks message 2 as junk.
        settings::writeListFile(settings::kFilterFileName, QStringLiteral("[Subject]>'spam'"));
        form->loadoption();
        engine.table.create(1);
        listMessages(1, 2);
        engine.table.entry(2, 1).subjectText = QStringLiteral("spam");
        engine.table.check(1).hasNewMail = true;
        engine.newMail = 2;
        form->FillMailList();
        form->finishLoad();
        // Stopping the mascot's timers leaves every tick to the test.
        zapo().stopTimers();
    }
    mascot::zapoform &zapo() { return desktop->zapo(); }
    // Fires ActTimer until it stops; returns the intervals it ran with.
    QList<int> runSteps(int limit = 40)
    {
        QList<int> intervals;
        // limit bounds the loop in case ActTimer never stops.
        while (zapo().ActTimer.isEnabled() && limit-- > 0) {
            intervals << zapo().ActTimer.interval();
            zapo().ActTimer.fire();
        }
        return intervals;
    }
    void TearDown() override
    {
        // The form goes first, since it was attached to the mascot.
        form.reset();
        desktop.reset();
        MailformTest::TearDown();
    }
    std::unique_ptr<DesktopMascot> desktop;
};

} // namespace

TEST_F(DesktopMascotTest, TheWalkHandsOverToTheListAndTheSoundsThenRunsTheAlchemy)
{
    prepare(true);
    EXPECT_TRUE(zapo().menuItem(QStringLiteral("mexe2"))->isEnabled());
    EXPECT_FALSE(zapo().menuItem(QStringLiteral("mexe1"))->isEnabled());
    // Mail arrival sets newMailFlag and turns the list's controls off for the walk.
    desktop->startMailArrival();
    EXPECT_EQ(desktop->newMailFlag(), 1);
    EXPECT_FALSE(form->AlcBt()->isEnabled()) << "controls off during the walk";
    int elapsed = 0;
    // Ticks run until the list shows, and their intervals added up give the walk's time to the
    // hand-over.
    while (!form->isVisible() && zapo().ActTimer.isEnabled()) {
        elapsed += zapo().ActTimer.interval();
        zapo().ActTimer.fire();
    }
    EXPECT_EQ(elapsed, 2300) << "steps 0 to 13 before the hand-over";
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(zapo().balloonForm().balloonNo(), 0);
    EXPECT_EQ(sound.calls.size(), 1) << "the common sound at the hand-over";
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("startCloseTimer")));

    // The next step waits 1500 ms and turns the controls on; the one after it runs at 1000 ms and
    // starts the alchemy.
    EXPECT_EQ(runSteps(1), QList<int>({1500}));
    EXPECT_TRUE(form->AlcBt()->isEnabled()) << "controls on at the walk's end";
    EXPECT_EQ(zapo().ActTimer.interval(), 1000);
    EXPECT_FALSE(engine.calls.contains(QStringLiteral("deleteMarked(log)")));
    runSteps(1);
    // Message 2, the spam, is marked junk and the engine is asked to delete it, while the gesture
    // waits on the list's caption.
    EXPECT_EQ(engine.table.entry(2, 1).junkMark, -1) << "the alchemy ran";
    EXPECT_EQ(engine.calls.last(), QStringLiteral("deleteMarked(log)"));
    EXPECT_EQ(zapo().mascotState, mascot::kStateAlchemy) << "the gesture waits for the deletion";
    EXPECT_FALSE(form->AlcBt()->isEnabled());
}

TEST_F(DesktopMascotTest, WithoutOption4TheWalkEndsInIdle)
{
    prepare(false);
    desktop->startMailArrival();
    runSteps();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->AlcBt()->isEnabled());
    // Without the alchemy, message 2 stays unmarked and the mascot returns to its idle Timer1.
    EXPECT_EQ(engine.table.entry(2, 1).junkMark, 0);
    EXPECT_FALSE(engine.calls.contains(QStringLiteral("deleteMarked(log)")));
    EXPECT_TRUE(zapo().Timer1.isEnabled());
}

TEST_F(DesktopMascotTest, TheGestureFollowsTheListsCaptionThenPlaysItsSound)
{
    prepare(false);
    engine.prevMail = 2;
    engine.newMail = 2;
    desktop->startAlchemyGesture(0);
    EXPECT_FALSE(form->AlcBt()->isEnabled());
    form->setEngineCaption(QStringLiteral("ポムク LAN -メール削除中:Home-"));
    sound.calls.clear();
    // Steps 1 to 4 take 1500 ms and then three 200 ms waits; step 4 then polls at 1000 ms for as
    // long as the caption reads as a deletion.
    EXPECT_EQ(runSteps(8), QList<int>({1500, 200, 200, 200, 1000, 1000, 1000, 1000})) << "polls while deleting";
    form->setEngineCaption(QStringLiteral("ポムク LAN -チェック中:Home-"));
    // The first tick under the checking caption leaves step 4 for step 5 with a 500 ms wait, and
    // step 5 then polls at 1000 ms; no sound yet.
    EXPECT_EQ(runSteps(3), QList<int>({1000, 500, 1000}));
    EXPECT_TRUE(sound.calls.isEmpty());
    form->setEngineCaption(QStringLiteral("2通のメールが届いてるぜ!"));
    // Once the caption shows the result, steps 5 and 6 each run once, the controls come back, and
    // the Wavdir_alc sound plays.
    EXPECT_EQ(runSteps(), QList<int>({1000, 1000}));
    EXPECT_TRUE(form->AlcBt()->isEnabled());
    EXPECT_EQ(sound.calls, (QList<RecordingSound::Call>{{RecordingSound::Kind::Async, QStringLiteral("/snd/alc.wav")}}));
    EXPECT_FALSE(zapo().ActTimer.isEnabled());
}

TEST_F(DesktopMascotTest, TheMenuReachesTheListWindowAndTheEngine)
{
    prepare(false);
    QString choose = QStringLiteral("mpopup");
    // Stands in for the popup menu: returns the action whose objectName is choose, or null.
    zapo().menuRunner = [&](QMenu &menu, const QPoint &) -> QAction * {
        for (QAction *a : menu.actions())
            if (a->objectName() == choose)
                return a;
        return nullptr;
    };
    engine.calls.clear();
    zapo().openMenu(QPoint(10, 10));
    EXPECT_TRUE(form->isVisible()) << "ﾎﾟｯﾌﾟｱｯﾌﾟ shows the list";
    // The check timer is stopped while the menu is open and started twice afterwards.
    EXPECT_EQ(engine.calls, QStringList({"stopCheckTimer", "startCheckTimer", "startCheckTimer"}));

    choose = QStringLiteral("mcheck");
    engine.calls.clear();
    zapo().openMenu(QPoint(10, 10));
    // mcheck checks account 1 between the stop and the restarts.
    EXPECT_EQ(engine.calls, QStringList({"stopCheckTimer", "checkmail(1)", "startCheckTimer", "startCheckTimer"}));

    // The list's caption is the busy signal.
    form->setEngineCaption(QStringLiteral("ポムク LAN -チェック中:Home-"));
    engine.calls.clear();
    zapo().openMenu(QPoint(10, 10));
    // While the caption shows a check, the menu is refused: the engine gets no calls and the tip
    // window shows a message instead.
    EXPECT_TRUE(engine.calls.isEmpty());
    EXPECT_EQ(zapo().tipForm().msglabel->text(), QStringLiteral("チェック中はメニュー表示できないよ"));
}

TEST_F(DesktopMascotTest, ShutdownStoresTheMascotAndTheItemAndClosesTheirWindows)
{
    prepare(false);
    zapo().zapoBottom = 9000;
    zapo().itemFlag = 10;
    // The item is shown at twips (6000, 4500), then dragged 30 pixels left and 12 down.
    zapo().itemForm().ShowItem(9, 6000, 4500);
    zapo().itemForm().move(zapo().itemForm().pos() + QPoint(-30, 12)); // dragged
    zapo().balloonForm().ShowHuki(2, 3000, 3000);
    // A Yes is queued for any dialog that queryUnload shows.
    dialogs.answers = {platform::MsgResult::Yes};
    engine.timer1.stop();
    ASSERT_TRUE(form->queryUnload());
    EXPECT_EQ(settings::readSetting(QStringLiteral("ZapoBottom")), QStringLiteral("9000"));
    EXPECT_EQ(settings::readSetting(QStringLiteral("ItemFlag")), QStringLiteral("10"));
    // The stored item position follows the dragged window, in twips: 6000 - 30*15 = 5550 and 4500
    // + 12*15 = 4680.
    EXPECT_EQ(settings::readMeasure(QStringLiteral("ItemX"), 0), 6000 - 30 * 15);
    EXPECT_EQ(settings::readMeasure(QStringLiteral("ItemY"), 0), 4500 + 12 * 15);
    EXPECT_FALSE(zapo().isVisible());
    EXPECT_FALSE(zapo().balloonForm().isVisible());
    EXPECT_FALSE(zapo().itemForm().isVisible());
    EXPECT_FALSE(zapo().tipForm().isVisible());
    EXPECT_FALSE(zapo().Timer1.isEnabled());
}
