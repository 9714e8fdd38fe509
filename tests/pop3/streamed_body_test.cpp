// A RETR response's body made while it arrives is the body subListSet2 makes of the whole
// response; any response subListSet2 takes another way is left to it.
#include "pop3/header_extraction.h"
#include "pop3/streamed_body.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>

namespace {

// Concatenates unit n times; for n of zero or less the result is empty.
QByteArray times(const QByteArray &unit, int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += unit;
    return out;
}

// A RETR response as the reply framing hands it over: status line, message, no terminator.
QByteArray response(const QByteArray &header, const QByteArray &body)
{
    // The header block is closed by the empty line "\r\n", so the body begins right after it, as
    // it does on the wire.
    return "+OK message follows\r\n" + header + "\r\n" + body;
}

// Each line is 24 bytes (3 + 10 + 3 escape-framed bytes, " hello" and CRLF), so 200 of them make
// 4800 bytes. That is enough for a 997-byte step to split the body over several feeds.
const QByteArray kJisBody = times("\x1B$B$3$s$K$A$O\x1B(B hello\r\n", 200);

// streams says whether StreamedBody must build the body itself (true) or decline and leave it to
// subListSet2 (false).
struct Case {
    const char *what;
    QByteArray response;
    bool streams;
};

// Only the two plain-text cases labelled with a charset and sent as-is stream. Unlabelled text,
// base64, multipart, a boundary= appearing late in the body, an attachment disposition and HTML
// all expect the streamer to decline.
const Case kCases[] = {
    {"plain ISO-2022-JP",
     response("From: a@example.jp\r\nSubject: x\r\nContent-Type: text/plain; charset=ISO-2022-JP\r\n", kJisBody), true},
    {"UTF-8 from a carrier's address",
     response("From: x@ezweb.ne.jp\r\nContent-Type: text/plain; charset=\"utf-8\"\r\nContent-Transfer-Encoding: 8bit\r\n",
              times("\xE3\x81\x82 line\r\n", 300)),
     true},
    {"no Content-Type: unlabelled text is left to the whole",
     response("From: a@example.jp\r\n", kJisBody), false},
    {"base64", response("Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n",
                        times("44GC\r\n", 300)),
     false},
    {"multipart",
     response("Content-Type: multipart/mixed; boundary=b1\r\n",
              "--b1\r\nContent-Type: text/plain; charset=ISO-2022-JP\r\n\r\n" + kJisBody + "--b1--\r\n"),
     false},
    {"a quoted boundary late in the body",
     response("Content-Type: text/plain; charset=ISO-2022-JP\r\n", kJisBody + "boundary=\"b\"\r\n" + kJisBody), false},
    {"a single part that is an attachment",
     response("Content-Type: text/plain; charset=ISO-2022-JP\r\nContent-Disposition: attachment; filename=\"a.txt\"\r\n",
              kJisBody),
     false},
    {"HTML", response("Content-Type: text/html; charset=UTF-8\r\n", times("<p>x</p>\r\n", 300)), false},
};

} // namespace

TEST(StreamedBody, MakesWhatSubListSet2MakesOrLeavesItToIt)
{
    for (const Case &c : kCases) {
        // The reference entry is built from the whole response in one call.
        pop3::MailEntry expected;
        // A copy is passed because KeepResponse::Nothing lets subListSet2 give up the buffer it is
        // handed, while c.response is still needed for the feeds.
        QByteArray whole = c.response;
        pop3::subListSet2(expected, whole, pop3::KeepResponse::Nothing);
        // With a step equal to the size, the feed loop below never runs, because end starts at the
        // size and is not below it. That models a response that arrived in one piece.
        for (const qsizetype step : {qsizetype(5), qsizetype(997), c.response.size()}) {
            const std::string what = std::string(c.what) + ", arriving " + std::to_string(step) + " bytes at a time";
            pop3::StreamedBody stream;
            // Each feed gets the whole prefix received so far, not just the new bytes. With step
            // 997 and a 5000-byte response, the prefixes end at 997, 1994, 2991, 3988 and 4985;
            // only finish sees all 5000.
            for (qsizetype end = step; end < c.response.size(); end += step)
                stream.feed(QByteArrayView(c.response).first(end));
            // A null result means the streamer declined the response.
            std::unique_ptr<QString> body = stream.finish(c.response);
            // A response that came in one piece was never streamed: subListSet2 makes it.
            ASSERT_EQ(body != nullptr, c.streams && step < c.response.size()) << what;
            if (!body)
                continue;
            pop3::MailEntry e;
            // The entry starts with leftover attachment values, so the checks below show
            // setPlainBody overwrites them with what subListSet2 set rather than keeping them.
            e.hasAttach = -1;
            e.attachNames = QStringLiteral("\"old\" ");
            pop3::setPlainBody(e, std::move(*body));
            EXPECT_EQ(e.bodyText, expected.bodyText) << what;
            EXPECT_EQ(e.hasAttach, expected.hasAttach) << what;
            EXPECT_EQ(e.attachNames, expected.attachNames) << what;
        }
    }
}
