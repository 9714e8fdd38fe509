// The idle tick: the stored position, the column kept after a drag, and the draw that picks
// the next animation.

#include "mascot_fixture.h"
#include "settings/settings_store.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <sys/stat.h>

#include <tuple>
#include <vector>

using namespace mascot;

namespace {

// Every test here starts with the mascot shown at its stored place.
class IdleTickTest : public MascotTest {
protected:
    void SetUp() override
    {
        MascotTest::SetUp();
        show();
    }
    // Right edge of the primary screen in pixels, the reference for the mascot's column.
    int screenRight() const
    {
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        return s.x() + s.width();
    }
};

struct TickRow {
    double u;
    int r; // u x 200 rounded, plus 1
    qint16 state;
    int firstInterval; // the first step's interval; 0: nothing happens
};

} // namespace

TEST_F(IdleTickTest, EachRangeOfTheDrawStartsItsAnimation)
{
    // Rows sit at both ends of each range of r = round(u x 200) + 1: 1 to 50 blink, 51 to 55 yawn,
    // 56 to 57 sleep, 58 to 62 hair, 63 to 66 snack, 67 to 70 ice cream, 71 to 75 cookie, while 83
    // and 201 start nothing. For example 0.275 x 200 = 55, plus 1 is 56, the first sleep value.
    const std::vector<TickRow> rows = {
        {0.0, 1, kStateBlink, 200},       {0.245, 50, kStateBlink, 200},
        {0.25, 51, kStateYawn, 1000},     {0.27, 55, kStateYawn, 1000},
        {0.275, 56, kStateSleep, 10000},  {0.28, 57, kStateSleep, 10000},
        {0.285, 58, kStateHair, 1000},    {0.305, 62, kStateHair, 1000},
        {0.31, 63, kStateSnack, 1000},    {0.325, 66, kStateSnack, 1000},
        {0.33, 67, kStateIceCream, 1000}, {0.345, 70, kStateIceCream, 1000},
        {0.35, 71, kStateCookie, 1000},   {0.37, 75, kStateCookie, 1000},
        {0.41, 83, kStateRestore, 0},     {0.9999, 201, kStateRestore, 0},
    };
    for (const TickRow &row : rows) {
        SCOPED_TRACE(testing::Message() << "r = " << row.r);
        form->balloonForm().Unload();
        // Set to the restore number beforehand so a row that starts nothing shows mascotState left
        // as it was and animStep reset to 0.
        form->mascotState = kStateRestore; // the last animation's number, kept when nothing starts
        form->animStep = 4;
        form->ActTimer.stop();
        form->Timer1.start();
        random.values = {row.u};

        form->Timer1.fire();

        // Only one draw per tick when the first draw falls outside the item range.
        EXPECT_EQ(random.drawn, 1);
        random.drawn = 0;
        EXPECT_EQ(form->mascotState, row.state);
        if (row.firstInterval == 0) {
            EXPECT_TRUE(form->Timer1.isEnabled()) << "still for another second";
            EXPECT_FALSE(form->ActTimer.isEnabled());
            EXPECT_EQ(form->animStep, 0);
        } else {
            EXPECT_FALSE(form->Timer1.isEnabled()) << "the animation has the step timer";
            EXPECT_TRUE(form->ActTimer.isEnabled());
            EXPECT_EQ(form->ActTimer.interval(), row.firstInterval);
            EXPECT_EQ(form->animStep, 1) << "step 0 ran now";
        }
    }
}

TEST_F(IdleTickTest, TheItemRangeIsDrawnAgainWhileAnItemExistsOrTheCounterIsTenOrLess)
{
    struct Case {
        qint16 itemFlag;
        qint32 counter;
        double u;
    };
    // Draws of 0.375, 0.39 and 0.405 give r = 76, 79 and 82, between cookie and 83; each case has
    // an item or a counter of 10 or less, so a second draw of 0 (r = 1, blink) decides and the
    // counter is left unchanged.
    const Case cases[] = {{3, 500, 0.375}, {0, 10, 0.375}, {0, 0, 0.405}, {12, 11, 0.39}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "ItemFlag " << c.itemFlag << ", counter " << c.counter);
        form->itemFlag = c.itemFlag;
        host.junk = c.counter;
        random.values = {c.u, 0.0};
        form->Timer1.fire();
        EXPECT_EQ(random.drawn, 2) << "drawn again";
        random.drawn = 0;
        EXPECT_EQ(form->mascotState, kStateBlink) << "the second draw decides";
        EXPECT_EQ(host.junk, c.counter);
        form->ActTimer.stop();
    }
}

TEST_F(IdleTickTest, ZapoBottomIsStoredOnEveryTick)
{
    // Removing the key first shows that the tick writes it rather than finding it already there.
    settings::removeSetting(QStringLiteral("ZapoBottom"));
    random.values = {0.9};
    form->Timer1.fire();
    // 6690 is the window's bottom at 15 units per pixel: 446 x 15.
    EXPECT_EQ(settings::readSetting(QStringLiteral("ZapoBottom")), QStringLiteral("6690"));

    // A changed stored value is overwritten on the next tick with the window's own bottom.
    settings::writeSetting(QStringLiteral("ZapoBottom"), QStringLiteral("1"));
    random.values = {0.9};
    form->Timer1.fire();
    EXPECT_EQ(settings::readSetting(QStringLiteral("ZapoBottom")), QStringLiteral("6690"));
}

// A minute of idle ticks, with the little animations they start: the stored position stays
// as it is and the settings file is not touched; a drag stores the new height once.
TEST_F(IdleTickTest, AnIdleMinuteLeavesTheSettingsFileAlone)
{
    random.values = {0.9};
    form->Timer1.fire();
    ASSERT_EQ(settings::readSetting(QStringLiteral("ZapoBottom")), QStringLiteral("6690"));
    const auto stamp = [] {
        // The inode and the change times together catch both an in-place write and a file replaced
        // by a new one.
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(settings::storeFilePath()).constData(), &st), 0);
        return std::tuple(st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
    };
    const auto before = stamp();
    for (int second = 0; second < 60; ++second) {
        random.values = {second % 3 == 0 ? 0.1 : 0.9}; // a blink now and then
        form->Timer1.fire();
        // Each started animation runs to its end before the next second's tick.
        while (form->ActTimer.isEnabled())
            form->ActTimer.fire();
    }
    EXPECT_EQ(stamp(), before);

    // Moving up 30 pixels lowers the bottom by 30 x 15 = 450 units, so the file must end up
    // holding 6240.
    form->move(form->x(), form->y() - 30);
    random.values = {0.9};
    form->Timer1.fire();
    random.values = {0.9};
    form->Timer1.fire();
    EXPECT_NE(stamp(), before);
    QSettings disk(settings::storeFilePath(), QSettings::IniFormat);
    EXPECT_EQ(disk.value(QStringLiteral("setting/ZapoBottom")).toString(), QString::number(6690 - 30 * 15));
}

TEST_F(IdleTickTest, ADragKeepsTheNewHeightAndGoesBackToTheColumn)
{
    const int column = screenRight() - 40 - 77;
    // (6690 - 124 x 15) / 15 = 322, the top of the 124-pixel window.
    ASSERT_EQ(form->geometry(), QRect(column, (6690 - 124 * 15) / 15, 77, 124)) << "ShowZapo's place";

    // Up and to the left.
    form->move(column - 200, 100);
    random.values = {0.9};
    form->Timer1.fire();
    // The new top of 100 plus the height of 124 gives a bottom of 224 pixels, stored as 3360
    // units.
    EXPECT_EQ(form->zapoBottom, 100 * 15 + 124 * 15);
    EXPECT_EQ(form->pos(), QPoint(column, 100)) << "the sideways part is undone";
    random.values = {0.9};
    form->Timer1.fire();
    EXPECT_EQ(settings::readSetting(QStringLiteral("ZapoBottom")), QString::number(100 * 15 + 124 * 15));

    // Only sideways: it stays until the height changes.
    form->move(column - 50, 100);
    random.values = {0.9};
    form->Timer1.fire();
    // With the height unchanged the tick leaves a sideways move alone.
    EXPECT_EQ(form->pos(), QPoint(column - 50, 100));
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    // 1.5 and 2.5 both go to 2, and 199.5 goes to 200.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {0.49, 0}, {0.51, 1},
                                             {199.5, 200}, {200.0, 200}, {7.0, 7}};
    for (auto [x, rounded] : cases)
        EXPECT_EQ(roundHalfEven(x), rounded) << x;
}

TEST(ClockSeededRandomTest, DrawsStayInTheHalfOpenUnitInterval)
{
    ClockSeededRandom random;
    int ends[2] = {0, 0};
    for (int i = 0; i < 20000; ++i) {
        const double u = random.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const int r = draw(random, 10);
        if (r == 0)
            ++ends[0];
        if (r == 10)
            ++ends[1];
    }
    // The end values of a range are half as likely as the others (1/20 against 1/10).
    EXPECT_GT(ends[0], 600);
    // Each end is expected about 20000 / 20 = 1000 times, so 600 to 1400 leaves ample room for
    // chance.
    EXPECT_LT(ends[0], 1400);
    EXPECT_GT(ends[1], 600);
    EXPECT_LT(ends[1], 1400);
}
