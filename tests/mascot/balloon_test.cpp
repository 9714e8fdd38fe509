// The speech balloon: placed before it shows, one window, hidden by unloading.

#include "mascot_fixture.h"

#include <QEvent>

#include <vector>

using namespace mascot;

namespace {

class BalloonTest : public MascotTest {};

// Notes where a window is at the moment it is shown.
class ShowWatcher : public QObject {
public:
    QList<QRect> shownAt;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            shownAt << static_cast<QWidget *>(watched)->geometry();
        return false;
    }
};

} // namespace

// ShowHuki takes its position in twips, 15 to a pixel, and sizes the window to the balloon
// picture: (3000, 1500) gives (200, 100), and picture 3 is 62 by 32.
TEST_F(BalloonTest, ShowHukiPlacesTheBalloonBeforeItShowsAndReplacesItInPlace)
{
    wdform &wd = form->balloonForm();
    ShowWatcher watcher;
    wd.installEventFilter(&watcher);
    EXPECT_FALSE(wd.isVisible());

    wd.ShowHuki(3, 3000, 1500);
    ASSERT_EQ(watcher.shownAt.size(), 1);
    EXPECT_EQ(watcher.shownAt.first(), QRect(200, 100, 62, 32)) << "never shown anywhere else";
    EXPECT_TRUE(testpics::sameArea(wd.mask(), testpics::nonMaskPixels(pics.pic_wd[3])));

    // A second ShowHuki while shown moves and resizes the same window without a new Show event.
    wd.ShowHuki(1, 4500, 3000);
    EXPECT_EQ(watcher.shownAt.size(), 1) << "the same window, not a second one";
    EXPECT_EQ(wd.geometry(), QRect(300, 200, 35, 20));
    EXPECT_EQ(wd.balloonNo(), 1);
    EXPECT_TRUE(testpics::sameArea(wd.mask(), testpics::nonMaskPixels(pics.pic_wd[1])));

    // Unload hides the balloon and sets balloonNo to -1; the next ShowHuki places it first and
    // then shows it again.
    wd.Unload();
    EXPECT_FALSE(wd.isVisible());
    EXPECT_EQ(wd.balloonNo(), -1);
    wd.ShowHuki(6, 1500, 1500);
    EXPECT_EQ(watcher.shownAt.last(), QRect(100, 100, 19, 20));
}

// d is the balloon's offset in twips. At x = 700, d = 300 gives (10500 - 300)/15 = 680, and d =
// 100 gives 693.33, rounded to 693.
TEST_F(BalloonTest, EachAnimationPutsItsBalloonLevelWithTheMascotsTopAndDTwipsToItsLeft)
{
    show();
    form->move(700, 300);
    struct Case {
        qint16 state;
        qint16 step;
        QList<double> draws;
        int no;
        int d;
    };
    const std::vector<Case> cases = {
        {kStateYawn, 0, {}, 1, 300}, {kStateSleep, 0, {}, 2, 300}, {kStateIceCream, 1, {0.1, 0.9}, 6, 100}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.no);
        // Only the ice-cream step is given draws; the yawn and sleep cases get none.
        random.values = c.draws;
        runStep(c.state, c.step);
        EXPECT_EQ(form->balloonForm().balloonNo(), c.no);
        const QImage &picture = pics.pic_wd[size_t(c.no)];
        EXPECT_EQ(form->balloonForm().geometry(),
                  QRect(qRound((700 * 15 - c.d) / 15.0), 300, picture.width(), picture.height()));
    }
}
