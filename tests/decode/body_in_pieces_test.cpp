// A large body is converted piece by piece, giving its bytes back as it goes: the text must
// be exactly what the whole conversion makes, wherever a piece ends.
#include "decode/body_text.h"
#include "decode/consumed_bytes.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using decode::ConsumedBytes;

namespace {

// The test runs with the class's own piece size and also with tiny ones.
constexpr qsizetype kPiece = ConsumedBytes::kPiece;

// `line` repeated to fill a little over three pieces of `piece` bytes, with `edge` written so
// that it starts one, two and three bytes before the end of the first three pieces: every
// split of a sequence of up to four bytes meets a piece end.
QByteArray acrossPieceEnds(qsizetype piece, const QByteArray &line, const QByteArray &edge)
{
    QByteArray out;
    for (int k = 1; k <= 3; ++k) {
        // For piece 16 the edge is written at 15, 30 and 45. These are one, two and three bytes
        // before the piece ends at 16, 32 and 48.
        const qsizetype at = k * piece - k;
        while (out.size() < at)
            out += line;
        // Truncation can cut the last copied line partway through a multibyte sequence, which puts
        // still more odd splits near the piece ends.
        out.truncate(at);
        out += edge;
    }
    out += line;
    return out;
}

// `unit` repeated past three pieces.
QByteArray repeated(qsizetype piece, const QByteArray &unit)
{
    QByteArray out;
    // Going past 3 * piece makes the content span at least four pieces, the last one partial.
    while (out.size() < 3 * piece + 1)
        out += unit;
    return out;
}

QByteArray base64Lines(const QByteArray &plain)
{
    QByteArray out = plain.toBase64();
    // Splits base64 into 76-character lines. Each insert adds two bytes, so the breaks land at 76,
    // 154 (76 + 78) and so on.
    for (qsizetype i = 76; i < out.size(); i += 78)
        out.insert(i, "\r\n");
    return out;
}

// One body to convert. An empty charset means unlabelled and an empty transferEncoding means none.
// content builds the bytes for a given piece size so its edges land on that size's piece ends.
struct Case {
    const char *what;
    QByteArray charset;
    QByteArray transferEncoding;
    bool html;
    std::function<QByteArray(qsizetype piece)> content;
};

std::vector<Case> cases()
{
    // ESC $ B opens a two-byte run and ESC ( B returns to ASCII. The edge is one whole run, so the
    // escapes and pairs fall across piece ends.
    const QByteArray jisLine = "\x1B$B$3$s$K$A$O\x1B(B hello\r\n";
    const QByteArray jisEdge = "\x1B$B$\"$$\x1B(B";
    const QByteArray utf8Line = "\xE3\x81\x93\xE3\x82\x93 text\tand a tab\r\n";
    // Binds a line and an edge into a content builder that works for any piece size.
    const auto across = [](const QByteArray &line, const QByteArray &edge) {
        return [=](qsizetype piece) { return acrossPieceEnds(piece, line, edge); };
    };
    // The cases cover labelled, unlabelled, converter-backed and transfer-encoded bodies as well
    // as HTML. Each is checked only against its own whole conversion, never against fixed text, so
    // a case passes as long as piecewise and whole conversion agree.
    return {
        {"ASCII labelled ISO-2022-JP", "ISO-2022-JP", "", false, across("plain ascii line\r\n", "x")},
        {"ISO-2022-JP runs cut by piece ends", "iso-2022-jp", "7bit", false, across(jisLine, jisEdge)},
        {"ISO-2022-JP escapes cut by piece ends", "ISO-2022-JP", "", false, across("ab\r\n", "\x1B$B")},
        {"ISO-2022-JP closed by ESC ( J", "ISO-2022-JP", "", false, across("\x1B$B$3\x1B(J j\r\n", "\x1B$B$\"\x1B(J")},
        {"one ISO-2022-JP run longer than a piece", "ISO-2022-JP", "", false,
         [](qsizetype piece) { return "\x1B$B" + repeated(piece, "$\""); }},
        {"ISO-2022-JP holding a NUL", "ISO-2022-JP", "", false, across(jisLine, QByteArray("\0a", 2))},
        {"unlabelled ASCII", "", "", false, across("plain\tascii\r\n", "y")},
        {"unlabelled UTF-8", "", "", false, across(utf8Line, "\xF0\x9F\x98\x80")},
        {"unlabelled UTF-8 without one ASCII byte", "", "", false,
         [](qsizetype piece) { return repeated(piece, "\xE3\x81\x82\xF0\x9F\x98\x80"); }},
        {"unlabelled code page 932", "", "", false, across("\x82\xA0\x82\xA2 sjis\r\n", "\x82\xA4")},
        {"unlabelled UTF-8 broken once at a piece end", "", "", false, across(utf8Line, "\xE3\x81")},
        {"unlabelled ISO-2022-JP runs", "", "", false, across(jisLine, jisEdge)},
        {"us-ascii label with 8-bit bytes", "US-ASCII", "", false, across(utf8Line, "\xE3\x81\x82")},
        {"UTF-8", "utf-8", "8bit", false, across(utf8Line, "\xE3\x81\x82")},
        {"UTF-8 with bytes that are not UTF-8", "UTF-8", "", false, across(utf8Line, "\xE3\x81\xFF\x80")},
        {"UTF-8 with byte order marks", "UTF-8", "", false,
         [](qsizetype piece) { return "\xEF\xBB\xBF" + acrossPieceEnds(piece, "line\r\n", "\xEF\xBB\xBF"); }},
        {"UTF-8 with replacement characters", "UTF-8", "", false,
         [=](qsizetype piece) { return "\xEF\xBB\xBF" + acrossPieceEnds(piece, utf8Line, "\xEF\xBF\xBD"); }},
        {"UTF-8 holding NULs", "UTF-8", "", false, across(utf8Line, QByteArray("\0\0", 2))},
        {"UTF8 spelled without the dash, broken", "UTF8", "", false, across(utf8Line, "\xE3\x81")},
        {"UTF8 spelled without the dash", "UTF8", "", false, across(utf8Line, "\xE3\x81\x82")},
        {"unlabelled bytes invalid in code page 932", "", "", false, across("\x82\xA0 sjis\r\n", "\x82\r\xFD")},
        {"Shift_JIS through the converter", "Shift_JIS", "", false, across("\x82\xA0 sjis\r\n", "\x82\xA4")},
        {"Shift_JIS with a pair the converter refuses", "Shift_JIS", "", false, across("\x82\xA0 sjis\r\n", "\x82\r")},
        {"EUC-JP pairs cut by piece ends", "EUC-JP", "", false, across("\xA4\xA2 euc\r\n", "\xA4\xA4")},
        {"ISO-8859-1 through the converter", "iso-8859-1", "", false, across("caf\xE9\r\n", "\xE9")},
        {"ISO-2022-JP-2 escapes cut by piece ends", "ISO-2022-JP-2", "", false,
         across("\x1B$B$\"\x1B(B j2\r\n", "\x1B$B")},
        {"UTF-16LE surrogate pairs cut by piece ends", "UTF-16LE", "", false,
         across(QByteArray("a\0\r\0\n\0", 6), "\x3D\xD8\x00\xDE")},
        {"a charset nobody knows", "x-unknown-charset", "", false, across(utf8Line, "\xE3\x81\x82")},
        {"base64 UTF-8", "UTF-8", "base64", false,
         [=](qsizetype piece) { return base64Lines(acrossPieceEnds(piece, utf8Line, "\xE3\x81\x82")); }},
        {"quoted-printable ISO-2022-JP", "ISO-2022-JP", "quoted-printable", false,
         across("=1B$B$3$s=1B(B soft=\r\nbreak\r\n", "=1B")},
        {"HTML in UTF-8", "UTF-8", "", true, across("<p>\xE3\x81\x82&amp;</p>\r\n", "<br>")},
        {"unlabelled EUC-JP cut by piece ends", "", "", false, across("\xA5\xC6\xA5\xB9\xA5\xC8 euc\r\n", "\xA4\xA2")},
        {"unlabelled EUC-JP with half-width katakana", "", "", false, across("\x8E\xB1\xA4\xA2\r\n", "\x8E\xB2")},
        {"unlabelled code page 932 with a docomo emoji", "", "", false, across("\x82\xA0 sjis\r\n", "\xF8\x9F")},
        {"Shift_JIS with carrier emoji cut by piece ends", "Shift_JIS", "", false,
         across("\xF8\x9F\xF6\x59\xF9\x86 \x82\xA0\r\n", "\xF7\x41")},
        {"a label that names SoftBank, its 0xFBxx emoji", "x-sjis-softbank", "", false,
         across("\xFB\x54\xF7\x41\x82\xA0\r\n", "\xFB\xD7")},
        {"au emoji of rows 0x79-0x7B after one of rows 0x75-0x78", "ISO-2022-JP", "", false,
         [](qsizetype piece) { return "\x1B$Bu!\x1B(B" + repeated(piece, "\x1B$Bz:\x1B(B x\r\n"); }},
        {"au emoji of rows 0x79-0x7B before one of rows 0x75-0x78", "ISO-2022-JP", "", false,
         [](qsizetype piece) { return repeated(piece, "\x1B$Bz:\x1B(B x\r\n") + "\x1B$Bu!\x1B(B"; }},
        {"rows 0x79-0x7B alone are kanji", "ISO-2022-JP", "", false, across("\x1B$Bz:$\"\x1B(B\r\n", "\x1B$By5")},
        {"au flags grow the text", "ISO-2022-JP", "", false,
         [](qsizetype piece) { return "\x1B$B" + repeated(piece, "v'"); }},
    };
}

} // namespace

TEST(BodyInPieces, SameTextAsTheWholeConversionWhereverAPieceEnds)
{
    // The pieces the checker reads, and small ones that put a piece end at many more places.
    for (const qsizetype piece : {kPiece, qsizetype(1), qsizetype(2), qsizetype(5), qsizetype(16), qsizetype(61)}) {
        for (const Case &c : cases()) {
            const QByteArray content = c.content(piece);
            const std::string what = std::string(c.what) + ", pieces of " + std::to_string(piece);
            // The whole-body overload is the reference text.
            const QString whole = decode::bodyText(content, c.transferEncoding, c.charset, c.html);
            QByteArray given = content;
            // Detaching gives `given` its own buffer. The piecewise call may then give its bytes
            // back, since shared bytes are never given back, while `content` stays intact for the
            // next call.
            given.detach();
            // Here from is 0 and to is -1, so the whole array is read. The call below passes an
            // explicit [from, to) instead.
            EXPECT_EQ(decode::bodyText(std::move(given), 0, -1, c.transferEncoding, c.charset, c.html, piece), whole)
                << what;
            EXPECT_TRUE(given.isEmpty()) << what << ": the bytes are given up";

            // The content inside a response: only [from, to) is read.
            QByteArray response = "+OK\r\nSubject: x\r\n\r\n" + content + "\r\n--boundary--\r\n";
            // from points just past the blank line that ends the headers. The CRLF and boundary
            // after the content lie past `to` and must not affect the text.
            const qsizetype from = response.indexOf("\r\n\r\n") + 4;
            EXPECT_EQ(decode::bodyText(std::move(response), from, from + content.size(), c.transferEncoding,
                                       c.charset, c.html, piece),
                      whole)
                << what << " (inside a response)";
        }
    }
}

TEST(BodyInPieces, GivesBackWhatWasReadAndNothingElse)
{
    // `data` keeps a raw pointer to the buffer so its bytes can be inspected after the array moves
    // into ConsumedBytes.
    QByteArray bytes(8 * kPiece, 'x');
    const char *const data = bytes.constData();
    // Reading starts one piece in, and -1 runs the input to the end of the array.
    ConsumedBytes input(std::move(bytes), kPiece, -1);
    // Consumes the bytes from kPiece up to 3 * kPiece. The bytes before the start and after the
    // read stay untouched.
    input.readUpTo(3 * kPiece);
    // The middle of what was read went back (reads as zero); the rest is as it was.
    EXPECT_EQ(data[2 * kPiece], '\0');
    EXPECT_EQ(data[kPiece - 1], 'x') << "before the input";
    EXPECT_EQ(input.view().at(3 * kPiece), 'x') << "not read yet";
    EXPECT_EQ(input.view().last(1), QByteArrayView("x"));

    // Bytes someone else still holds are never given back.
    QByteArray shared(4 * kPiece, 'y');
    // `other` shares the buffer, so the consumer must see the sharing and leave every byte in
    // place.
    const QByteArray other = shared;
    ConsumedBytes sharedInput(std::move(shared));
    sharedInput.readUpTo(4 * kPiece);
    EXPECT_EQ(other.count('y'), 4 * kPiece);
}
