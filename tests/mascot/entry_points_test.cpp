// What the rest of the checker does to the mascot: placing it, freezing it for a check,
// and the ways back to idle.

#include "mascot_fixture.h"

#include <QGuiApplication>
#include <QScreen>

using namespace mascot;

namespace {

class EntryPointsTest : public MascotTest {};

} // namespace

TEST_F(EntryPointsTest, ShowZapoPlacesTheMascotByItsRightAndBottomEdges)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    options.zapoBottom = 9000;
    form->applyOptions(options);
    // zapoRight holds the column's right edge, 40 pixels in from the screen's right, at 15 units
    // per pixel: a screen from x 0 to 1920 gives (1920 - 40) x 15 = 28200.
    EXPECT_EQ(form->zapoRight, (screen.x() + screen.width() - 40) * 15);
    form->ShowZapo();
    EXPECT_TRUE(form->isVisible());
    // The window's right edge lands on zapoRight / 15 and its bottom on zapoBottom / 15; with 9000
    // the bottom is 600, so the 77 x 124 window starts at y 476.
    EXPECT_EQ(form->geometry(), QRect(screen.x() + screen.width() - 40 - 77, 9000 / 15 - 124, 77, 124));
    EXPECT_TRUE(form->Timer1.isEnabled()) << "its idle life begins";
    EXPECT_FALSE(form->ActTimer.isEnabled());
    // The outline cut for the window matches the non-mask pixels of base frame 0.
    EXPECT_TRUE(testpics::sameArea(form->mask(), testpics::nonMaskPixels(pics.pic_zapo[0])));
}

TEST_F(EntryPointsTest, LoadingSettingsClearsTheEnvelope)
{
    // Set to 1 beforehand so the expectation shows that applyOptions itself resets it.
    form->newMailFlag = 1;
    form->applyOptions(options);
    EXPECT_EQ(form->newMailFlag, 0);
}

TEST_F(EntryPointsTest, ACheckFreezesTheSleepingMascotAndItsEndWithoutMailRestoresTheBase)
{
    show();
    form->newMailFlag = 1;
    runStep(kStateSleep, 0);
    ASSERT_EQ(form->balloonForm().balloonNo(), 2);

    // Freezing stops both timers but leaves the sleeping face (piece 3) and balloon 2 in place.
    form->freezeMascot();
    EXPECT_FALSE(form->Timer1.isEnabled());
    EXPECT_FALSE(form->ActTimer.isEnabled());
    EXPECT_EQ(form->balloonForm().balloonNo(), 2) << "frozen with its balloon";
    EXPECT_EQ(at(testpics::kFaceSpot), testpics::pieceColour(3));

    // returnMascotToBase drops the balloon and queues restore step 1 on the 100 ms step timer
    // instead of drawing at once.
    form->returnMascotToBase();
    EXPECT_EQ(form->balloonForm().balloonNo(), -1);
    EXPECT_EQ(form->mascotState, kStateRestore);
    EXPECT_EQ(form->animStep, 1);
    ASSERT_TRUE(form->ActTimer.isEnabled());
    EXPECT_EQ(form->ActTimer.interval(), 100);

    // The restore step draws frame 0 with the envelope still on, since newMailFlag is still 1, and
    // hands control back to Timer1.
    form->ActTimer.fire();
    EXPECT_EQ(at(testpics::kFaceSpot), pics.pic_zapo[0].pixel(testpics::kFaceSpot)) << "base frame";
    EXPECT_EQ(at(testpics::kEnvelopeSpot), testpics::kMailColour);
    EXPECT_TRUE(form->Timer1.isEnabled());
    EXPECT_FALSE(form->ActTimer.isEnabled());
}

TEST_F(EntryPointsTest, AnAlchemyRunThatMarkedNothingReturnsToTheBaseFrame)
{
    show();
    runStep(kStateSleep, 0);
    form->returnToIdle();
    EXPECT_EQ(form->balloonForm().balloonNo(), -1);
    EXPECT_EQ(form->mascotState, kStateRestore);
    EXPECT_EQ(form->animStep, 1);
    EXPECT_TRUE(form->ActTimer.isEnabled());
    EXPECT_EQ(form->ActTimer.interval(), 100);
}

TEST_F(EntryPointsTest, ATimeUpShowsTheBaseFrameAndGoesIdle)
{
    show();
    runStep(kStateYawn, 0);
    // After a time-up the queued step is blink step 1, which, like the restore, draws frame 0 and
    // then goes idle.
    form->mascotAfterTimeup();
    EXPECT_EQ(form->balloonForm().balloonNo(), -1);
    EXPECT_EQ(form->mascotState, kStateBlink);
    EXPECT_EQ(form->animStep, 1);
    EXPECT_EQ(form->ActTimer.interval(), 100);
    form->ActTimer.fire();
    EXPECT_EQ(at(testpics::kFaceSpot), pics.pic_zapo[0].pixel(testpics::kFaceSpot));
    EXPECT_TRUE(form->Timer1.isEnabled());
}

TEST_F(EntryPointsTest, TheReturnFromTheOptionsEditorLeavesTheSleepAtTheLastInterval)
{
    show();
    runStep(kStateSleep, 0);
    // From sleep the resume queues yawn step 1 with sleep's 10000 ms interval, and leaves balloon
    // 2 up until that step runs.
    form->resumeAfterOptions();
    EXPECT_FALSE(form->Timer1.isEnabled());
    EXPECT_EQ(form->mascotState, kStateYawn);
    EXPECT_EQ(form->animStep, 1);
    EXPECT_TRUE(form->ActTimer.isEnabled());
    EXPECT_EQ(form->ActTimer.interval(), 10000) << "started with the interval it last had";
    EXPECT_EQ(form->balloonForm().balloonNo(), 2) << "the next tick takes the balloon away";
    form->ActTimer.fire();
    EXPECT_EQ(form->balloonForm().balloonNo(), -1);
    EXPECT_EQ(at(testpics::kFaceSpot), pics.pic_zapo[0].pixel(testpics::kFaceSpot));
    EXPECT_TRUE(form->Timer1.isEnabled());
}
