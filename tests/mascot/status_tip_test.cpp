// The status tip above the mascot's right edge and the busy guard CanAct.

#include "mascot/can_act.h"
#include "mascot_fixture.h"

#include <QLabel>

using namespace mascot;

namespace {

// Calls show() after the base SetUp, so the mascot already has a place on the screen before any
// tip is positioned. tip() returns the form's own tip window by reference, so every check acts on
// that one instance.
class StatusTipTest : public MascotTest {
protected:
    void SetUp() override
    {
        MascotTest::SetUp();
        show();
    }
    msgform &tip() { return form->tipForm(); }
};

} // namespace

TEST_F(StatusTipTest, TheTipSitsJustAboveTheMascotsRightEdgeAndGrowsToTheLeft)
{
    tip().ShowMsgform(QStringLiteral("3通のメールが届いてるぜ"));
    EXPECT_TRUE(tip().isVisible());
    EXPECT_EQ(tip().msglabel->text(), QStringLiteral("3通のメールが届いてるぜ"));
    const QRect mascot = form->geometry();
    const QRect shortTip = tip().geometry();
    EXPECT_EQ(shortTip.right(), mascot.right());
    // bottom() is the last row, so bottom() + 1 == top() - 1 leaves exactly one empty row between
    // the tip and the mascot. A mascot whose top is row 500 needs a tip that ends on row 498.
    EXPECT_EQ(shortTip.bottom() + 1, mascot.top() - 1) << "10 twips above, rounded to a pixel";
    EXPECT_GE(shortTip.width(), tip().msglabel->width());
    EXPECT_TRUE(tip().windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(tip().testAttribute(Qt::WA_ShowWithoutActivating));

    // A longer text must widen the tip to the left: width() grows while right() stays on the
    // mascot's right edge.
    tip().ShowMsgform(QStringLiteral("チェック中はメニュー表示できないよ、とても長いお知らせ"));
    EXPECT_GT(tip().width(), shortTip.width());
    EXPECT_EQ(tip().geometry().right(), mascot.right()) << "the right edge stays put";

    // Dragged mascot: the tip follows its right edge.
    form->move(form->x() - 120, form->y() + 40);
    tip().ShowMsgform(QStringLiteral("メールは届いてないよ"));
    EXPECT_EQ(tip().geometry().right(), form->geometry().right());
    // This is the same one-row gap written the other way round. It is checked after the move, so
    // the position must come from the mascot's current geometry.
    EXPECT_EQ(tip().geometry().bottom() + 2, form->geometry().top());
}

TEST_F(StatusTipTest, TheHideTimerRunsOnlyWhileATipIsUp)
{
    EXPECT_FALSE(tip().Timer1.isEnabled()) << "stopped at load";
    tip().ShowMsgform(QStringLiteral("メールは届いてないよ"));
    EXPECT_TRUE(tip().Timer1.isEnabled());
    EXPECT_EQ(tip().Timer1.interval(), 2000);
    tip().Timer1.fire();
    EXPECT_FALSE(tip().isVisible());
    EXPECT_FALSE(tip().Timer1.isEnabled()) << "a hidden tip has nothing to wait for";

    tip().ShowMsgform(QStringLiteral("メールは届いてないよ"));
    EXPECT_TRUE(tip().isVisible());
    EXPECT_TRUE(tip().Timer1.isEnabled()) << "the next tip starts it again";
    tip().Timer1.fire();
    EXPECT_FALSE(tip().isVisible()) << "shown until the next tick";
}

TEST_F(StatusTipTest, CanActRefusesWhileDeletingOrCheckingAndSaysWhy)
{
    struct Case {
        const char *caption;
        int forMenu;
        bool allowed;
        const char *text;
    };
    // Refusal follows an order. A caption holding both 削除中 and チェック中 gets the 削除中 wording
    // whichever comes first, and forMenu chooses between the menu wording and the move wording.
    // Captions with neither word, including the mail-fetch one, are allowed and leave the tip
    // hidden and empty.
    const Case cases[] = {
        {"ポムク LAN", 1, true, nullptr},
        {"3通のメールが届いてるぜ!", 0, true, nullptr},
        {"ポムク LAN -メール取得中:home-", 0, true, nullptr},
        {"ポムク LAN -チェック中:home-", 1, false, "チェック中はメニュー表示できないよ"},
        {"ポムク LAN -チェック中:home-", 0, false, "チェック中は動かせないよ"},
        {"ポムク LAN -削除中:home-", 1, false, "削除中はメニュー表示できないよ"},
        {"ポムク LAN -削除中:home-", 0, false, "削除中は動かせないよ"},
        {"削除中 チェック中", 1, false, "削除中はメニュー表示できないよ"},
        {"チェック中 削除中", 0, false, "削除中は動かせないよ"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        // Each row starts from a reset, so a tip left up by the previous row cannot satisfy this
        // row's checks.
        tip().hide();
        tip().msglabel->clear();
        EXPECT_EQ(CanAct(c.forMenu, QString::fromUtf8(c.caption), tip()), c.allowed);
        EXPECT_EQ(tip().isVisible(), !c.allowed);
        EXPECT_EQ(tip().msglabel->text(), c.text ? QString::fromUtf8(c.text) : QString());
    }
}
