// A body converted while it arrives gives exactly the whole conversion's text, however the
// arrivals cut it; where that cannot be shown (the whole text decides), the stream gives up
// and the caller converts the whole.
#include "decode/body_stream.h"
#include "decode/body_text.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>

namespace {

// One streaming case. streams expects finish to return a text (true) or null (false). sender goes
// to both the stream and the whole conversion because a carrier can change how bytes read.
struct StreamCase {
    const char *what;
    QByteArray charset;
    QByteArray content;
    bool streams; // whether the stream's text stands (else it gives up)
    decode::Carrier sender = decode::Carrier::Unnamed;
};

// Concatenates n copies of unit. An n of zero or less gives an empty array.
QByteArray times(const QByteArray &unit, int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += unit;
    return out;
}

// Each line opens and closes its two-byte run before the CRLF.
const QByteArray kJisLine = "\x1B$B$3$s$K$A$O\x1B(B hello\r\n";
const QByteArray kUtf8Line = "\xE3\x81\x93\xE3\x82\x93 text\tand a tab\r\n";

// The false rows expect the stream to give up. Among them are bodies closed only by ESC ( J,
// bodies with no escape, a NUL, and the au emoji rows. The same lines from an au sender still
// stream.
const StreamCase kCases[] = {
    {"ISO-2022-JP lines", "ISO-2022-JP", times(kJisLine, 20), true},
    {"ISO-2022-JP, a run over a line end", "iso-2022-jp", "a\r\n\x1B$B$3\r\n$s\x1B(B b\r\n" + times(kJisLine, 3), true},
    {"ISO-2022-JP, closings in lower case", "ISO-2022-JP", "\x1B$B$3\x1B(b x\r\n" + kJisLine + "\x1B$b$\"\x1B(b\r\n", true},
    {"ISO-2022-JP, tabs and an odd run", "ISO-2022-JP", "\t\x1B$B$3$\x1B(B\t\r\n" + kJisLine, true},
    {"ISO-2022-JP, a run open at the end", "ISO-2022-JP", kJisLine + "\x1B$B$3$s$K", true},
    {"ISO-2022-JP, text before the first ESC ( B", "ISO-2022-JP", times("plain\r\n", 5) + kJisLine, true},
    {"ISO-2022-JP, ESC ( J closings besides ESC ( B", "ISO-2022-JP", "\x1B$B$3\x1B(J j\r\n$s\x1B(B\r\n" + kJisLine, true},
    {"ISO-2022-JP, only ESC ( J closings", "ISO-2022-JP", times("\x1B$B$3\x1B(J j\r\n", 4), false},
    {"ISO-2022-JP with no escape at all", "ISO-2022-JP", times("plain ascii\r\n", 4), false},
    {"ISO-2022-JP holding a NUL", "ISO-2022-JP", kJisLine + QByteArray("a\0b\r\n", 5) + kJisLine, false},
    {"au emoji rows", "ISO-2022-JP", kJisLine + "\x1B$Bu!\x1B(B\r\n" + "\x1B$Bz:\x1B(B\r\n", false},
    {"rows 0x79-0x7B alone", "ISO-2022-JP", kJisLine + "\x1B$Bz:$\"\x1B(B\r\n", false},
    {"a second byte in rows 0x75-0x7B", "ISO-2022-JP", kJisLine + "\x1B$B$u$z\x1B(B\r\n", true},
    {"code page 932's ISO-2022-JP", "ISO-2022-JP-MS", times(kJisLine, 3), true},
    {"an au sender's ISO-2022-JP", "ISO-2022-JP", times(kJisLine, 3), true, decode::Carrier::Au},
    {"UTF-8 lines", "UTF-8", times(kUtf8Line, 20), true},
    {"UTF-8 broken before a line end", "utf-8", kUtf8Line + "\xE3\x81\r\n\xFF\x80 x\r\n" + kUtf8Line, true},
    {"UTF-8 with byte order marks at line starts", "UTF-8",
     "\xEF\xBB\xBF\xEF\xBB\xBFline\r\n\xEF\xBB\xBFmore\r\n\xEF\xBB\xBF\xEF\xBB\xBF\r\n", true},
    {"UTF-8 holding NULs", "UTF-8", kUtf8Line + QByteArray("\0\0\r\n", 4) + kUtf8Line, true},
    {"UTF-8 without a line end", "UTF-8", "\xE3\x81\x93\xE3\x82\x93", true},
};

// Feeds `content` as it would arrive in steps of `step` bytes, then finishes.
std::unique_ptr<QString> streamed(const StreamCase &c, qsizetype step, qsizetype *convertedBeforeEnd)
{
    // forCharset gives no stream for a charset that cannot convert in pieces. The case then reads
    // as having given up.
    std::unique_ptr<decode::BodyStream> stream = decode::BodyStream::forCharset(c.charset, c.sender);
    if (!stream)
        return nullptr;
    // Each feed gets the whole prefix received so far, not only the new bytes. For 10 bytes in
    // steps of 3, the prefixes are 3, 6 and 9, and finish gets all 10. When step equals the size,
    // nothing is fed.
    for (qsizetype end = step; end < c.content.size(); end += step)
        stream->feed(QByteArrayView(c.content).first(end));
    *convertedBeforeEnd = stream->converted();
    return stream->finish(c.content);
}

} // namespace

TEST(BodyStream, SameTextAsTheWholeConversionHoweverItArrives)
{
    for (const StreamCase &c : kCases) {
        // Whole conversion with no transfer encoding and not HTML, using the same sender as the
        // stream.
        const QString whole = decode::bodyText(c.content, {}, c.charset, false, c.sender);
        // A step of the full size leaves finish to do everything.
        for (const qsizetype step : {qsizetype(1), qsizetype(3), qsizetype(7), qsizetype(64), c.content.size()}) {
            const std::string what = std::string(c.what) + ", arriving " + std::to_string(step) + " bytes at a time";
            qsizetype converted = 0;
            const std::unique_ptr<QString> text = streamed(c, step, &converted);
            // ASSERT ends the whole test at the first arrival whose give-up answer is wrong.
            ASSERT_EQ(text != nullptr, c.streams) << what;
            if (text) {
                EXPECT_EQ(*text, whole) << what;
            }
        }
    }
}

TEST(BodyStream, LinesAreConvertedAsTheyArriveNotAtTheEnd)
{
    struct Case {
        const char *charset;
        QByteArray line;
    };
    for (const Case &c : {Case{"ISO-2022-JP", kJisLine}, Case{"UTF-8", kUtf8Line}}) {
        const QByteArray content = times(c.line, 1000);
        // The charset name doubles as the case label.
        const StreamCase streamCase{c.charset, c.charset, content, true};
        qsizetype converted = 0;
        // For UTF-8 the line is 23 bytes and the content 23000. Prefixes reach 20480, the last
        // whole line ends at 20470, and that must be at least 23000 - 4096 - 23 = 18881.
        ASSERT_NE(streamed(streamCase, 4096, &converted), nullptr) << c.charset;
        // All but the last arrival was converted before the end came.
        EXPECT_GE(converted, content.size() - 4096 - c.line.size()) << c.charset;
    }
}

TEST(BodyStream, OnlyCharsetsThatConvertInPiecesStream)
{
    // An empty label and a label only a converter can read both give no stream.
    for (const char *charset : {"Shift_JIS", "EUC-JP", "", "us-ascii", "ISO-2022-JP-2", "x-unknown"})
        EXPECT_EQ(decode::BodyStream::forCharset(charset), nullptr) << charset;
    // Labels are matched regardless of case and surrounding spaces.
    for (const char *charset : {"ISO-2022-JP", " iso-2022-jp ", "UTF-8", "utf-8"})
        EXPECT_NE(decode::BodyStream::forCharset(charset), nullptr) << charset;
}
