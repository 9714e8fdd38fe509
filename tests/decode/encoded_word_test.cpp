// B words of ISO-2022-JP as the header decoding meets them: the payload back to raw bytes,
// one character per byte, JIS escapes kept for the display pass.
#include "decode/header_text.h"
#include "decode/strip_nul.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using decode::decodeWords;
using decode::StripNul;

TEST(EncodedWord, DecodesTheBase64Payload)
{
    const struct {
        const char *what;
        QByteArray value;
        QString decoded;
    } cases[] = {
        {"テスト word gives ESC $ B, three pairs, ESC ( B", "=?ISO-2022-JP?B?GyRCJUYlOSVIGyhC?=",
         u"\x1B$B%F%9%H\x1B(B"_s},
        {"lower-case prefix is the same prefix", "=?iso-2022-jp?b?GyRCJUYlOSVIGyhC?=", u"\x1B$B%F%9%H\x1B(B"_s},
        {"text before the word is kept", "Re: =?ISO-2022-JP?B?QUI=?=", u"Re: AB"_s},
        {"QQ with two pads is one byte", "=?ISO-2022-JP?B?QQ==?=", u"A"_s},
        {"QUI with one pad is two bytes", "=?ISO-2022-JP?B?QUI=?=", u"AB"_s},
        {"missing characters of the last group count as pads", "=?ISO-2022-JP?B?QUJDQQ?=", u"ABCA"_s},
        {"a blank inside the payload is skipped", "=?ISO-2022-JP?B?QU I=?=", u"AB"_s},
        {"a pad-only group still yields its first byte", "=?ISO-2022-JP?B?QQ======?=", QString::fromLatin1("A\0", 2)},
        {"bytes above 127 are kept as one character each", "=?ISO-2022-JP?B?/w==?=", u"\u00FF"_s},
        {"an empty word gives nothing", "a=?ISO-2022-JP?B?" "?=b", u"ab"_s},
    };
    for (const auto &c : cases) {
        bool undecoded = false;
        EXPECT_EQ(decodeWords(c.value, false, &undecoded), c.decoded) << c.what;
        EXPECT_FALSE(undecoded) << c.what;
    }
}

TEST(EncodedWord, UnterminatedWordStaysAsWritten)
{
    for (const QByteArray &value : {QByteArray("=?ISO-2022-JP?B?GyRCJUYlOSVIGyhC"), QByteArray("abc =?ISO-2022-JP?B?=QUI"),
                                   QByteArray("=?ISO-2022-JP?B?QUI=\r\n?=")}) {
        bool undecoded = false;
        EXPECT_EQ(decodeWords(value, false, &undecoded), QString::fromLatin1(value));
        EXPECT_TRUE(undecoded) << value.constData();
    }
}

TEST(StripNul, RemovesOnlyNul)
{
    EXPECT_EQ(StripNul(QString::fromLatin1("\0a\0b\0\0c\0", 9)), u"abc"_s);
    EXPECT_EQ(StripNul(u"テスト \x1B$B\x01"_s), u"テスト \x1B$B\x01"_s);
    EXPECT_EQ(StripNul(QString()), QString());
}
