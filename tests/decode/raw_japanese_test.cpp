// The guess between EUC-JP and code page 932 for raw 8-bit text, fed whole and byte by byte.
#include "decode/raw_japanese.h"

#include <QByteArray>

#include <gtest/gtest.h>

using decode::RawJapanese;

// The two ways of guessing must agree on every case, so the byte-by-byte guesser has to carry a
// character split across feed calls.
TEST(RawJapaneseGuess, TakesTheEncodingTheBytesFit)
{
    // One row per case: a label printed on failure, the raw bytes, and the encoding expected.
    const struct {
        const char *what;
        QByteArray bytes;
        RawJapanese guess;
    } cases[] = {
        {"EUC-JP katakana: as code page 932 they would be half-width katakana", "\xA5\xC6\xA5\xB9\xA5\xC8",
         RawJapanese::EucJp},
        {"code page 932 hiragana: 0x82 starts nothing in EUC-JP", "\x82\xA0\x82\xA2", RawJapanese::CodePage932},
        {"code page 932 half-width katakana, odd in EUC-JP", "\xC3\xBD\xC4", RawJapanese::CodePage932},
        {"EUC-JP half-width katakana (0x8E) beside kanji", "\x8E\xB1\xB4\xC1", RawJapanese::EucJp},
        {"a character cut off by the end does not fit", "\xA4\xA2\xA4", RawJapanese::CodePage932},
        {"a carrier's emoji in code page 932", "\xF8\x9F\x82\xA0", RawJapanese::CodePage932},
        {"a tie goes to code page 932: kanji pairs that are no half-width katakana", "\xE0\xA1",
         RawJapanese::CodePage932},
        {"fitting neither", "\x80\xFF", RawJapanese::CodePage932},
        {"ASCII around EUC-JP", "Re: \xB7\xEF\xB5\xC4 (2)", RawJapanese::EucJp},
    };
    for (const auto &c : cases) {
        // Guesses from the whole byte string at once.
        EXPECT_EQ(decode::guessRawJapanese(c.bytes), c.guess) << c.what;
        decode::RawJapaneseGuess bytewise;
        // One byte per feed call, so every two-byte character arrives split.
        for (const char b : c.bytes)
            bytewise.feed(QByteArrayView(&b, 1));
        // Reads the guess only after the last byte has been fed.
        EXPECT_EQ(bytewise.result(), c.guess) << c.what << " (fed byte by byte)";
    }
}
