// A large body is converted piece by piece, giving its bytes back as it goes: the text must
// be exactly what the whole conversion makes, wherever a piece ends.
#include "decode/body_text.h"
#include "decode/consumed_bytes.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstring>

using decode::ConsumedBytes;

namespace {

constexpr qsizetype kPiece = ConsumedBytes::kPiece;

// `line` repeated to fill a little over three pieces, with `edge` written so that it starts
// one, two and three bytes before the end of the first three pieces: every split of a
// sequence of up to four bytes meets a piece end.
QByteArray acrossPieceEnds(const QByteArray &line, const QByteArray &edge)
{
    QByteArray out;
    for (int k = 1; k <= 3; ++k) {
        const qsizetype at = k * kPiece - k;
        while (out.size() < at)
            out += line;
        out.truncate(at);
        out += edge;
    }
    out += line;
    return out;
}

struct Case {
    const char *what;
    QByteArray charset;
    QByteArray transferEncoding;
    bool html;
    QByteArray content;
};

std::vector<Case> cases()
{
    const QByteArray jisLine = "\x1B$B$3$s$K$A$O\x1B(B hello\r\n";
    const QByteArray jisEdge = "\x1B$B$\"$$\x1B(B";
    const QByteArray utf8Line = "\xE3\x81\x93\xE3\x82\x93 text\tand a tab\r\n";
    QByteArray jisRun = "\x1B$B";
    while (jisRun.size() < 3 * kPiece)
        jisRun += "$\"";
    QByteArray utf8NoAscii;
    while (utf8NoAscii.size() < 3 * kPiece)
        utf8NoAscii += "\xE3\x81\x82\xF0\x9F\x98\x80";
    QByteArray base64;
    {
        const QByteArray plain = acrossPieceEnds(utf8Line, "\xE3\x81\x82");
        base64 = plain.toBase64();
        for (qsizetype i = 76; i < base64.size(); i += 78)
            base64.insert(i, "\r\n");
    }
    return {
        {"ASCII labelled ISO-2022-JP", "ISO-2022-JP", "", false, acrossPieceEnds("plain ascii line\r\n", "x")},
        {"ISO-2022-JP runs cut by piece ends", "iso-2022-jp", "7bit", false, acrossPieceEnds(jisLine, jisEdge)},
        {"ISO-2022-JP escapes cut by piece ends", "ISO-2022-JP", "", false, acrossPieceEnds("ab\r\n", "\x1B$B")},
        {"ISO-2022-JP closed by ESC ( J", "ISO-2022-JP", "", false,
         acrossPieceEnds("\x1B$B$3\x1B(J j\r\n", "\x1B$B$\"\x1B(J")},
        {"one ISO-2022-JP run longer than a piece", "ISO-2022-JP", "", false, jisRun},
        {"ISO-2022-JP holding a NUL", "ISO-2022-JP", "", false, acrossPieceEnds(jisLine, QByteArray("\0a", 2))},
        {"unlabelled ASCII", "", "", false, acrossPieceEnds("plain\tascii\r\n", "y")},
        {"unlabelled UTF-8", "", "", false, acrossPieceEnds(utf8Line, "\xF0\x9F\x98\x80")},
        {"unlabelled UTF-8 without one ASCII byte", "", "", false, utf8NoAscii},
        {"unlabelled code page 932", "", "", false, acrossPieceEnds("\x82\xA0\x82\xA2 sjis\r\n", "\x82\xA4")},
        {"unlabelled UTF-8 broken once at a piece end", "", "", false, acrossPieceEnds(utf8Line, "\xE3\x81")},
        {"unlabelled ISO-2022-JP runs", "", "", false, acrossPieceEnds(jisLine, jisEdge)},
        {"us-ascii label with 8-bit bytes", "US-ASCII", "", false, acrossPieceEnds(utf8Line, "\xE3\x81\x82")},
        {"UTF-8", "utf-8", "8bit", false, acrossPieceEnds(utf8Line, "\xE3\x81\x82")},
        {"UTF-8 with bytes that are not UTF-8", "UTF-8", "", false, acrossPieceEnds(utf8Line, "\xE3\x81\xFF\x80")},
        {"UTF-8 with byte order marks", "UTF-8", "", false,
         "\xEF\xBB\xBF" + acrossPieceEnds("line\r\n", "\xEF\xBB\xBF")},
        {"UTF-8 with replacement characters", "UTF-8", "", false,
         "\xEF\xBB\xBF" + acrossPieceEnds(utf8Line, "\xEF\xBF\xBD")},
        {"UTF-8 holding NULs", "UTF-8", "", false, acrossPieceEnds(utf8Line, QByteArray("\0\0", 2))},
        {"UTF8 spelled without the dash, broken", "UTF8", "", false, acrossPieceEnds(utf8Line, "\xE3\x81")},
        {"UTF8 spelled without the dash", "UTF8", "", false, acrossPieceEnds(utf8Line, "\xE3\x81\x82")},
        {"unlabelled bytes invalid in code page 932", "", "", false, acrossPieceEnds("\x82\xA0 sjis\r\n", "\x82\r\xFD")},
        {"Shift_JIS through the converter", "Shift_JIS", "", false, acrossPieceEnds("\x82\xA0 sjis\r\n", "\x82\xA4")},
        {"Shift_JIS with a pair the converter refuses", "Shift_JIS", "", false,
         acrossPieceEnds("\x82\xA0 sjis\r\n", "\x82\r")},
        {"EUC-JP pairs cut by piece ends", "EUC-JP", "", false, acrossPieceEnds("\xA4\xA2 euc\r\n", "\xA4\xA4")},
        {"ISO-8859-1 through the converter", "iso-8859-1", "", false, acrossPieceEnds("caf\xE9\r\n", "\xE9")},
        {"ISO-2022-JP-2 escapes cut by piece ends", "ISO-2022-JP-2", "", false,
         acrossPieceEnds("\x1B$B$\"\x1B(B j2\r\n", "\x1B$B")},
        {"UTF-16LE surrogate pairs cut by piece ends", "UTF-16LE", "", false,
         acrossPieceEnds(QByteArray("a\0\r\0\n\0", 6), "\x3D\xD8\x00\xDE")},
        {"a charset nobody knows", "x-unknown-charset", "", false, acrossPieceEnds(utf8Line, "\xE3\x81\x82")},
        {"base64 UTF-8", "UTF-8", "base64", false, base64},
        {"quoted-printable ISO-2022-JP", "ISO-2022-JP", "quoted-printable", false,
         acrossPieceEnds("=1B$B$3$s=1B(B soft=\r\nbreak\r\n", "=1B")},
        {"HTML in UTF-8", "UTF-8", "", true, acrossPieceEnds("<p>\xE3\x81\x82&amp;</p>\r\n", "<br>")},
    };
}

} // namespace

TEST(BodyInPieces, SameTextAsTheWholeConversionWhereverAPieceEnds)
{
    for (const Case &c : cases()) {
        const QString whole = decode::bodyText(c.content, c.transferEncoding, c.charset, c.html);
        QByteArray given = c.content;
        given.detach();
        EXPECT_EQ(decode::bodyText(std::move(given), 0, -1, c.transferEncoding, c.charset, c.html), whole) << c.what;
        EXPECT_TRUE(given.isEmpty()) << c.what << ": the bytes are given up";

        // The content inside a response: only [from, to) is read.
        QByteArray response = "+OK\r\nSubject: x\r\n\r\n" + c.content + "\r\n--boundary--\r\n";
        const qsizetype from = response.indexOf("\r\n\r\n") + 4;
        EXPECT_EQ(decode::bodyText(std::move(response), from, from + c.content.size(), c.transferEncoding,
                                   c.charset, c.html),
                  whole)
            << c.what << " (inside a response)";
    }
}

TEST(BodyInPieces, GivesBackWhatWasReadAndNothingElse)
{
    QByteArray bytes(8 * kPiece, 'x');
    const char *const data = bytes.constData();
    ConsumedBytes input(std::move(bytes), kPiece, -1);
    input.readUpTo(3 * kPiece);
    // The middle of what was read went back (reads as zero); the rest is as it was.
    EXPECT_EQ(data[2 * kPiece], '\0');
    EXPECT_EQ(data[kPiece - 1], 'x') << "before the input";
    EXPECT_EQ(input.view().at(3 * kPiece), 'x') << "not read yet";
    EXPECT_EQ(input.view().last(1), QByteArrayView("x"));

    // Bytes someone else still holds are never given back.
    QByteArray shared(4 * kPiece, 'y');
    const QByteArray other = shared;
    ConsumedBytes sharedInput(std::move(shared));
    sharedInput.readUpTo(4 * kPiece);
    EXPECT_EQ(other.count('y'), 4 * kPiece);
}
