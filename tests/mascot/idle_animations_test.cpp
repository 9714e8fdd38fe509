// Every step of the seven idle animations and of the return to idle, one row per line of the
// design's step tables: the frame on the window, the pieces drawn on it, whether a new outline
// was cut, the balloon, and what comes next.

#include "mascot_fixture.h"

#include <vector>

using namespace mascot;
using testpics::pieceColour;

namespace {

// Both sentinels are -1: kIdle is used in the nextMs column, kNone in the face and balloon columns
// and in priorBalloon.
constexpr int kIdle = -1;  // "idle": Timer1 runs again, no next step
constexpr int kNone = -1;

// One step of one animation: draws are the random values that step must use, in order, and the
// other fields are what the window, outline, balloon and timers must show after it.
struct StepRow {
    const char *line;
    qint16 state;
    qint16 step;
    std::vector<double> draws;
    int priorFrame;     // pic_zapo index on the window before the step (its outline too)
    int frame;          // pic_zapo index shown after the step
    int face;           // face piece visible at (20, 20), kNone: the frame's own face
    bool scanned;       // a new outline was cut
    int balloon;        // balloon shown after the step, kNone: none
    int nextMs;         // interval of the next step, kIdle: idle
    int nextStep;
    // True when the step must leave piece 6 at kHairSpot, the hand detail.
    bool hairDetail = false;
    int mouthY = 0;     // 34 or 35 when the mouth spot was drawn
    // Balloon put up before the step, so a row can check a step that takes one away.
    int priorBalloon = kNone;
};

// The labels give s, the draw after scaling and rounding with halves to even: sleep and snack step
// 3 scale by 10 (0.15 gives 1.5, so 2; 0.25 gives 2.5, so 2), hair step 1 by 2 (0.25 gives 0.5, so
// 0), and ice cream and cookie by 15 (0.1 gives 1.5, so 2). An s of 0 ends the animation, except
// at hair step 1. Ice cream step 1 with s of 1 or 2 shows balloon 6 and takes a second draw that
// picks the next step.
const std::vector<StepRow> kRows = {
    // Do_actBlink
    {"blink 0", kStateBlink, 0, {}, 0, 0, 1, false, kNone, 200, 1},
    {"blink 0 after another frame", kStateBlink, 0, {}, 5, 0, 1, true, kNone, 200, 1},
    {"blink 1", kStateBlink, 1, {}, 0, 0, kNone, false, kNone, kIdle, 0},
    // Do_actYawn
    {"yawn 0", kStateYawn, 0, {}, 0, 0, 2, false, 1, 1000, 1},
    {"yawn 1", kStateYawn, 1, {}, 0, 0, kNone, false, kNone, kIdle, 0, false, 0, 1},
    // Do_actSleep: u x 10 rounded, halves to even; 0 wakes
    {"sleep 0", kStateSleep, 0, {}, 0, 0, 3, false, 2, 10000, 1},
    {"sleep 1 s=5", kStateSleep, 1, {0.5}, 0, 0, 3, false, 2, 10000, 1, false, 0, 2},
    {"sleep 1 s=2 (1.5 rounds up)", kStateSleep, 1, {0.15}, 0, 0, 3, false, 2, 10000, 1, false, 0, 2},
    {"sleep 1 s=0 (0.5 rounds to 0)", kStateSleep, 1, {0.05}, 0, 0, kNone, false, kNone, kIdle, 0, false, 0, 2},
    {"sleep 1 s=0", kStateSleep, 1, {0.0}, 0, 0, kNone, false, kNone, kIdle, 0, false, 0, 2},
    // Do_actHair
    {"hair 0", kStateHair, 0, {}, 0, 5, 8, true, kNone, 1000, 1},
    {"hair 1, draw 2", kStateHair, 1, {0.75}, 5, 5, 8, false, kNone, 500, 2, true},
    {"hair 1, draw 0 (0.5 rounds to 0)", kStateHair, 1, {0.25}, 5, 5, 8, false, kNone, 500, 3, true},
    {"hair 2, s=5", kStateHair, 2, {0.5}, 5, 5, 8, false, kNone, 800, 1},
    {"hair 2, s=0", kStateHair, 2, {0.0}, 5, 0, kNone, true, kNone, kIdle, 0},
    {"hair 3", kStateHair, 3, {}, 5, 5, 1, false, kNone, 200, 4},
    {"hair 4", kStateHair, 4, {}, 5, 5, 8, false, kNone, 1000, 1},
    // Do_actSnack
    {"snack 0", kStateSnack, 0, {}, 0, 9, kNone, true, kNone, 1000, 1},
    {"snack 1", kStateSnack, 1, {}, 9, 10, kNone, true, kNone, 1000, 2},
    {"snack 2", kStateSnack, 2, {}, 10, 10, kNone, false, kNone, 500, 3, false, 35},
    {"snack 3, s=0", kStateSnack, 3, {0.0}, 10, 0, kNone, true, kNone, kIdle, 0},
    {"snack 3, s=1", kStateSnack, 3, {0.1}, 10, 9, kNone, true, kNone, 1000, 1},
    {"snack 3, s=2 (2.5 rounds to 2)", kStateSnack, 3, {0.25}, 10, 9, kNone, true, kNone, 1000, 1},
    {"snack 3, s=3", kStateSnack, 3, {0.3}, 10, 10, kNone, false, kNone, 1000, 2},
    {"snack 3, s=10", kStateSnack, 3, {0.99}, 10, 10, kNone, false, kNone, 1000, 2},
    // Do_actIceCream
    {"ice cream 0", kStateIceCream, 0, {}, 0, 12, kNone, true, kNone, 1000, 1},
    {"ice cream 1, s=0", kStateIceCream, 1, {0.0}, 12, 0, kNone, true, kNone, kIdle, 0, false, 0, 6},
    {"ice cream 1, s=2, then 0", kStateIceCream, 1, {0.1, 0.1}, 12, 12, kNone, false, 6, 1000, 2},
    {"ice cream 1, s=2, then 1", kStateIceCream, 1, {0.1, 0.2}, 12, 12, kNone, false, 6, 1000, 1},
    {"ice cream 1, s=1, then 3", kStateIceCream, 1, {0.08, 0.9}, 12, 12, kNone, false, 6, 1000, 1},
    {"ice cream 1, s=3", kStateIceCream, 1, {0.2}, 12, 12, kNone, false, kNone, 1000, 3},
    {"ice cream 1, s=15", kStateIceCream, 1, {0.99}, 12, 12, kNone, false, kNone, 1000, 3},
    {"ice cream 2", kStateIceCream, 2, {}, 12, 12, kNone, false, kNone, 1000, 1, false, 0, 6},
    {"ice cream 3", kStateIceCream, 3, {}, 12, 12, kNone, false, kNone, 500, 0, false, 34},
    // Do_actCookie
    {"cookie 0", kStateCookie, 0, {}, 0, 13, kNone, true, kNone, 1000, 1},
    {"cookie 1", kStateCookie, 1, {}, 13, 14, kNone, true, kNone, 1000, 2},
    {"cookie 2", kStateCookie, 2, {}, 14, 14, kNone, false, kNone, 500, 3, false, 35},
    {"cookie 3, s=0", kStateCookie, 3, {0.0}, 14, 0, kNone, true, kNone, kIdle, 0},
    {"cookie 3, s=1", kStateCookie, 3, {1.0 / 15}, 14, 13, kNone, true, kNone, 1000, 1},
    {"cookie 3, s=2", kStateCookie, 3, {0.1}, 14, 14, kNone, false, kNone, 1000, 2},
    {"cookie 3, s=15", kStateCookie, 3, {0.99}, 14, 14, kNone, false, kNone, 1000, 2},
    // Do_actRestore
    {"restore", kStateRestore, 1, {}, 5, 0, kNone, true, kNone, kIdle, 0, false, 0, 3},
};

class IdleAnimationsTest : public MascotTest {};

} // namespace

TEST_F(IdleAnimationsTest, EveryStepDrawsAndSchedulesAsItsTableSays)
{
    show();
    // Every row runs under all four combinations of mail count and envelope flag, so each step
    // must draw the envelope and the letter pile the same way whatever the animation.
    for (const int mail : {0, 2}) {
        for (const int envelopeFlag : {0, 1}) {
            for (const StepRow &row : kRows) {
                SCOPED_TRACE(testing::Message() << row.line << ", newMailCount " << mail
                                                << ", newMailFlag " << envelopeFlag);
                // The overlay is set to match the mail count before the step, so a held frame is
                // not cut again only because the pile changed; that case has its own test below.
                const int overlay = mail != 0 ? 1 : 0;
                host.mailCount = mail;
                form->newMailFlag = qint16(envelopeFlag);
                form->mailOverlay = qint16(overlay);
                // The prior frame and its outline are put on the window first, so the change in
                // scan count shows only the scans the step itself made.
                putOutline(pics.pic_zapo[size_t(row.priorFrame)], overlay);
                form->balloonForm().Unload();
                if (row.priorBalloon != kNone)
                    form->balloonForm().ShowHuki(row.priorBalloon, 0, 0);
                form->Timer1.stop();
                form->ActTimer.stop();
                // The scripted values replace the random source's draws; the check after the step
                // fails any row that leaves one unused.
                random.values = QList<double>(row.draws.begin(), row.draws.end());
                const int scansBefore = form->scanCount();

                runStep(row.state, row.step);

                EXPECT_TRUE(random.values.isEmpty()) << "every scripted draw is used";
                const QImage &frame = pics.pic_zapo[size_t(row.frame)];
                EXPECT_EQ(at(testpics::kBodySpot), frame.pixel(testpics::kBodySpot)) << "frame";
                EXPECT_EQ(form->Picture1.picture(), frame);
                // kNone in face means no piece is drawn over the frame, so the frame's own pixel
                // is expected.
                const QRgb faceExpected = row.face == kNone ? frame.pixel(testpics::kFaceSpot) : pieceColour(row.face);
                EXPECT_EQ(at(testpics::kFaceSpot), faceExpected) << "face";
                EXPECT_EQ(at(testpics::kHairSpot) == pieceColour(6), row.hairDetail) << "hand detail";
                EXPECT_EQ(at({27, 34}) == pieceColour(11), row.mouthY == 34) << "mouth at 34";
                EXPECT_EQ(at({27, 36}) == pieceColour(11), row.mouthY == 35) << "mouth at 35";
                EXPECT_EQ(at(testpics::kEnvelopeSpot) == testpics::kMailColour, envelopeFlag == 1) << "envelope";
                EXPECT_EQ(at(testpics::kPileSpot) == pieceColour(4), overlay == 1) << "letter pile";

                // A scanned row must cut exactly one new outline, any other row none.
                EXPECT_EQ(form->scanCount() - scansBefore, row.scanned ? 1 : 0) << "outline cut";
                // With the pile shown, the expected outline is the frame combined with a block of
                // pic_zapo[4] through testpics::withBlock, so the mask must cover both frame and
                // pile.
                const QImage outlined =
                    overlay ? testpics::withBlock(frame, pics.pic_zapo[4], {18, 20}, {7, 97}) : frame;
                EXPECT_TRUE(testpics::sameArea(form->mask(), testpics::nonMaskPixels(outlined))) << "outline of frame and pile";

                EXPECT_EQ(form->balloonForm().balloonNo(), row.balloon) << "balloon";
                EXPECT_EQ(form->balloonForm().isVisible(), row.balloon != kNone);
                // A row that ends the animation must hand back to Timer1 with the step timer off;
                // any other row must leave Timer1 off and the step timer at the next step's
                // interval.
                if (row.nextMs == kIdle) {
                    EXPECT_TRUE(form->Timer1.isEnabled()) << "idle";
                    EXPECT_FALSE(form->ActTimer.isEnabled());
                } else {
                    EXPECT_FALSE(form->Timer1.isEnabled());
                    EXPECT_TRUE(form->ActTimer.isEnabled()) << "next step";
                    EXPECT_EQ(form->ActTimer.interval(), row.nextMs);
                    EXPECT_EQ(form->animStep, row.nextStep);
                }
            }
        }
    }
}

TEST_F(IdleAnimationsTest, AHeldFrameIsCutAgainWhenTheLetterPileChanged)
{
    show();
    // The window shows the base frame with the letter pile; then the mail is gone.
    host.mailCount = 3;
    form->mailOverlay = 1;
    putOutline(pics.pic_zapo[0], 1);
    // The count drops after the outline was cut with the pile, so blink step 1 holds frame 0 but
    // must cut a new outline without the pile.
    host.mailCount = 0;
    const int scans = form->scanCount();
    runStep(kStateBlink, 1);
    EXPECT_EQ(form->scanCount(), scans + 1);
    EXPECT_TRUE(testpics::sameArea(form->mask(), testpics::nonMaskPixels(pics.pic_zapo[0])))
        << "no piece of the old outline is left where the pile was";

    // Held again with the same state: no new scan.
    runStep(kStateBlink, 0);
    // Neither of these steps scans: the frame and the pile both match what was last cut.
    runStep(kStateBlink, 1);
    EXPECT_EQ(form->scanCount(), scans + 1);
}

TEST_F(IdleAnimationsTest, TheLetterPileFollowsTheMailCountFromTheNextStep)
{
    show();
    form->mailOverlay = 0;
    putOutline(pics.pic_zapo[0], 0);
    host.mailCount = 4;
    // Blink step 0 reads the count of 4 and turns the overlay on.
    runStep(kStateBlink, 0);
    EXPECT_EQ(form->mailOverlay, 1);
    EXPECT_EQ(at(testpics::kPileSpot), pieceColour(4));

    // Do_actRestore alone keeps the state last computed.
    host.mailCount = 0;
    runStep(kStateRestore, 1);
    EXPECT_EQ(form->mailOverlay, 1);
    EXPECT_EQ(at(testpics::kPileSpot), pieceColour(4));
    runStep(kStateBlink, 1);
    EXPECT_EQ(form->mailOverlay, 0);
    EXPECT_NE(at(testpics::kPileSpot), pieceColour(4));
}

TEST_F(IdleAnimationsTest, TheSleepingBalloonStaysForTheWholeSleep)
{
    show();
    runStep(kStateSleep, 0);
    ASSERT_EQ(form->balloonForm().balloonNo(), 2);
    // Scaled by 10 these draws give 3, 7, 10 and 6; each nonzero value keeps the mascot asleep
    // with the balloon up.
    random.values = {0.3, 0.7, 0.99, 0.6};
    for (int tick = 0; tick < 4; ++tick) {
        form->ActTimer.fire();
        EXPECT_EQ(form->balloonForm().balloonNo(), 2);
        EXPECT_EQ(form->ActTimer.interval(), 10000) << "ten seconds between wakings";
    }
    // A draw of 0 wakes it: the balloon goes and Timer1 takes over.
    random.values = {0.0};
    form->ActTimer.fire();
    EXPECT_EQ(form->balloonForm().balloonNo(), -1);
    EXPECT_TRUE(form->Timer1.isEnabled());
}
