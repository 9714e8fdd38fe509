// The balloon of words: what the checker says about failed checks, beside the mascot until it
// is taken back or clicked away, and again after every animation that borrowed the balloon.

#include "mascot_fixture.h"

#include "mascot/word_balloon.h"

#include <QApplication>
#include <QMouseEvent>

using namespace mascot;

namespace {

class NoticeBalloonTest : public MascotTest {};

// A press of the left button in the middle of the window.
void clickOn(QWidget &window)
{
    const QPointF at(window.width() / 2.0, window.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, window.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&window, &release);
}

const QString kNotice = QStringLiteral("「自宅」のユーザー名かパスワードが違うって言われたぜ");

} // namespace

TEST_F(NoticeBalloonTest, WordsShowLeftOfTheMascotWithTheirOwnOutline)
{
    show();
    form->move(700, 300);
    form->sayNotice(kNotice);
    wdform &wd = form->balloonForm();
    ASSERT_TRUE(wd.isVisible());
    EXPECT_EQ(wd.balloonNo(), wdform::kWords);
    EXPECT_EQ(wd.words(), kNotice);
    const QImage picture = drawWordBalloon(kNotice);
    EXPECT_EQ(wd.geometry(), QRect(700 + kWordBalloonOverlapPx - picture.width(), 300, picture.width(), picture.height()))
        << "level with the mascot's top, the tail's tip over it";
    EXPECT_TRUE(testpics::sameArea(wd.mask(), testpics::nonMaskPixels(picture)));
    EXPECT_FALSE(wd.mask().contains(QPoint(0, 0))) << "the rounded corner is cut away";
    EXPECT_TRUE(wd.mask().contains(QPoint(picture.width() / 2, picture.height() / 2)));

    // Two lines make a taller balloon of the same kind.
    form->sayNotice(kNotice + QStringLiteral("\n「会社」のサーバにつながらないぜ"));
    EXPECT_GT(wd.height(), picture.height());
    EXPECT_EQ(wd.balloonNo(), wdform::kWords);
}

TEST_F(NoticeBalloonTest, AnimationsBorrowTheBalloonAndTheNoticeComesBack)
{
    show();
    form->sayNotice(kNotice);
    wdform &wd = form->balloonForm();
    ASSERT_EQ(wd.balloonNo(), wdform::kWords);

    runStep(kStateYawn, 0);
    EXPECT_EQ(wd.balloonNo(), 1) << "the yawn has the balloon";
    runStep(kStateYawn, 1);
    EXPECT_EQ(wd.balloonNo(), wdform::kWords) << "back at rest, the notice again";

    // The end of a check: the return to the base frame takes the balloon and gives it back.
    form->returnToIdle();
    EXPECT_EQ(wd.balloonNo(), -1);
    form->ActTimer.fire();
    EXPECT_EQ(wd.balloonNo(), wdform::kWords);

    // A picture balloon up when the notice comes keeps the balloon until its animation ends.
    form->sayNotice(QString());
    runStep(kStateYawn, 0);
    form->sayNotice(kNotice);
    EXPECT_EQ(wd.balloonNo(), 1);
    runStep(kStateYawn, 1);
    EXPECT_EQ(wd.balloonNo(), wdform::kWords);
}

TEST_F(NoticeBalloonTest, AClickPutsItAwayUntilTheNextFailureAndAGoodCheckTakesItBack)
{
    show();
    form->sayNotice(kNotice);
    wdform &wd = form->balloonForm();
    clickOn(wd);
    EXPECT_EQ(wd.balloonNo(), -1);
    runStep(kStateYawn, 0);
    runStep(kStateYawn, 1);
    EXPECT_EQ(wd.balloonNo(), -1) << "read: not said again at rest";
    EXPECT_EQ(form->notice(), kNotice);

    form->sayNotice(kNotice); // the next failed check
    EXPECT_EQ(wd.balloonNo(), wdform::kWords);
    form->sayNotice(QString()); // a good check
    EXPECT_EQ(wd.balloonNo(), -1);
    runStep(kStateYawn, 0);
    runStep(kStateYawn, 1);
    EXPECT_EQ(wd.balloonNo(), -1);

    // A click on a picture balloon does not touch the notice.
    form->sayNotice(kNotice);
    runStep(kStateYawn, 0);
    clickOn(wd);
    EXPECT_EQ(wd.balloonNo(), 1);
}

TEST_F(NoticeBalloonTest, NothingIsSaidWhileTheMascotIsHidden)
{
    form->sayNotice(kNotice);
    EXPECT_EQ(form->balloonForm().balloonNo(), -1);
    show();
    form->returnToIdle();
    form->ActTimer.fire();
    EXPECT_EQ(form->balloonForm().balloonNo(), wdform::kWords) << "said once the mascot is there";
}
