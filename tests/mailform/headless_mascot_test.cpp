/*
 * Drives a HeadlessMascot attached to a MailForm by firing its ActTimer by hand, then checks what
 * the form, the recording engine and the sound recorder saw. prepare writes the options and an
 * account, builds the form and then the mascot on it, loads a subject filter, and fills a list of
 * two messages where only the second matches that filter. The tests add up or collect the timer's
 * intervals, so each step's timing is pinned down as well as its effect.
 */
#include "mailform_fixture.h"

#include "mailform/headless_mascot.h"
#include "settings/list_files.h"

#include <QToolButton>

// Without the character, the arrival walk still shows the list and plays the sounds at the
// hand-over and runs the alchemy a second after the walk's end.
class HeadlessMascotTest : public MailformTest {
protected:
    // option4 decides whether the walk ends in the alchemy. All settings and the filter file are
    // written before loadoption, so that it reads them.
    void prepare(bool option4)
    {
        settings::writeSetting(QStringLiteral("Option1value"), QStringLiteral("1"));
        settings::writeSetting(QStringLiteral("Option2value"), QStringLiteral("1"));
        settings::writeSetting(QStringLiteral("Option4value"), option4 ? QStringLiteral("1") : QStringLiteral("0"));
        settings::writeSetting(QStringLiteral("Option11value"), QStringLiteral("1"));
        settings::writeSetting(QStringLiteral("Wavdir_alc"), QStringLiteral("/snd/alc.wav"));
        addAccount(1, QStringLiteral("Home"));
        // The form comes first because HeadlessMascot takes it by reference; attach then wires the
        // engine and the mascot into the form.
        form = std::make_unique<mailform::MailForm>(mailform::Services{dialogs, sound, launcher});
        headless = std::make_unique<mailform::HeadlessMascot>(*form, engine, sound);
        form->attach(engine, *headless);
        // This filter matches the subject set on entry (2, 1) below, so the alchemy has one
        // message to mark.
        settings::writeListFile(settings::kFilterFileName, QStringLiteral("[Subject]>'spam'"));
        form->loadoption();
        engine.table.create(1);
        listMessages(1, 2);
        engine.table.entry(2, 1).subjectText = QStringLiteral("spam");
        engine.table.check(1).hasNewMail = true;
        form->FillMailList();
    }
    // Fires ActTimer until it stops; returns the intervals it ran with.
    QList<int> runSteps(int limit = 40)
    {
        QList<int> intervals;
        // The post-decrement makes runSteps(1) fire exactly once, and the default of 40 stops a
        // timer that keeps re-arming.
        while (headless->ActTimer().isEnabled() && limit-- > 0) {
            intervals << headless->ActTimer().interval();
            headless->ActTimer().fire();
        }
        return intervals;
    }
    void TearDown() override
    {
        // Both objects are destroyed before the fixture's own TearDown, because they were built on
        // its dialogs, sound, launcher and engine members.
        form.reset();
        headless.reset();
        MailformTest::TearDown();
    }
    std::unique_ptr<mailform::HeadlessMascot> headless;
};

TEST_F(HeadlessMascotTest, ArrivalHandsOverAtTheWalksMomentThenRunsTheAlchemy)
{
    prepare(true);
    headless->startMailArrival();
    EXPECT_EQ(headless->newMailFlag(), 1);
    EXPECT_FALSE(form->AlcBt()->isEnabled()) << "controls off during the walk";
    int elapsed = 0;
    // The loop stops right after the fire that shows the form, so elapsed sums only the intervals
    // up to the hand-over.
    while (!form->isVisible() && headless->ActTimer().isEnabled()) {
        elapsed += headless->ActTimer().interval();
        headless->ActTimer().fire();
    }
    EXPECT_EQ(elapsed, mailform::HeadlessMascot::kWalkToHandOverMs);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(sound.calls.size(), 1) << "the common sound at the hand-over";
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("startCloseTimer")));
    EXPECT_FALSE(engine.calls.contains(QStringLiteral("deleNext")));

    // The single step after the hand-over runs at 1500 ms and is the walk's end. It turns the
    // controls back on and re-arms the timer with kEndToAlchemyMs.
    EXPECT_EQ(runSteps(1), QList<int>({1500}));
    EXPECT_TRUE(form->AlcBt()->isEnabled()) << "controls on at the walk's end";
    EXPECT_EQ(headless->ActTimer().interval(), mailform::HeadlessMascot::kEndToAlchemyMs);
    EXPECT_FALSE(engine.calls.contains(QStringLiteral("deleNext")));
    runSteps(1);
    EXPECT_EQ(engine.table.entry(2, 1).junkMark, -1) << "the alchemy ran";
    // The alchemy's last two engine calls must be subReset followed by deleNext.
    EXPECT_EQ(engine.calls.mid(engine.calls.size() - 2), QStringList({"subReset", "deleNext"}));
    EXPECT_EQ(headless->mascotState(), 5) << "the alchemy gesture waits for the deletion";
}

TEST_F(HeadlessMascotTest, WithoutOption4TheWalkEndsInIdle)
{
    prepare(false);
    headless->startMailArrival();
    // With the default limit this runs the whole walk until the timer stops.
    runSteps();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->AlcBt()->isEnabled());
    EXPECT_EQ(engine.table.entry(2, 1).junkMark, 0);
    EXPECT_FALSE(engine.calls.contains(QStringLiteral("deleNext")));
}

TEST_F(HeadlessMascotTest, AlchemyGestureWaitsForDeletionAndRecheckThenPlaysItsSound)
{
    prepare(false);
    engine.prevMail = 2;
    engine.newMail = 2;
    headless->startMailArrival();
    // The new-mail flag is cleared first, so the gesture starts from a state with no pending
    // arrival.
    headless->clearNewMailFlag();
    headless->startAlchemyGesture(0);
    EXPECT_FALSE(form->AlcBt()->isEnabled());
    form->setWindowTitle(QStringLiteral("ポムク LAN -メール削除中:Home-"));
    // The recorder is emptied so that only the gesture's own sound is checked at the end.
    sound.calls.clear();
    const QList<int> deleting = runSteps(8);
    // Here the window title is the deletion title: after 1500 ms the timer polls three times at
    // 200 ms and then steps down to 1000 ms.
    EXPECT_EQ(deleting, QList<int>({1500, 200, 200, 200, 1000, 1000, 1000, 1000})) << "polls while deleting";
    form->setWindowTitle(QStringLiteral("ポムク LAN -チェック中:Home-"));
    // Under the checking title the intervals run 1000, 500, 1000, and no sound plays yet.
    EXPECT_EQ(runSteps(3), QList<int>({1000, 500, 1000}));
    EXPECT_TRUE(sound.calls.isEmpty());
    form->setWindowTitle(QStringLiteral("2通のメールが届いてるぜ!"));
    // Under the count title, two more 1000 ms steps finish the gesture. Its sound plays once,
    // asynchronously, from Wavdir_alc, and the timer stops.
    EXPECT_EQ(runSteps(), QList<int>({1000, 1000}));
    EXPECT_TRUE(form->AlcBt()->isEnabled());
    EXPECT_EQ(sound.calls, (QList<platform::RecordingSound::Call>{{platform::RecordingSound::Kind::Async,
                                                                   QStringLiteral("/snd/alc.wav")}}));
    EXPECT_FALSE(headless->ActTimer().isEnabled());
}
