/*
 * Checks MimeDecode, which replaces each B-encoded ISO-2022-JP word in text with its payload
 * bytes, one character per byte, so that JIS escapes stay in the result. The cases show that words
 * in other charsets or in the Q encoding come back unchanged, and that a word without a closing ?=
 * makes the whole call return no value. It also repeats the StripNul checks on the same helper.
 */
#include "decode/mime_decode.h"
#include "decode/strip_nul.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using decode::MimeDecode;
using decode::StripNul;

namespace {

// One row per case: a label printed on failure, the header text, and the expected result.
struct MimeCase {
    const char *what;
    QString input;
    QString decoded;
};

} // namespace

TEST(MimeDecode, DecodesOneWord)
{
    // Unlike decodeWords, this takes text rather than bytes, and a line break before ?= is skipped
    // like any other white space.
    const MimeCase cases[] = {
        {"テスト word gives ESC $ B, three pairs, ESC ( B", u"=?ISO-2022-JP?B?GyRCJUYlOSVIGyhC?="_s,
         u"\x1B$B%F%9%H\x1B(B"_s},
        {"lower-case prefix is the same prefix", u"=?iso-2022-jp?b?GyRCJUYlOSVIGyhC?="_s,
         u"\x1B$B%F%9%H\x1B(B"_s},
        {"text before the word is kept", u"Re: =?ISO-2022-JP?B?QUI=?="_s, u"Re: AB"_s},
        {"QQ with two pads is one byte", u"=?ISO-2022-JP?B?QQ==?="_s, u"A"_s},
        {"QUI with one pad is two bytes", u"=?ISO-2022-JP?B?QUI=?="_s, u"AB"_s},
        {"missing characters of the last group count as pads", u"=?ISO-2022-JP?B?QUJDQQ?="_s,
         u"ABCA"_s},
        {"white space inside the payload is skipped", u"=?ISO-2022-JP?B?QU I=\r\n?="_s, u"AB"_s},
        {"a pad-only group still yields its first byte", u"=?ISO-2022-JP?B?QQ======?="_s,
         QString::fromLatin1("A\0", 2)},
        {"bytes above 127 are kept as one character each", u"=?ISO-2022-JP?B?/w==?="_s, u"\u00FF"_s},
        {"an empty word gives what follows it", u"=?ISO-2022-JP?B?" "?="_s, u""_s},
    };
    // ASSERT stops at the first case that gives no value at all, since dereferencing it would be
    // invalid.
    for (const auto &c : cases) {
        const auto got = MimeDecode(c.input);
        ASSERT_TRUE(got.has_value()) << c.what;
        EXPECT_EQ(*got, c.decoded) << c.what;
    }
}

TEST(MimeDecode, LeavesUnknownWordsUnchanged)
{
    // A UTF-8 word, an ISO-2022-JP word in the Q encoding, a Shift_JIS word and empty text.
    const QString unchanged[] = {
        u"plain subject"_s,
        u"=?UTF-8?B?44OG44K544OI?="_s,
        u"=?ISO-2022-JP?Q?=1B$B%F=1B(B?="_s,
        u"=?Shift_JIS?B?g2WDWINn?="_s,
        u""_s,
    };
    for (const QString &text : unchanged) {
        const auto got = MimeDecode(text);
        ASSERT_TRUE(got.has_value()) << text.toStdString();
        EXPECT_EQ(*got, text);
    }
}

TEST(MimeDecode, UnterminatedWordFails)
{
    // No ?= follows the payload at all.
    EXPECT_FALSE(MimeDecode(u"=?ISO-2022-JP?B?GyRCJUYlOSVIGyhC"_s).has_value());
    // The "?" ending the prefix does not close the word.
    EXPECT_FALSE(MimeDecode(u"abc =?ISO-2022-JP?B?=QUI"_s).has_value());
}

TEST(StripNul, RemovesOnlyNul)
{
    // NULs are removed wherever they sit; ESC, 0x01 and characters above 255 are kept.
    EXPECT_EQ(StripNul(QString::fromLatin1("\0a\0b\0\0c\0", 9)), u"abc"_s);
    EXPECT_EQ(StripNul(u"テスト \x1B$B\x01"_s), u"テスト \x1B$B\x01"_s);
    EXPECT_EQ(StripNul(QString()), QString());
}
