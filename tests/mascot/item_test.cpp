// The item at start-up: the item of this month comes back where it was left, an older one
// has expired.

#include "mascot_fixture.h"

using namespace mascot;

namespace {

class ItemTest : public MascotTest {};

} // namespace

TEST_F(ItemTest, AnItemOfThisMonthComesBackByItsBottomRightCorner)
{
    today = QDate(2024, 6, 30);
    options.itemFlag = 6;
    options.itemX = 4500;
    options.itemY = 7500;
    form->applyOptions(options);
    form->ShowZapo();
    EXPECT_EQ(form->itemFlag, 6);
    ASSERT_TRUE(form->itemForm().isVisible());
    EXPECT_EQ(form->itemForm().itemNo(), 5);
    EXPECT_EQ(form->itemForm().geometry(), QRect(300 - 9, 500 - 25, 9, 25));
    EXPECT_EQ(form->itemForm().rightTwips(), 4500);
    EXPECT_EQ(form->itemForm().bottomTwips(), 7500);
    EXPECT_TRUE(testpics::sameArea(form->itemForm().mask(), testpics::nonMaskPixels(pics.pic_item[5])));
}

TEST_F(ItemTest, AnItemOfAnotherMonthHasExpired)
{
    for (const QDate day : {QDate(2024, 7, 1), QDate(2025, 5, 31)}) {
        today = day;
        options.itemFlag = 6;
        options.itemX = 4500;
        options.itemY = 7500;
        form->applyOptions(options);
        form->ShowZapo();
        EXPECT_EQ(form->itemFlag, 0);
        EXPECT_FALSE(form->itemForm().isVisible());
        EXPECT_EQ(form->itemForm().itemNo(), -1);
    }
    // A restart in the same month of a later year shows it again.
    today = QDate(2025, 6, 2);
    form->applyOptions(options);
    form->ShowZapo();
    EXPECT_EQ(form->itemFlag, 6);
    EXPECT_TRUE(form->itemForm().isVisible());
}
