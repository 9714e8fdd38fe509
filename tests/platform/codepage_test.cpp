#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <random>

using namespace platform;

namespace {

// `bytes` through the stream decoder in two receives, cut at `cut`.
QString decodedInTwo(const QByteArray &bytes, qsizetype cut)
{
    AnsiStreamDecoder decoder;
    QString out = decoder.decode(bytes.left(cut));
    out += decoder.decode(bytes.mid(cut));
    out += decoder.flush();
    return out;
}

} // namespace

TEST(CodePage, ConvertsJapaneseBothWays)
{
    const QString text = QStringLiteral("ポムク LAN テスト ｱｶｳﾝﾄ 漢字");
    const QByteArray bytes = toAnsi(text);
    // "ポ" is 83 7C in code page 932; half-width katakana are single bytes.
    EXPECT_EQ(bytes.left(2), QByteArray("\x83\x7C"));
    EXPECT_EQ(toAnsi(QStringLiteral("ｱ")), QByteArray("\xB1"));
    EXPECT_EQ(fromAnsi(bytes), text);
}

TEST(CodePage, UnrepresentableCharacterBecomesQuestionMark)
{
    // A Hangul syllable and an emoji (a surrogate pair) have no place in code page 932.
    EXPECT_EQ(toAnsi(QStringLiteral("a\uD55Cb")), QByteArray("a?b"));
    EXPECT_EQ(toAnsi(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
    EXPECT_EQ(ansiCode(QChar(0xD55C)), -1);
}

TEST(CodePage, EveryDoubleByteCharacterRoundTrips)
{
    int checked = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isCp932LeadByte(static_cast<unsigned char>(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const int code = lead * 256 + trail;
            const QChar ch = charFromAnsiCode(code);
            if (ch.isNull())
                continue; // unassigned code
            ++checked;
            const int back = ansiCode(ch);
            // Duplicated codes (NEC and IBM extensions) map to one preferred code;
            // that code must in turn give the same character.
            ASSERT_NE(back, -1) << std::hex << code;
            EXPECT_EQ(charFromAnsiCode(back), ch) << std::hex << code;
            EXPECT_EQ(fromAnsi(toAnsi(QString(ch))), QString(ch)) << std::hex << code;
        }
    }
    EXPECT_GT(checked, 7000); // JIS X 0208 plus the Microsoft extensions
}

TEST(CodePage, InvalidBytesBecomeQuestionMarks)
{
    EXPECT_EQ(fromAnsi(QByteArray("a\x82")), QStringLiteral("a?"));
}

TEST(CodePage, StreamDecoderKeepsSplitCharacterWhole)
{
    const QString text = QStringLiteral("メールが届いたぜ abc 練成");
    const QByteArray bytes = toAnsi(text);
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        AnsiStreamDecoder decoder;
        QString out = decoder.decode(bytes.left(cut));
        out += decoder.decode(bytes.mid(cut));
        out += decoder.flush();
        EXPECT_EQ(out, text) << "cut at " << cut;
    }
}

TEST(CodePage, StreamDecoderByteByByte)
{
    const QString text = QStringLiteral("ソ表能ア"); // trail bytes 0x5C and 0x40 look like ASCII
    const QByteArray bytes = toAnsi(text);
    AnsiStreamDecoder decoder;
    QString out;
    for (char b : bytes)
        out += decoder.decode(QByteArray(1, b));
    EXPECT_FALSE(decoder.hasPending());
    EXPECT_EQ(out, text);
}

// However the data is cut, the stream decoder gives what fromAnsi gives for the whole: an
// invalid pair (a lead byte whose trail is no trail, or a lead byte followed by another
// lead) must not shift the pairs after it.
TEST(CodePage, StreamDecoderStaysInStepAfterInvalidPairs)
{
    const QByteArray samples[] = {
        QByteArray("\x85\x82\xA0\x82\xA2", 5),       // unassigned pair whose trail is a lead
        QByteArray("\x81\x20\x82\xA0", 4),           // lead followed by a space
        QByteArray("\x81\x7F\x82\xA0\x82", 5),       // 0x7F is no trail; lone lead at the end
        QByteArray("\xFC\xFD\x83\x5C\x83\x40", 6),   // 0xFD is no trail; ソ and ァ follow
        QByteArray("\x82\x82\x82\x82\x82", 5),       // every byte a lead
        QByteArray("a\x81\r\n\x82\xA0\x80\xA0\xFF", 9),
    };
    for (const QByteArray &bytes : samples) {
        const QString whole = fromAnsi(bytes);
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut)
            EXPECT_EQ(decodedInTwo(bytes, cut), whole) << bytes.toHex().constData() << " cut at " << cut;
        AnsiStreamDecoder decoder;
        QString out;
        for (char b : bytes)
            out += decoder.decode(QByteArray(1, b));
        out += decoder.flush();
        EXPECT_EQ(out, whole) << bytes.toHex().constData() << " byte by byte";
    }
    // The unassigned pair gives '?' for its lead, and its trail starts the next character.
    EXPECT_EQ(fromAnsi(QByteArray("\x85\x82\xA0", 3)), QStringLiteral("?あ"));
}

TEST(CodePage, StreamDecoderMatchesWholeDecodingOnRandomBytes)
{
    // High bytes dominate so that lead, trail and invalid bytes meet often.
    std::mt19937 random(932);
    std::uniform_int_distribution<int> byte(0x20, 0xFF);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        for (int i = 0; i < 24; ++i)
            bytes.append(char(byte(random)));
        const QString whole = fromAnsi(bytes);
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut)
            ASSERT_EQ(decodedInTwo(bytes, cut), whole) << bytes.toHex().constData() << " cut at " << cut;
    }
}
