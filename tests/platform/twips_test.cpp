#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

TEST(Twips, PerPixelAndConversion)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(platform::twipsPerPixel(), qRound(1440.0 / screen->logicalDotsPerInch()));
    EXPECT_EQ(platform::twipsToPixels(8730, 15), 582);
    EXPECT_EQ(platform::twipsToPixels(7, 15), 0);
    EXPECT_EQ(platform::twipsToPixels(8, 15), 1);
    EXPECT_EQ(platform::twipsToPixels(-30, 15), -2);
}

} // namespace
