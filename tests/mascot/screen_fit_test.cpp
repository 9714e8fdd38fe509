// Positions from the store or from an earlier, larger screen: the mascot and the item end up
// whole on the screen.

#include "mascot/screen_fit.h"
#include "mascot_fixture.h"

#include <QGuiApplication>
#include <QScreen>

using namespace mascot;

namespace {

class ScreenFitTest : public MascotTest {
protected:
    static QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }
};

} // namespace

TEST(KeptOnScreen, MovesInAsLittleAsNeeded)
{
    const QRect screen(0, 0, 800, 600);
    struct Row {
        QRect window;
        QPoint expected;
    };
    const Row rows[] = {
        {{100, 100, 77, 124}, {100, 100}},   // inside: untouched
        {{723, 476, 77, 124}, {723, 476}},   // touching the bottom-right corner
        {{760, -300, 77, 124}, {723, 0}},    // off to the top right
        {{-900, 1200, 77, 124}, {0, 476}},   // off to the bottom left
        {{10, 590, 9, 25}, {10, 575}},       // only the lower part off
        {{10, 10, 900, 124}, {0, 10}},       // wider than the screen: left edge on it
    };
    for (const Row &row : rows)
        EXPECT_EQ(keptOnScreen(row.window, screen), row.expected) << row.window.x() << "," << row.window.y();
    EXPECT_EQ(keptOnScreen(QRect(-50, -50, 10, 10), QRect(1280, 0, 1024, 768)), QPoint(1280, 0))
        << "a second screen's own origin";
}

TEST_F(ScreenFitTest, StoredHeightsOffTheScreenBringTheMascotIntoView)
{
    const int column = screen().right() + 1 - 40 - 77;
    struct Row {
        int stored;
        int expectedTop;
    };
    const Row rows[] = {
        {0, 0},                                   // nothing stored yet on an old version: top edge
        {20000, screen().bottom() + 1 - 124},     // a taller screen's value
        {-32768, 0},
        {32767, screen().bottom() + 1 - 124},
        {6690, 6690 / 15 - 124},                  // on the screen: as stored
    };
    for (const Row &row : rows) {
        options.zapoBottom = row.stored;
        form->applyOptions(options);
        form->ShowZapo();
        form->stopTimers();
        EXPECT_EQ(form->geometry(), QRect(column, row.expectedTop, 77, 124)) << row.stored;
        EXPECT_TRUE(screen().contains(form->geometry())) << row.stored;
        EXPECT_EQ(form->zapoBottom, (row.expectedTop + 124) * 15) << "what the exit stores";
    }
}

TEST_F(ScreenFitTest, AnItemFarOffTheScreenComesBackWhole)
{
    today = QDate(2024, 7, 7);
    options.itemFlag = 7; // July: 34 x 67
    const QPoint corners[] = {{32000, 32000}, {-32000, -32000}, {32000, -500}, {100, 32767}};
    for (const QPoint corner : corners) {
        options.itemX = corner.x();
        options.itemY = corner.y();
        form->applyOptions(options);
        form->ShowZapo();
        form->stopTimers();
        ASSERT_TRUE(form->itemForm().isVisible());
        EXPECT_EQ(form->itemForm().size(), QSize(34, 67));
        EXPECT_TRUE(screen().contains(form->itemForm().geometry()))
            << corner.x() << "," << corner.y() << " -> " << form->itemForm().x() << "," << form->itemForm().y();
    }
    // An item on the screen stays exactly where it was left.
    options.itemX = 4500;
    options.itemY = 7500;
    form->applyOptions(options);
    form->ShowZapo();
    EXPECT_EQ(form->itemForm().rightTwips(), 4500);
    EXPECT_EQ(form->itemForm().bottomTwips(), 7500);
}

TEST_F(ScreenFitTest, AfterTheScreenChangedTheWindowsComeBackAndTheTickKeepsThem)
{
    today = QDate(2024, 7, 7);
    options.itemFlag = 7;
    options.itemX = 4500;
    options.itemY = 7500;
    form->applyOptions(options);
    show();
    // Where a larger screen had them.
    form->move(1500, 1100);
    form->zapoRight = 1577 * 15;
    form->zapoBottom = 1224 * 15;
    form->itemForm().move(1700, 1300);
    form->fitToScreen();
    const int column = screen().right() + 1 - 40 - 77;
    EXPECT_EQ(form->geometry(), QRect(column, screen().bottom() + 1 - 124, 77, 124));
    EXPECT_TRUE(screen().contains(form->itemForm().geometry()));

    // A drag below the screen's edge: the next tick keeps the mascot whole on it.
    form->move(column, screen().bottom() - 20);
    random.values = {0.9};
    form->Timer1.fire();
    EXPECT_EQ(form->geometry(), QRect(column, screen().bottom() + 1 - 124, 77, 124));
    EXPECT_EQ(form->zapoBottom, (screen().bottom() + 1) * 15);
}
