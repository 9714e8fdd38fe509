/*
 * Checks filter::HasJapanese against a table of strings. It should give 1 for hiragana, full-width
 * katakana, kanji, full-width Latin letters and symbols, the ideographic space and a circled
 * digit. It should give 0 for empty text, ASCII, half-width katakana, Latin-1 letters, Hangul and
 * emoji.
 */
#include "filter/has_japanese.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(HasJapanese, TrueForDoubleByteCharactersOnly)
{
    struct Case {
        const char *what;
        QString text;
        qint16 japanese;
    } cases[] = {
        {"empty", u""_s, 0},
        {"ASCII", u"Buy now! 100% free <spam@example.com>"_s, 0},
        {"half-width katakana", u"ｾｰﾙ ｱｲｳｴｵ"_s, 0},
        {"hiragana", u"こんにちは"_s, 1},
        {"full-width katakana", u"セール"_s, 1},
        {"kanji after ASCII", u"Re: 会議"_s, 1},
        {"full-width Latin letter", u"Ａ"_s, 1},
        {"full-width symbol", u"！"_s, 1},
        {"ideographic space", u"\u3000"_s, 1},
        {"NEC circled digit", u"①"_s, 1},
        {"Latin-1 letter is no double-byte character", u"café"_s, 0},
        {"Hangul has no place in code page 932", u"한국"_s, 0},
        {"emoji has no place in code page 932", QString::fromUtf8("\xF0\x9F\x98\x80"), 0},
    };
    for (const auto &c : cases) {
        // Each string is asked twice, so an answer that changes on a second call fails the test.
        EXPECT_EQ(filter::HasJapanese(c.text), c.japanese) << c.what;
        EXPECT_EQ(filter::HasJapanese(c.text), c.japanese) << c.what << " (asked again)";
    }
}
