// Do_actRcvMail: the walk out and back with the mail, step by step.

#include "mascot_fixture.h"

#include <QAction>

#include <vector>

using namespace mascot;

namespace {

// The mascot is shown first, and then its zapoRight and geometry are recorded as the home column.
// Every walk in these tests must end back there.
class WalkTest : public MascotTest {
protected:
    void SetUp() override
    {
        MascotTest::SetUp();
        show();
        home = form->zapoRight;
        homeGeometry = form->geometry();
    }
    // Checks that both menu items, "mcheck" and "malchemy", agree with host.alcBtEnabled, and
    // returns that flag. One call therefore checks all three.
    bool controlsOn()
    {
        const bool check = form->menuItem(QStringLiteral("mcheck"))->isEnabled();
        const bool alchemy = form->menuItem(QStringLiteral("malchemy"))->isEnabled();
        EXPECT_EQ(check, host.alcBtEnabled);
        EXPECT_EQ(alchemy, host.alcBtEnabled);
        return host.alcBtEnabled;
    }
    int home = 0;
    QRect homeGeometry;
};

// The moved values go out by 200 or 300 twips a step up to 1300 at row 6. Row 7 stays there, and
// from row 8 the walk comes back down to 0 at row 14. Row 14 then waits 1500 ms instead of 150.
struct WalkRow {
    int frame;      // pic_zapo3 index on the window
    int moved;      // zapoRight less its starting value, twips
    int nextMs;
};

// After steps 0 to 14.
const std::vector<WalkRow> kWalkRows = {
    {0, 0, 200},      {1, 0, 150},     {2, 200, 150},  {1, 400, 150},  {3, 700, 300},
    {1, 900, 150},    {2, 1100, 150},  {1, 1300, 150}, {4, 1300, 150}, {5, 1100, 150},
    {4, 900, 150},    {6, 700, 150},   {4, 500, 150},  {5, 300, 150},  {4, 0, 1500},
};

} // namespace

TEST_F(WalkTest, TheWalkGoesOutAndBackWithItsEdgesOnZapoRightAndZapoBottom)
{
    // The hook counts popup calls and checks when they happen: at animStep 14, with the balloon
    // already shown.
    host.mailCount = 2;
    int popupCalls = 0;
    host.onPopupSound = [&] {
        ++popupCalls;
        EXPECT_EQ(form->animStep, 14);
        EXPECT_TRUE(form->balloonForm().isVisible()) << "the balloon is up before the list and sounds come";
    };
    const int bottomPx = homeGeometry.bottom();

    form->startMailArrival();
    EXPECT_EQ(form->mascotState, kStateRcvMail);
    EXPECT_EQ(form->newMailFlag, 1);
    // Row 0 is the state straight after startMailArrival, with no fire. After the step's row is
    // checked, animStep is already step + 1.
    for (size_t step = 0; step < kWalkRows.size(); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        if (step > 0)
            form->ActTimer.fire();
        const WalkRow &row = kWalkRows[step];
        const QImage &frame = pics.pic_zapo3[size_t(row.frame)];
        EXPECT_EQ(form->zapoRight - home, row.moved);
        EXPECT_EQ(form->size(), frame.size()) << "the window is the frame's size";
        EXPECT_GE(form->width(), 44);
        EXPECT_LE(form->width(), 71);
        EXPECT_TRUE(form->height() == 150 || form->height() == 152);
        // zapoRight is in twips and is divided by 15 and rounded. A zapoRight of 18000 gives 1200,
        // so right() is 1199 while the frame width changes between 44 and 71.
        EXPECT_EQ(form->geometry().right() + 1, qRound(form->zapoRight / 15.0)) << "right edge on zapoRight";
        // The bottom edge stays on the home bottom while the height switches between 150 and 152,
        // so the window's top moves instead.
        EXPECT_EQ(form->geometry().bottom(), bottomPx) << "bottom edge on zapoBottom";
        EXPECT_TRUE(testpics::sameArea(form->mask(), testpics::nonMaskPixels(frame)));
        EXPECT_FALSE(controlsOn());
        EXPECT_EQ(form->ActTimer.interval(), row.nextMs);
        EXPECT_EQ(form->animStep, int(step) + 1);
        EXPECT_EQ(popupCalls, step == 14 ? 1 : 0);
    }
    // Step 14: the talking face at (13, 20) and balloon 0 placed from the window after its move.
    EXPECT_EQ(form->canvas().pixel(15, 22), testpics::zapo2Colour(0));
    EXPECT_EQ(form->balloonForm().balloonNo(), 0);
    // The balloon's left edge sits 710 twips left of the window. A window at x = 1000 gives (15000
    // - 710) / 15 = 952.67, which rounds to 953.
    EXPECT_EQ(form->balloonForm().geometry().topLeft(),
              QPoint(qRound((form->x() * 15 - 710) / 15.0), form->y()));

    // Step 15: back on the base frame, controls on; with "Option4value" the junk run follows.
    form->ActTimer.fire();
    EXPECT_EQ(form->zapoRight, home) << "the moves add up to nothing";
    EXPECT_EQ(form->geometry(), homeGeometry);
    EXPECT_EQ(form->balloonForm().balloonNo(), -1);
    EXPECT_TRUE(controlsOn());
    EXPECT_EQ(form->mailOverlay, 1);
    // With mailOverlay at 1, the resting outline is the base frame with the 18 x 18 part of the
    // pile pasted at (7, 97).
    const QImage rest = testpics::withBlock(pics.pic_zapo[0], pics.pic_zapo[4], {18, 20}, {7, 97});
    EXPECT_TRUE(testpics::sameArea(form->mask(), testpics::nonMaskPixels(rest)));
    EXPECT_EQ(form->canvas().pixel(testpics::kEnvelopeSpot), testpics::kMailColour);
    ASSERT_TRUE(form->ActTimer.isEnabled());
    EXPECT_EQ(form->ActTimer.interval(), 1000);
    // Step 15 does not run the junk run yet. It comes on the next fire, 1000 ms later, exactly
    // once, and the popup count stays at one.
    EXPECT_FALSE(host.log.contains(QStringLiteral("DoAlchemy")));
    form->ActTimer.fire();
    EXPECT_EQ(host.log.count(QStringLiteral("DoAlchemy")), 1);
    EXPECT_EQ(popupCalls, 1);
}

TEST_F(WalkTest, WithoutOption4valueTheWalkEndsIdle)
{
    // With the option off, all 15 fires finish the walk, ActTimer stops and Timer1 takes over.
    options.alchemyAfterMail = false;
    form->applyOptions(options);
    form->startMailArrival();
    for (int step = 1; step <= 15; ++step)
        form->ActTimer.fire();
    EXPECT_FALSE(form->ActTimer.isEnabled());
    EXPECT_TRUE(form->Timer1.isEnabled());
    EXPECT_FALSE(host.log.contains(QStringLiteral("DoAlchemy")));
    EXPECT_EQ(host.log.count(QStringLiteral("Popup_Sound")), 1);
}

TEST_F(WalkTest, AWalkCutShortByACheckGoesBackToItsColumn)
{
    form->startMailArrival();
    for (int step = 1; step <= 6; ++step)
        form->ActTimer.fire();
    ASSERT_NE(form->zapoRight, home);
    // The freeze comes after six steps, so zapoRight is away from home. Returning to base must
    // snap the mascot back to the column, and the next fire must show the plain base frame.
    form->freezeMascot(); // a timed check starts
    form->returnMascotToBase(); // and ends without new mail
    EXPECT_EQ(form->zapoRight, home);
    EXPECT_EQ(form->geometry(), homeGeometry);
    EXPECT_TRUE(controlsOn());
    form->ActTimer.fire();
    EXPECT_TRUE(testpics::sameArea(form->mask(), testpics::nonMaskPixels(pics.pic_zapo[0])));
    EXPECT_TRUE(form->Timer1.isEnabled());

    // A check that ends with new mail starts the walk again from the column.
    form->startMailArrival();
    for (int step = 1; step <= 4; ++step)
        form->ActTimer.fire();
    // Starting the walk again after a freeze part-way through must not add the distance already
    // walked. After 15 more fires the mascot is back on the home column.
    form->freezeMascot();
    form->startMailArrival();
    for (int step = 1; step <= 15; ++step)
        form->ActTimer.fire();
    EXPECT_EQ(form->zapoRight, home);
    EXPECT_EQ(form->geometry(), homeGeometry);
}
