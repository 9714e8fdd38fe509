/*
 * Tests how the mail checker's options are read from the settings store and list files, and how
 * the message list layout is saved. readCheckerOptions takes four numbers and builds the window
 * positions from them. A missing key gives its default, and a filter file that exists but is empty
 * gives no filter rules. saveListLayout adjusts column 4 depending on whether the listed messages
 * overflow the visible rows.
 */
#include "settings/checker_options.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"
#include "temp_user_dirs.h"

#include <gtest/gtest.h>

using namespace settings;

class CheckerOptionsTest : public TempUserDirsTest {};

// Only a CR LF pair splits; a lone CR or LF stays in the line. A trailing pair yields a final
// empty line, and an empty text yields no lines.
TEST(SplitCrLf, CutsOnlyAtCrLfPairs)
{
    struct Case {
        QString text;
        QStringList lines;
    };
    const QList<Case> cases{
        {QString(), {}},
        {QStringLiteral("a"), {QStringLiteral("a")}},
        {QStringLiteral("a\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\r\n"), {QStringLiteral("a"), QString()}},
        {QStringLiteral("a\nb\rc"), {QStringLiteral("a\nb\rc")}},
        {QStringLiteral("\r\n"), {QString(), QString()}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splitCrLf(c.text), c.lines) << c.text.toStdString();
}

TEST_F(CheckerOptionsTest, EmptyStoreGivesTheCheckersDefaults)
{
    const CheckerOptions o = readCheckerOptions(1024, 768, 15, 15);
    EXPECT_EQ(o.junkCounter, 0);
    EXPECT_EQ(o.accountCount, 0);
    // A new store shows error boxes ("Option3value" 0); "Option4value" starts on.
    const qint16 switches[] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    // Options are numbered from 1, so index 0 of both arrays is not used.
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(o.optionValues[size_t(n)], switches[n]) << "Option" << n << "value";
    EXPECT_EQ(o.filterLines, splitCrLf(defaultFilterText()));
    EXPECT_EQ(o.filterLines.size(), 6);
    EXPECT_TRUE(o.exemptLines.isEmpty());
    EXPECT_EQ(o.checkTimerVal, 0);
    EXPECT_EQ(o.closeTimerVal, 0);
    EXPECT_EQ(o.timeupVal, 1);
    // 768 × 15 = 11520, and the default bottom position is midway between that and 1860.
    EXPECT_EQ(o.zapoBottom, 6690) << "(11520 + 1860) / 2";
    EXPECT_EQ(o.zapoRight, (1024 - 40) * 15);
    EXPECT_TRUE(o.mailerDir1.isEmpty());
    EXPECT_TRUE(o.wavDir.isEmpty());
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(o.hotKeyNumbers[size_t(slot)], 113 + slot);
    EXPECT_EQ(o.gridWidths, (std::array<qint16, 6>{260, 260, 130, 2740, 4770, 300}));
    EXPECT_EQ(o.frmWidth, 8730);
    EXPECT_EQ(o.frmHeight, 4710);
}

TEST_F(CheckerOptionsTest, StoredValuesAndFilesAreRead)
{
    writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("99998"));
    writeSetting(QStringLiteral("accountno"), QStringLiteral("3"));
    writeSetting(QStringLiteral("Option10value"), QStringLiteral("1"));
    writeSetting(QStringLiteral("ZapoBottom"), QStringLiteral("7000"));
    // Fractional measures are rounded to the nearest integer: 1234.6 becomes 1235.
    writeSetting(QStringLiteral("ItemX"), QStringLiteral("1234.6"));
    writeSetting(QStringLiteral("grdWidth4"), QStringLiteral("5000"));
    writeSetting(QStringLiteral("Mailerdir1"), QStringLiteral("\"/usr/bin/mua\" -c"));
    // An empty filter file exists, unlike the default case, so it replaces the six default lines
    // instead of falling back to them.
    ASSERT_TRUE(writeListFile(kFilterFileName, QString()));
    ASSERT_TRUE(writeListFile(kExemptFileName, QStringLiteral("boss@example.jp\r\n友人")));
    const CheckerOptions o = readCheckerOptions(1024, 768, 15, 15);
    EXPECT_EQ(o.junkCounter, 99998);
    EXPECT_EQ(o.accountCount, 3);
    EXPECT_TRUE(o.option(10));
    EXPECT_EQ(o.zapoBottom, 7000);
    EXPECT_EQ(o.itemX, 1235);
    EXPECT_EQ(o.gridWidths[4], 5000);
    EXPECT_EQ(o.mailerDir(1), QStringLiteral("\"/usr/bin/mua\" -c"));
    EXPECT_TRUE(o.filterLines.isEmpty()) << "an empty filter file means no rules";
    EXPECT_EQ(o.exemptLines, QStringList({QStringLiteral("boss@example.jp"), QStringLiteral("友人")}));
}

TEST_F(CheckerOptionsTest, ACounterResetInTheStoreIsReadBack)
{
    writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("57"));
    EXPECT_EQ(readCheckerOptions(1024, 768, 15, 15).junkCounter, 57);
    writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("0"));
    EXPECT_EQ(readCheckerOptions(1024, 768, 15, 15).junkCounter, 0);
}

TEST_F(CheckerOptionsTest, LayoutSaveGivesColumn4BackWhatTheScrollBarTook)
{
    ListLayout layout;
    layout.columnWidths = {260, 260, 130, 2740, 4590, 300};
    layout.gridHeightPx = 240; // 15 rows of 16 pixels: 14 message rows fit
    layout.rowHeightPx = 16;
    layout.windowWidth = 9000;
    layout.windowHeight = 5000.7;
    EXPECT_EQ(visibleMessageRows(240, 16), 14);
    // 240 / 16 = 15 grid rows, of which 14 hold messages. With 14 messages listed, column 4 is
    // stored as given. With 15 they overflow, so column 4 is stored 180 wider, at 4770. Column 3
    // is never adjusted.
    for (const auto &[listed, stored] : {std::pair{14, 4590}, std::pair{15, 4770}}) {
        layout.listedMessages = listed;
        saveListLayout(layout);
        EXPECT_EQ(readSetting(QStringLiteral("grdWidth4")), QString::number(stored)) << listed << " rows";
        EXPECT_EQ(readSetting(QStringLiteral("grdWidth3")), QStringLiteral("2740"));
    }
    EXPECT_EQ(readMeasure(QStringLiteral("frmWidth"), 0), 9000);
    // The fractional height 5000.7 is stored rounded, as 5001.
    EXPECT_EQ(readMeasure(QStringLiteral("frmHeight"), 0), 5001);
}
