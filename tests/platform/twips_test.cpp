#include "platform/twips.h"

#include <gtest/gtest.h>

namespace {

TEST(Twips, TwipsPerPixelFollowTheLogicalDpi)
{
    struct Row {
        double dpi;
        int twipsPerPixel;
    };
    const Row rows[] = {
        {96, 15},   // the usual screen
        {120, 12},  // "large fonts"
        {144, 10},  // 150 %
        {192, 8},   // 200 %: 7.5 rounds up
        {0, 15},    // a screen that reports no DPI counts as 96
        {-1, 15},
        {4000, 1},  // never below one twip per pixel
    };
    for (const Row &row : rows)
        EXPECT_EQ(platform::twipsPerPixelAt(row.dpi), row.twipsPerPixel) << row.dpi;
}

TEST(Twips, ConversionsUseThePrimaryScreen)
{
    const int tpp = platform::twipsPerPixelX();
    EXPECT_EQ(platform::pixelsToTwipsX(10), 10 * tpp);
    EXPECT_EQ(platform::twipsToPixelsX(10 * tpp), 10);
    EXPECT_EQ(platform::twipsRect(0, 0, 100 * tpp, 20 * platform::twipsPerPixelY()), QRect(0, 0, 100, 20));
}

} // namespace
