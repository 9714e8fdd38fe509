// Do_actAlchemy, the junk-removal gesture, and Do_actAlchemy2, the making of an item.

#include "mascot_fixture.h"

#include <QAction>

using namespace mascot;
using platform::RecordingSound;

namespace {

// Shows the mascot at (600, 300) so the balloon and item positions below can be worked out from a
// known place.
class AlchemyTest : public MascotTest {
protected:
    void SetUp() override
    {
        MascotTest::SetUp();
        show();
        form->move(600, 300);
    }
    // Runs the step timer's tick and checks where it leads.
    void expectNext(int step, int ms)
    {
        // Checks what the last tick left behind: ActTimer still running, animStep at the next
        // step, and that step's wait as the interval.
        EXPECT_TRUE(form->ActTimer.isEnabled());
        EXPECT_EQ(form->animStep, step);
        EXPECT_EQ(form->ActTimer.interval(), ms);
    }
    // Expected mask of a frame with an overlay block of the given size put at the given point: the
    // non-mask pixels of what testpics::withBlock returns.
    QRegion outline(const QImage &frame, const QImage &overlay, QSize block, QPoint at)
    {
        return testpics::nonMaskPixels(testpics::withBlock(frame, overlay, block, at));
    }
};

} // namespace

TEST_F(AlchemyTest, TheGestureWaitsForTheDeletionAndTheCheckAfterIt)
{
    form->newMailFlag = 1;
    host.prevCount = 3;
    host.mailCount = 0; // newMailCount is reset while the deletion runs
    host.captionText = QStringLiteral("ポムク LAN -削除中:home-");
    form->stopTimers();
    // Mode 0 shows balloon 3. The gesture turns off the Alc button and the mcheck and malchemy
    // menu items until it ends.
    form->startAlchemyGesture(0);

    EXPECT_EQ(form->mascotState, kStateAlchemy);
    EXPECT_FALSE(host.alcBtEnabled);
    EXPECT_FALSE(form->menuItem(QStringLiteral("mcheck"))->isEnabled());
    EXPECT_FALSE(form->menuItem(QStringLiteral("malchemy"))->isEnabled());
    EXPECT_TRUE(testpics::sameArea(form->mask(), outline(pics.pic_zapo[0], pics.pic_zapo[4], {18, 20}, {7, 97})))
        << "the letter pile, whatever the mail count";
    EXPECT_EQ(form->canvas().pixel(testpics::kFaceSpot), testpics::zapo2Colour(0));
    EXPECT_EQ(form->balloonForm().balloonNo(), 3);
    // The balloon sits 770 twips left of the mascot's left edge, level with its top: (600*15 -
    // 770)/15 = 548.67, rounded to 549.
    EXPECT_EQ(form->balloonForm().pos(), QPoint(qRound((600 * 15 - 770) / 15.0), 300));
    // Step 1 waits 1500 ms; steps 2 to 4 then wait 200 ms each.
    expectNext(1, 1500);

    form->ActTimer.fire();
    EXPECT_EQ(form->balloonForm().balloonNo(), -1);
    EXPECT_TRUE(testpics::sameArea(form->mask(), testpics::nonMaskPixels(pics.pic_zapo2[1])));
    expectNext(2, 200);
    form->ActTimer.fire();
    EXPECT_TRUE(testpics::sameArea(form->mask(), testpics::nonMaskPixels(pics.pic_zapo2[2])));
    expectNext(3, 200);
    form->ActTimer.fire();
    EXPECT_TRUE(testpics::sameArea(form->mask(), testpics::nonMaskPixels(pics.pic_zapo2[3])));
    expectNext(4, 200);

    // Step 4 repeats every 1000 ms on the same frame while the caption says the deletion is
    // running.
    for (int poll = 0; poll < 3; ++poll) {
        form->ActTimer.fire();
        EXPECT_TRUE(testpics::sameArea(form->mask(), testpics::nonMaskPixels(pics.pic_zapo2[4])));
        expectNext(4, 1000);
    }
    // The deletion ends and the re-check runs: step 5 holds while the caption says so.
    host.captionText = QStringLiteral("ポムク LAN -チェック中:home-");
    form->ActTimer.fire();
    // The first tick after the caption changes moves on to step 5 with a 500 ms wait; step 5 then
    // polls every 1000 ms while the re-check runs.
    expectNext(5, 500);
    for (int poll = 0; poll < 3; ++poll) {
        form->ActTimer.fire();
        EXPECT_TRUE(
            testpics::sameArea(form->mask(), outline(pics.pic_zapo2[3], pics.pic_zapo2[6], {19, 24}, {7, 92})));
        expectNext(5, 1000);
        // newMailFlag is not judged while the re-check is still running.
        EXPECT_EQ(form->newMailFlag, 1);
    }
    // The re-check found as many messages as there were before the new ones: all were junk.
    host.mailCount = 3;
    host.captionText = QStringLiteral("3通のメールが届いてるぜ!");
    // mailCount 3 equals prevCount 3, so every new mail was removed and newMailFlag drops to 0.
    form->ActTimer.fire();
    EXPECT_EQ(form->newMailFlag, 0);
    expectNext(6, 1000);
    // The controls stay off through step 6 and come back with the last tick.
    EXPECT_FALSE(host.alcBtEnabled);

    form->ActTimer.fire();
    EXPECT_TRUE(host.alcBtEnabled);
    EXPECT_TRUE(form->menuItem(QStringLiteral("mcheck"))->isEnabled());
    EXPECT_NE(form->canvas().pixel(testpics::kEnvelopeSpot), testpics::kMailColour) << "the envelope is gone";
    // The pile is still drawn because mailCount is 3, while the envelope follows newMailFlag.
    EXPECT_EQ(form->canvas().pixel(testpics::kPileSpot), testpics::pieceColour(4)) << "mail is still listed";
    EXPECT_TRUE(form->Timer1.isEnabled());
    EXPECT_FALSE(form->ActTimer.isEnabled());
}

TEST_F(AlchemyTest, TheEnvelopeStaysWhenSomeNewMailWasNotJunkAndModeOneSaysSo)
{
    form->newMailFlag = 1;
    host.prevCount = 3;
    host.mailCount = 5;
    // Mode 1 shows balloon 4 in place of balloon 3.
    form->startAlchemyGesture(1);
    EXPECT_EQ(form->balloonForm().balloonNo(), 4) << "selected mail is removed";
    // With no busy caption each step moves on at its first tick, so six ticks run the gesture to
    // its end.
    for (int step = 1; step <= 6; ++step)
        form->ActTimer.fire();
    // mailCount 5 is more than prevCount 3, so some new mail stayed, and the flag and the envelope
    // are kept.
    EXPECT_EQ(form->newMailFlag, 1);
    EXPECT_EQ(form->canvas().pixel(testpics::kEnvelopeSpot), testpics::kMailColour);

    // Without listed mail there is no envelope even while the flag is set.
    host.prevCount = 1;
    host.mailCount = 0;
    // mailCount 0 is not prevCount 1, so the flag stays 1; the envelope is drawn only while mail
    // is listed.
    form->startAlchemyGesture(0);
    for (int step = 1; step <= 6; ++step)
        form->ActTimer.fire();
    EXPECT_EQ(form->newMailFlag, 1);
    EXPECT_NE(form->canvas().pixel(testpics::kEnvelopeSpot), testpics::kMailColour);
}

TEST_F(AlchemyTest, TheAlchemySoundIsTheFileTheBeepOrNothing)
{
    struct Case {
        bool on;
        QString path;
        QList<RecordingSound::Call> calls;
    };
    const QList<Case> cases = {
        {false, QStringLiteral("/tmp/done.wav"), {}},
        {true, QStringLiteral("/tmp/done.wav"), {{RecordingSound::Kind::Async, QStringLiteral("/tmp/done.wav")}}},
        {true, QString(), {{RecordingSound::Kind::Beep, QString()}}},
    };
    for (const Case &c : cases) {
        // The sound comes when the gesture ends: the file asynchronously when a path is set, the
        // beep when the path is empty, nothing when switched off.
        options.alchemySound = c.on;
        options.alchemySoundPath = c.path;
        form->applyOptions(options);
        sound.calls.clear();
        form->startAlchemyGesture(0);
        for (int step = 1; step <= 6; ++step)
            form->ActTimer.fire();
        EXPECT_EQ(sound.calls, c.calls);
    }
}

TEST_F(AlchemyTest, AGestureFrozenByACheckGoesOnAfterItButAFinishedOneIsLeft)
{
    host.captionText = QStringLiteral("ポムク LAN -削除中:home-");
    form->startAlchemyGesture(0);
    for (int step = 1; step <= 4; ++step)
        form->ActTimer.fire();
    ASSERT_EQ(form->animStep, 4);
    form->freezeMascot(); // a check by the hot key
    host.captionText = QStringLiteral("ポムク LAN");
    form->returnMascotToBase(); // that check ended without new mail
    // returnMascotToBase resumes a gesture still under way at the step where it was frozen, with
    // ActTimer running again.
    EXPECT_EQ(form->mascotState, kStateAlchemy);
    EXPECT_EQ(form->animStep, 4);
    EXPECT_TRUE(form->ActTimer.isEnabled()) << "not left frozen";
    // Step 4 sees no deleting caption and moves on; steps 5 and 6 then finish the gesture and
    // restart Timer1.
    form->ActTimer.fire();
    form->ActTimer.fire();
    form->ActTimer.fire();
    EXPECT_TRUE(form->Timer1.isEnabled()) << "the gesture ended";
    EXPECT_EQ(form->mascotState, kStateAlchemy) << "its number stays until the next idle draw";

    // Now a check freezes the idle mascot and ends without mail: back to the base frame.
    form->freezeMascot();
    form->returnMascotToBase();
    // With the gesture over, the same two calls put the mascot into kStateRestore and start
    // ActTimer to draw the base frame.
    EXPECT_EQ(form->mascotState, kStateRestore);
    EXPECT_TRUE(form->ActTimer.isEnabled());
}

TEST_F(AlchemyTest, TenRemovedJunkMailsBecomeTheItemOfTheMonth)
{
    struct Case {
        QDate day;
        int month;
        bool hangs; // June and August hang from the top of the screen
    };
    const Case cases[] = {{{2024, 10, 3}, 10, false}, {{2024, 6, 20}, 6, true}, {{2025, 8, 1}, 8, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.month);
        today = c.day;
        form->itemFlag = 0;
        form->itemForm().Unload();
        // 25 removed junk mails, a free item slot (itemFlag 0) and the draw giving r = 77 let the
        // Timer1 tick start Alchemy2.
        host.junk = 25;
        host.mailCount = 0;
        form->newMailFlag = 1;
        random.values = {0.38}; // r = 77
        form->Timer1.fire();
        ASSERT_EQ(form->mascotState, kStateAlchemy2);
        const int x = form->x(), y = form->y(); // the tick put the mascot back on its column
        EXPECT_EQ(form->balloonForm().balloonNo(), 5);
        // Balloon 5 goes 770 twips left of the mascot, level with its top, as in the removal
        // gesture.
        EXPECT_EQ(form->balloonForm().pos(), QPoint(qRound((x * 15 - 770) / 15.0), y));
        EXPECT_TRUE(
            testpics::sameArea(form->mask(), outline(pics.pic_zapo2[3], pics.pic_zapo2[6], {19, 24}, {7, 92})));
        expectNext(1, 1500);
        // Indexed by step, with entry 0 unused. Step 1 shows frame 1 with overlay pic_zapo2[5],
        // and step 3 shows frame 3 with overlay pic_zapo2[6]. Each wait is the one set for the
        // next step, so step 4 leads to step 5 after 500 ms.
        const int overlays[] = {0, 2, 2, 3, 3};
        const int frames[] = {0, 1, 2, 3, 4};
        const int waits[] = {0, 200, 200, 200, 500};
        for (int step = 1; step <= 4; ++step) {
            form->ActTimer.fire();
            const QImage &overlay = pics.pic_zapo2[size_t(overlays[step] + 3)];
            EXPECT_TRUE(testpics::sameArea(form->mask(),
                                           outline(pics.pic_zapo2[size_t(frames[step])], overlay, {19, 24}, {7, 92})));
            expectNext(step + 1, waits[step]);
        }
        EXPECT_FALSE(form->itemForm().isVisible());
        EXPECT_EQ(form->balloonForm().balloonNo(), -1);
        EXPECT_TRUE(host.alcBtEnabled) << "item making leaves the controls alone";

        form->ActTimer.fire(); // step 5: made at the mascot's hands
        const QSize size = pics.pic_item[size_t(c.month - 1)].size();
        EXPECT_EQ(form->itemForm().itemNo(), c.month - 1);
        // The item's bottom-right corner goes 350 twips right of and 1800 twips below the mascot's
        // top-left, in whole pixels by integer division; at x = 600 that is (9000 + 350)/15 = 623,
        // less the item's width.
        EXPECT_EQ(form->itemForm().geometry(),
                  QRect(QPoint((x * 15 + 350) / 15 - size.width(), (y * 15 + 1800) / 15 - size.height()), size));
        EXPECT_EQ(form->itemFlag, c.month);
        // Making the item takes 10 from the junk count, 25 down to 15, and itemFlag records the
        // month.
        EXPECT_EQ(host.junk, 15);
        expectNext(6, 1000);

        form->ActTimer.fire(); // step 6: put down
        // Once put down, the item's right edge is 100 twips left of the mascot and its bottom is
        // at y + 124; for June and August its top is 0 instead.
        const int left = qRound((x * 15 - 100 - size.width() * 15) / 15.0);
        const int top = c.hangs ? 0 : y + 124 - size.height();
        EXPECT_EQ(form->itemForm().pos(), QPoint(left, top));
        EXPECT_TRUE(testpics::sameArea(form->mask(), testpics::nonMaskPixels(pics.pic_zapo[0])));
        EXPECT_NE(form->canvas().pixel(testpics::kEnvelopeSpot), testpics::kMailColour)
            << "no envelope without listed mail";
        EXPECT_TRUE(form->Timer1.isEnabled());

        // With the item there, the idle tick never makes another.
        random.values = {0.38, 0.9};
        form->Timer1.fire();
        // No second item was made, since the junk count stays 15; drawn is reset so the next case
        // counts its draws from zero.
        EXPECT_EQ(random.drawn, 3);
        random.drawn = 0;
        EXPECT_EQ(host.junk, 15);
    }
}
