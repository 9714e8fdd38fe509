// Framing of replies: whole replies whatever the receives cut, a status only as the first line
// of a reply, multi-line replies ended only by CR LF "." CR LF and unstuffed, the bound.

#include "pop3/reply_reader.h"

#include <gtest/gtest.h>

using pop3::Reply;
using pop3::ReplyReader;
using Shape = pop3::ReplyReader::Shape;

namespace {

// Feeds `bytes` cut at every position in `cuts` and returns the replies.
QList<Reply> frame(const QList<Shape> &shapes, const QByteArray &bytes, const QList<int> &cuts = {},
                   ReplyReader::Fault *fault = nullptr)
{
    ReplyReader reader;
    // All expected shapes are queued before any bytes arrive, since each incoming reply is framed
    // by the next shape in the queue.
    for (const Shape s : shapes)
        reader.expect(s);
    int from = 0;
    // cuts are absolute, ascending offsets. For example, cuts {3, 10} on 20 bytes feed bytes 0–3,
    // then 3–10, then 10–20.
    for (const int cut : cuts) {
        reader.feed(QByteArrayView(bytes).sliced(from, cut - from));
        from = cut;
    }
    reader.feed(QByteArrayView(bytes).sliced(from));
    // The fault is read after all the feeding, so a fault raised by any chunk shows up here.
    if (fault)
        *fault = reader.fault();
    QList<Reply> out;
    while (reader.hasReply())
        out.append(reader.takeReply());
    return out;
}

// A TOP reply whose body holds lines that look like status lines, plus a dot-stuffed line, ended
// by the terminator.
const QByteArray kTop = "+OK 120 octets\r\n"
                        "Subject: test\r\n"
                        "\r\n"
                        "-ERR this is body text\r\n"
                        "+OK so is this\r\n"
                        "..a stuffed dot\r\n"
                        ".\r\n";
// The expected body drops the status line and the final ".\r\n", and turns "..a stuffed dot" into
// ".a stuffed dot".
const QByteArray kTopBody = "Subject: test\r\n\r\n-ERR this is body text\r\n+OK so is this\r\n.a stuffed dot\r\n";

TEST(ReplyReader, MultiLineReplyIsTheSameAtEveryCut)
{
    const QByteArray stream = "+OK ready\r\n" + kTop + "+OK bye\r\n";
    const QList<Shape> shapes = {Shape::Line, Shape::MultiLine, Shape::Line};
    // Every single split point is tried, so the cut falls inside each status line, inside each CR
    // LF and inside the terminator.
    for (int cut = 1; cut < stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        const QList<Reply> replies = frame(shapes, stream, {cut});
        ASSERT_EQ(replies.size(), 3);
        EXPECT_EQ(replies[0].statusLine, "+OK ready\r\n");
        EXPECT_TRUE(replies[1].ok);
        EXPECT_EQ(replies[1].statusLine, "+OK 120 octets\r\n");
        EXPECT_EQ(replies[1].body(), kTopBody) << "status text inside the body is body text";
        EXPECT_EQ(replies[2].statusLine, "+OK bye\r\n");
    }
    // And byte by byte.
    QList<int> every;
    // Cuts at every offset feed the stream one byte at a time.
    for (int i = 1; i < stream.size(); ++i)
        every.append(i);
    const QList<Reply> replies = frame(shapes, stream, every);
    ASSERT_EQ(replies.size(), 3);
    EXPECT_EQ(replies[1].body(), kTopBody);
}

TEST(ReplyReader, StatusLines)
{
    struct Case {
        QByteArray bytes;
        bool complete;
        bool ok;
        ReplyReader::Fault fault;
    };
    const QList<Case> cases = {
        {"+OK\r\n", true, true, ReplyReader::Fault::None},
        {"-ERR no such message\r\n", true, false, ReplyReader::Fault::None},
        {"+ok lower case\r\n", true, true, ReplyReader::Fault::None},
        {" +OK within four\r\n", true, true, ReplyReader::Fault::None},
        {"+O", false, false, ReplyReader::Fault::None}, // waits for the rest
        {"HELLO\r\n", false, false, ReplyReader::Fault::NotAStatus},
        {"  +OK too late\r\n", false, false, ReplyReader::Fault::NotAStatus},
        {"+OK one\r\n+OK two\r\n", false, false, ReplyReader::Fault::Unasked}, // only one asked for
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.constData());
        ReplyReader::Fault fault;
        const QList<Reply> replies = frame({Shape::Line}, c.bytes, {}, &fault);
        EXPECT_EQ(fault, c.fault);
        ASSERT_EQ(replies.size(), c.complete ? 1 : 0);
        if (c.complete) {
            EXPECT_EQ(replies[0].ok, c.ok);
        }
    }
}

// Inside a SASL exchange a "+ " line is the server's challenge; "+OK" still ends it, and no
// other command's reply can be taken for a challenge.
TEST(ReplyReader, ChallengesOnlyWhereAnExchangeRuns)
{
    struct Case {
        Shape shape;
        QByteArray bytes;
        bool complete;
        bool challenge;
        bool ok;
        ReplyReader::Fault fault;
    };
    const QList<Case> cases = {
        {Shape::Challenge, "+ PDE4OTYuNjk3MTcwOTUyQHBvc3RvZmZpY2U+\r\n", true, true, false, ReplyReader::Fault::None},
        {Shape::Challenge, "+\r\n", true, true, false, ReplyReader::Fault::None},
        {Shape::Challenge, "+ \r\n", true, true, false, ReplyReader::Fault::None},
        {Shape::Challenge, "+OK welcome\r\n", true, false, true, ReplyReader::Fault::None},
        {Shape::Challenge, "-ERR [AUTH] no\r\n", true, false, false, ReplyReader::Fault::None},
        {Shape::Challenge, "+ OK that is base64\r\n", true, true, false, ReplyReader::Fault::None},
        {Shape::Challenge, "+", false, false, false, ReplyReader::Fault::None}, // waits for the line's end
        {Shape::Challenge, "*\r\n", false, false, false, ReplyReader::Fault::NotAStatus},
        {Shape::Line, "+ PDE4OT4=\r\n", false, false, false, ReplyReader::Fault::NotAStatus},
        {Shape::MultiLine, "+ PDE4OT4=\r\n", false, false, false, ReplyReader::Fault::NotAStatus},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.constData());
        ReplyReader::Fault fault;
        const QList<Reply> replies = frame({c.shape}, c.bytes, {}, &fault);
        EXPECT_EQ(fault, c.fault);
        ASSERT_EQ(replies.size(), c.complete ? 1 : 0);
        if (c.complete) {
            EXPECT_EQ(replies[0].challenge, c.challenge);
            EXPECT_EQ(replies[0].ok, c.ok);
            // statusLine keeps the whole line, including its CR LF.
            EXPECT_EQ(replies[0].statusLine, c.bytes);
        }
    }
}

TEST(ReplyReader, NegativeReplyToAMultiLineCommandIsOneLine)
{
    // A -ERR to a command expected as MultiLine is complete at its first line, and the "+OK" after
    // it is framed as the next expected reply.
    const QList<Reply> replies = frame({Shape::MultiLine, Shape::Line}, "-ERR no such message\r\n+OK\r\n");
    ASSERT_EQ(replies.size(), 2);
    EXPECT_FALSE(replies[0].ok);
    EXPECT_FALSE(replies[0].multiLine);
    EXPECT_TRUE(replies[1].ok);
}

TEST(ReplyReader, OnlyCrLfDotCrLfEndsAMultiLineReply)
{
    // A dot line after a bare LF, a dot with text, a dot with a bare LF: all body.
    const QByteArray stream = "+OK\r\na\n.\r\n.x\r\n.\nb\r\n.\r\n";
    const QList<Reply> replies = frame({Shape::MultiLine}, stream);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].body(), "a\n\r\nx\r\n\nb\r\n");
    // An empty multi-line reply.
    const QList<Reply> empty = frame({Shape::MultiLine}, "+OK\r\n.\r\n");
    ASSERT_EQ(empty.size(), 1);
    EXPECT_TRUE(empty[0].body().isEmpty());
}

TEST(ReplyReader, OneReplyIsBoundedAndTheBufferFreed)
{
    ReplyReader reader;
    reader.expect(Shape::MultiLine);
    reader.feed("+OK\r\n");
    const QByteArray line(1024 * 1024 - 2, 'x');
    // Each chunk is exactly 1 MiB (1024 × 1024 − 2 bytes of x plus CR LF).
    const QByteArray chunk = line + "\r\n";
    int fed = 0;
    while (reader.state() != ReplyReader::State::Failed && fed < 80) {
        reader.feed(chunk);
        ++fed;
    }
    EXPECT_EQ(reader.fault(), ReplyReader::Fault::TooLarge);
    // With the 5-byte status line in front, the bound is crossed by the 64th or 65th chunk,
    // depending on how the limit is compared.
    EXPECT_GE(fed, 64) << "given up past 64 MB";
    EXPECT_LE(fed, 65);
    // Failing releases the buffered bytes rather than keeping up to 64 MB around.
    EXPECT_EQ(reader.pendingBytes(), 0);
    // Once Failed, further input is ignored and no reply appears.
    reader.feed(chunk); // nothing more is taken
    EXPECT_FALSE(reader.hasReply());

    // A line that never ends is bounded the same way.
    ReplyReader flood;
    flood.expect(Shape::Line);
    int floods = 0;
    while (flood.state() != ReplyReader::State::Failed && floods < 80) {
        // Chunks of x with no CR LF never complete a line, so only the size bound can stop the
        // reader.
        flood.feed(line);
        ++floods;
    }
    EXPECT_EQ(flood.fault(), ReplyReader::Fault::TooLarge);
    EXPECT_LE(floods, 65);
}

TEST(ReplyReader, PipelinedRepliesComeInOrder)
{
    QByteArray stream;
    QList<Shape> shapes;
    // Fifty pairs are sent, each a multi-line success and a -ERR, both expected as MultiLine. The
    // cuts at 7, 100, 101 and 333 fall mid-line.
    for (int n = 1; n <= 50; ++n) {
        stream += "+OK\r\nSubject: " + QByteArray::number(n) + "\r\n.\r\n";
        shapes.append(Shape::MultiLine);
        stream += "-ERR " + QByteArray::number(n) + "\r\n";
        shapes.append(Shape::MultiLine);
    }
    const QList<Reply> replies = frame(shapes, stream, {7, 100, 101, 333});
    // 100 replies in order: each -ERR was framed as one line without swallowing the next reply.
    ASSERT_EQ(replies.size(), 100);
    for (int n = 1; n <= 50; ++n) {
        EXPECT_EQ(replies[2 * (n - 1)].body(), "Subject: " + QByteArray::number(n) + "\r\n");
        EXPECT_EQ(replies[2 * (n - 1) + 1].statusLine, "-ERR " + QByteArray::number(n) + "\r\n");
    }
}

} // namespace
