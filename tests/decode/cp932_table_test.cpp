// Code page 932 by table must agree with the system converter byte for byte: where the check
// says yes and the conversion then refuses, a large body's bytes are already given back and
// its text is lost; where a character differs, the user reads another word.
#include "decode/cp932_table.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>
#include <random>

namespace {

// The converter's own reading, to UTF-16 (the table is built through another target).
std::optional<QString> converterText(const QByteArray &bytes)
{
    const iconv_t cd = iconv_open("UTF-16LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    QString out(bytes.size() * 2 + 4, Qt::Uninitialized);
    char *dst = reinterpret_cast<char *>(out.data());
    size_t outLeft = size_t(out.size()) * 2;
    const bool ok = iconv(cd, &in, &inLeft, &dst, &outLeft) != size_t(-1) && inLeft == 0;
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    out.truncate((dst - reinterpret_cast<char *>(out.data())) / 2);
    return out;
}

// The table's answer and text must be the converter's.
void expectSameAsConverter(const QByteArray &bytes)
{
    const std::optional<QString> expected = converterText(bytes);
    EXPECT_EQ(decode::cp932Converts(bytes), expected.has_value()) << bytes.toHex(' ').toStdString();
    EXPECT_EQ(decode::cp932ToText(bytes), expected) << bytes.toHex(' ').toStdString();
}

TEST(Cp932Table, NamedCasesAgreeWithTheConverter)
{
    const struct {
        const char *name;
        QByteArray bytes;
        std::optional<QString> text;
    } cases[] = {
        {"empty", "", QString()},
        {"ASCII with the backslash and tilde, past eight bytes", "a\\b~c 0123456789\r\n", QStringLiteral("a\\b~c 0123456789\r\n")},
        {"half-width kana", "\xB1\xDF", QStringLiteral("ｱﾟ")},
        {"kanji after ASCII", "abcdefgh\x93\xFA\x96\x7B", QStringLiteral("abcdefgh日本")},
        {"NEC row 13 and IBM extension", "\x87\x40\xFA\x40", QStringLiteral("①ⅰ")},
        {"lead byte at the end", "abc\x88", std::nullopt},
        {"lead byte before a line end", "\x88\r\n", std::nullopt},
        {"lead byte before a control", QByteArray("\x82\x00", 2), std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(converterText(c.bytes), c.text) << c.name << ": the converter itself";
        EXPECT_EQ(decode::cp932ToText(c.bytes), c.text) << c.name;
        EXPECT_EQ(decode::cp932Converts(c.bytes), c.text.has_value()) << c.name;
    }
}

TEST(Cp932Table, EveryByteAndPairAgreesWithTheConverter)
{
    for (int b = 0; b < 256; ++b) {
        expectSameAsConverter(QByteArray(1, char(b)));
        for (int t = 0; t < 256; ++t)
            expectSameAsConverter(QByteArray(1, char(b)) + char(t));
    }
}

TEST(Cp932Table, RandomJapaneseLikeTextAgreesWithTheConverter)
{
    // Mostly valid text with a fault here and there, so both answers come up often; ASCII
    // runs long enough to be taken eight bytes at a time, cut at every offset.
    std::mt19937 random(932);
    const QByteArray pieces[] = {"a",        " ",        "\r\n",     "\x82\xA0", "\x88\x9F", "\xB1",
                                 "\x87\x40", "\xF0\x40", "\x82",     "\x80",     "\xA0",     "\xFD",
                                 "\x81\x7F", "\xEF\xFC", "abcdefghijk", "\x82\x61\x82\x62"};
    int converts = 0;
    for (int round = 0; round < 5000; ++round) {
        QByteArray text;
        const int length = int(random() % 12);
        for (int k = 0; k < length; ++k)
            text += pieces[random() % std::size(pieces)];
        const std::optional<QString> expected = converterText(text);
        converts += expected.has_value();
        ASSERT_EQ(decode::cp932ToText(text), expected) << text.toHex(' ').toStdString();
        ASSERT_EQ(decode::cp932Converts(text), expected.has_value()) << text.toHex(' ').toStdString();
    }
    EXPECT_GT(converts, 100);
    EXPECT_LT(converts, 4900);
}

} // namespace
