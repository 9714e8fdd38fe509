/*
 * Checks JisDecodeB and JisDecodeJ, which turn ISO-2022-JP text held as one character per byte
 * into readable text. Each pair between ESC $ B and the closing escape is mapped through
 * Shift_JIS. Single pairs are checked against hand-picked codes, then every JIS X 0208 pair is
 * checked against glibc's iconv to CP932. Text outside runs passes through, an unclosed run is
 * converted to the end, and a run holding a character above 255 gives no result.
 */
#include "decode/jis_decode.h"
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <iconv.h>

using namespace Qt::StringLiterals;
using decode::JisDecodeB;
using decode::JisDecodeJ;
using decode::JisRows;

namespace {

// ESC $ B opens a two-byte JIS X 0208 run, ESC ( B returns to ASCII and ESC ( J to JIS Roman;
// JisDecodeB ends its runs at kCloseB, JisDecodeJ at kCloseJ.
const QString kOpen = u"\x1B$B"_s;
const QString kCloseB = u"\x1B(B"_s;
const QString kCloseJ = u"\x1B(J"_s;

// テスト as a run: three JIS pairs between the escapes.
const QString kTestPairs = u"%F%9%H"_s;

// Plain ints, so the cases can also hold bytes above 0x7F, such as 0xA4 0xA2.
struct PairCase {
    int j1, j2;
    QString text;
    const char *what;
};

// One pair as a run of its own.
QString pairText(int j1, int j2, JisRows rows = JisRows::CarrierEmoji)
{
    // A failed decode turns into the text <failed>, so a mismatch prints readably without a
    // separate has_value check.
    return JisDecodeB(kOpen + QChar(char16_t(j1)) + QChar(char16_t(j2)) + kCloseB, rows).value_or(u"<failed>"_s);
}

} // namespace

// Row is j1 minus 0x20 and cell is j2 minus 0x20, so 0x5F gives row 63, and 0x20 and 0x7F give
// rows 0 and 95, both dropped; a cell byte of 0x20 survives only beside an even row.
TEST(JisPairs, MapThroughShiftJis)
{
    const PairCase cases[] = {
        {0x21, 0x21, u"\u3000"_s, "ideographic space, Shift_JIS 81 40"},
        {0x24, 0x22, u"あ"_s, "hiragana a, 82 A0"},
        {0x30, 0x21, u"亜"_s, "first level-1 kanji, 88 9F"},
        {0x5F, 0x21, u"漾"_s, "row 63, E0 40"},
        {0x22, 0x20, u"◇"_s, "even row with cell byte 0x20, 81 9E"},
        {0x2D, 0x21, u"①"_s, "NEC special row, 87 40"},
        {0x25, 0x46, u"テ"_s, "katakana te"},
        {0x74, 0x26, u"熙"_s, "last cell of level 2, EA A4"},
        {0x29, 0x21, u"?"_s, "row 9 has no code page 932 character (85 40)"},
        {0x20, 0x21, u""_s, "row 0 is dropped"},
        {0x7F, 0x21, u""_s, "row 95 is dropped"},
        {0x21, 0x7F, u""_s, "cell 95 is dropped"},
        {0x21, 0x20, u""_s, "odd row with cell byte 0x20 is dropped"},
        {0xA4, 0xA2, u""_s, "bytes with the high bit set are no JIS pair"},
        {0x0D, 0x0A, u"\r\n"_s, "control bytes come back as they were"},
        {0x24, 0x09, u"$\t"_s, "one control byte makes the pair raw"},
    };
    // Every pair is decoded with the default CarrierEmoji rows.
    for (const auto &c : cases)
        EXPECT_EQ(pairText(c.j1, c.j2), c.text) << c.what;
}

// Every pair of JIS X 0208 against glibc's own ISO-2022-JP to code page 932 converter: our
// row/cell arithmetic must land on the same Shift_JIS code.
TEST(JisPairs, AgreeWithIconvForEveryJisX0208Pair)
{
    // A failed open returns (iconv_t)-1, so the test stops here where glibc lacks the converter.
    iconv_t cd = iconv_open("CP932", "ISO-2022-JP");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int compared = 0;
    for (int j1 = 0x21; j1 <= 0x7E; ++j1) {
        for (int j2 = 0x21; j2 <= 0x7E; ++j2) {
            // Each pair gets its own run, closed back to ASCII so that the converter writes only
            // the pair's two bytes.
            char in[] = {0x1B, '$', 'B', char(j1), char(j2), 0x1B, '(', 'B'};
            char out[8];
            char *src = in;
            char *dst = out;
            size_t inLeft = sizeof in;
            size_t outLeft = sizeof out;
            // Resets the converter's shift state so that the previous pair cannot leave it inside
            // a run.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // Pairs the converter rejects, or turns into anything but two bytes, are left out of
            // the comparison.
            if (iconv(cd, &src, &inLeft, &dst, &outLeft) == size_t(-1) || dst - out != 2)
                continue; // not assigned in JIS X 0208, or no code page 932 equivalent
            ++compared;
            const QString expected = platform::fromAnsi(QByteArray(out, 2));
            // ASSERT stops at the first differing pair; std::hex prints its two bytes in hex.
            ASSERT_EQ(pairText(j1, j2), expected) << std::hex << j1 << ' ' << j2;
        }
    }
    iconv_close(cd);
    // The loops try 94 × 94 = 8836 pairs; more than 6800 must have been compared, so the test
    // cannot pass by skipping nearly all of them.
    EXPECT_GT(compared, 6800);
}

// Each case must give a value, so none of these inputs holds a character above 255 inside a run.
TEST(JisDecode, ConvertsRunsAndKeepsEverythingElse)
{
    struct Case {
        const char *what;
        QString input;
        QString decoded;
    } cases[] = {
        {"one run", kOpen + kTestPairs + kCloseB, u"テスト"_s},
        {"runs between plain text", u"abc"_s + kOpen + kTestPairs + kCloseB + u"def"_s + kOpen + u"$\""_s + kCloseB + u"ghi"_s,
         u"abcテストdefあghi"_s},
        {"a redundant closing escape after the last run stays", kOpen + kTestPairs + kCloseB + u" x"_s + kCloseB,
         u"テスト x"_s + kCloseB},
        {"an odd run loses its last character", kOpen + u"%F%9%"_s + kCloseB + u"!"_s, u"テス!"_s},
        {"closing escape without opening: unchanged", u"abc"_s + kCloseB + u"def"_s, u"abc"_s + kCloseB + u"def"_s},
        {"no escape at all: unchanged", u"Hello, world"_s, u"Hello, world"_s},
        {"empty text", u""_s, u""_s},
        {"escapes in lower case", u"\x1B$b"_s + kTestPairs + u"\x1B(b"_s, u"テスト"_s},
        {"an empty run", u"a"_s + kOpen + kCloseB + u"b"_s, u"ab"_s},
        {"a run with no closing escape is converted to the end", u"x"_s + kOpen + kTestPairs, u"xテスト"_s},
        {"a later unterminated run too", kOpen + u"$\""_s + kCloseB + u"-"_s + kOpen + kTestPairs, u"あ-テスト"_s},
        {"a line break inside a run passes through", kOpen + u"$\"\r\n$\""_s + kCloseB, u"あ\r\nあ"_s},
        {"characters above 255 outside runs are fine", u"件名 "_s + kOpen + kTestPairs + kCloseB, u"件名 テスト"_s},
        {"ESC ( J does not close a JisDecodeB run", kOpen + u"$\""_s + kCloseJ + kCloseB, u"あ\x1B("_s},
    };
    for (const auto &c : cases) {
        // The default rows are used, as in pairText.
        const auto got = JisDecodeB(c.input);
        ASSERT_TRUE(got.has_value()) << c.what;
        EXPECT_EQ(*got, c.decoded) << c.what;
    }
}

TEST(JisDecode, JisDecodeJClosesAtRomanEscape)
{
    // Two runs each ended by ESC ( J, with plain text before and between them.
    const QString text = u"a"_s + kOpen + kTestPairs + kCloseJ + u"b"_s + kOpen + u"$\""_s + kCloseJ;
    EXPECT_EQ(JisDecodeJ(text).value_or(u"failed"_s), u"aテストbあ"_s);
    // ESC ( B is no closing escape for JisDecodeJ: the run goes on to the end, its escape
    // characters pass through as a control pair and the odd "B" is dropped.
    EXPECT_EQ(JisDecodeJ(kOpen + u"$\""_s + kCloseB).value_or(u"failed"_s), u"あ\x1B("_s);
}

// Inside a run a character above 255 gives no result, even as the odd leftover or in an unclosed
// JisDecodeJ run, while 0xFF is accepted.
TEST(JisDecode, RunHoldingWideCharacterFails)
{
    EXPECT_FALSE(JisDecodeB(kOpen + u"%Fテ"_s + kCloseB).has_value());
    // The wide character is the unpaired last character, which would otherwise just be dropped.
    EXPECT_FALSE(JisDecodeB(kOpen + u"%F%"_s + QChar(0x3042) + kCloseB).has_value()) << "the odd leftover counts";
    EXPECT_FALSE(JisDecodeJ(u"ok "_s + kOpen + u"%F"_s + QChar(0x100) + u"!"_s).has_value());
    EXPECT_TRUE(JisDecodeB(kOpen + u"%F"_s + QChar(0xFF) + u"!"_s + kCloseB).has_value());
}
