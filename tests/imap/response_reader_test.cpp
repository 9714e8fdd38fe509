/*
 * Tests ResponseReader by feeding it raw IMAP server bytes, whole or cut into fixed-size pieces,
 * and checking the Response values it yields. The helper frame pushes every byte in through feed,
 * then drains hasResponse and takeResponse, so each test sees every response the input completed.
 * Tests that look at the reader's state afterwards pass in their own reader. The cases cover the
 * usual response shapes, literals whose contents look like responses, size claims larger than what
 * arrived or than a bound, and broken grammar that must mark one response and leave the next
 * intact.
 */
#include "imap/response_reader.h"

#include <gtest/gtest.h>

using namespace imap;

namespace {

// With cutEvery at zero or below, step becomes size + 1, so the loop runs once and feeds the whole
// buffer. Otherwise each feed gets step bytes and the last piece is shorter: 10 bytes with
// cutEvery 3 arrive as 3, 3, 3 and 1.
QList<Response> frame(const QByteArray &bytes, qsizetype cutEvery = 0, ResponseReader *out = nullptr)
{
    ResponseReader local;
    // A caller's reader is drained here as well, so the caller can inspect its state and fault
    // after its queue is empty.
    ResponseReader &reader = out ? *out : local;
    const qsizetype step = cutEvery > 0 ? cutEvery : bytes.size() + 1;
    for (qsizetype i = 0; i < bytes.size(); i += step)
        reader.feed(QByteArrayView(bytes).sliced(i, qMin(step, bytes.size() - i)));
    QList<Response> all;
    while (reader.hasResponse())
        all.append(reader.takeResponse());
    return all;
}

TEST(ImapResponseReader, ReadsTheShapesOfResponses)
{
    const QByteArray bytes =
        "* OK [CAPABILITY IMAP4rev1 IDLE] ready\r\n"
        "p1 NO [AUTHENTICATIONFAILED] nope\r\n"
        "+ idling\r\n"
        "* 23 EXISTS\r\n"
        "* OK [UIDVALIDITY 3857529045] UIDs valid\r\n"
        "* LIST (\\HasNoChildren \\Trash) \"/\" \"Tr\\\"ash\"\r\n"
        "* 12 FETCH (UID 40 BODY[HEADER] {5}\r\nab\r\nc BODY[TEXT]<0> {0+}\r\n FLAGS (\\Seen))\r\n"
        "* SEARCH 2 5 9\r\n"
        "* LIST () \"/\" NIL\r\n";
    // Cuts of 1, 3 and 17 split lines, CRLF pairs and literal headers at different places, and 0
    // feeds everything at once; each must give the same nine responses.
    for (const qsizetype cut : {0, 1, 3, 17}) {
        SCOPED_TRACE(cut);
        const QList<Response> r = frame(bytes, cut);
        ASSERT_EQ(r.size(), 9);
        EXPECT_EQ(r[0].kind, Response::Kind::Untagged);
        EXPECT_EQ(r[0].status, "OK");
        EXPECT_EQ(r[0].code, "CAPABILITY");
        ASSERT_EQ(r[0].codeArgs.size(), 2);
        EXPECT_TRUE(r[0].codeArgs[1].isAtom("IDLE"));
        EXPECT_EQ(r[0].text, "ready");

        EXPECT_EQ(r[1].kind, Response::Kind::Tagged);
        EXPECT_EQ(r[1].tag, "p1");
        EXPECT_EQ(r[1].status, "NO");
        EXPECT_EQ(r[1].code, "AUTHENTICATIONFAILED");

        EXPECT_EQ(r[2].kind, Response::Kind::Continuation);
        EXPECT_EQ(r[2].text, "idling");

        EXPECT_EQ(r[3].number, 23u);
        EXPECT_EQ(r[3].name, "EXISTS");
        // 3857529045 is above the signed 32-bit maximum, so number() must keep it unsigned.
        EXPECT_EQ(r[4].codeArgs.value(0).number(), 3857529045u);

        ASSERT_EQ(r[5].data.size(), 3);
        EXPECT_TRUE(r[5].data[0].isList());
        EXPECT_TRUE(r[5].data[0].items[1].isAtom("\\Trash"));
        // The backslash escape inside the quoted string is removed, leaving a bare quote in text.
        EXPECT_EQ(r[5].data[2].text, "Tr\"ash");

        EXPECT_FALSE(r[6].malformed);
        EXPECT_EQ(r[6].number, 12u);
        ASSERT_EQ(r[6].data.size(), 1);
        const QList<Item> &pairs = r[6].data[0].items;
        // Eight items: UID, 40, BODY[HEADER], its literal, BODY[TEXT]<0>, its literal, FLAGS and
        // the flag list. The section and partial suffix stay one atom with the item name. The {5}
        // literal takes exactly "ab\r\nc", so its CRLF does not end the line. The {0+} literal
        // gives an empty string, not NIL.
        ASSERT_EQ(pairs.size(), 8);
        EXPECT_EQ(pairs[1].number(), 40u);
        EXPECT_EQ(pairs[2].text, "BODY[HEADER]");
        EXPECT_EQ(pairs[3].text, "ab\r\nc");
        EXPECT_EQ(pairs[4].text, "BODY[TEXT]<0>");
        EXPECT_TRUE(pairs[5].isString());
        EXPECT_TRUE(pairs[5].text.isEmpty());

        EXPECT_EQ(r[7].data.size(), 3);
        // NIL is a kind of its own, distinct from an empty string.
        EXPECT_EQ(r[8].data[2].kind, Item::Kind::Nil);
    }
}

// A literal's bytes are data whatever they say: a line inside one never ends the response.
TEST(ImapResponseReader, LiteralContentNeverPassesForAResponse)
{
    // {22} counts "p1 OK done\r\n" (12 bytes) plus "* BYE xx\r\n" (10 bytes). Fed one byte at a
    // time, neither may surface as a response.
    const QByteArray bytes = "* 1 FETCH (BODY[] {22}\r\np1 OK done\r\n* BYE xx\r\n)\r\np1 OK real\r\n";
    const QList<Response> r = frame(bytes, 1);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].data[0].items[1].text, "p1 OK done\r\n* BYE xx\r\n");
    EXPECT_EQ(r[1].text, "real");
}

TEST(ImapResponseReader, SizesThatLieNeverAllocateOrReadPastWhatCame)
{
    // Claims 30 MB, sends 10 bytes: the reader holds only what came, and waits.
    ResponseReader reader;
    // Only 10 of the claimed 30000000 bytes arrive, so the reader stays InLiteral. A pendingBytes
    // under 100 shows that no room was reserved for the claim.
    frame("* 1 FETCH (BODY[] {30000000}\r\n0123456789", 0, &reader);
    EXPECT_EQ(reader.state(), ResponseReader::State::InLiteral);
    EXPECT_LT(reader.pendingBytes(), 100);

    // A claim beyond the bound fails the connection at once and frees its bytes.
    ResponseReader greedy;
    // This size is beyond even an unsigned 64-bit integer, so the parse must fail instead of
    // wrapping to a small number.
    frame("* 1 FETCH (BODY[] {99999999999999999999}\r\nabc", 0, &greedy);
    EXPECT_EQ(greedy.state(), ResponseReader::State::Failed);
    EXPECT_EQ(greedy.fault(), ResponseReader::Fault::LiteralTooLarge);
    EXPECT_EQ(greedy.pendingBytes(), 0);

    // A line without end beyond its bound.
    ResponseReader endless;
    // Five MiB of 'a' with no CRLF; somewhere past the bound the reader must report LineTooLong
    // and drop what it held.
    const QByteArray chunk(1024 * 1024, 'a');
    for (int i = 0; i < 5; ++i)
        endless.feed(chunk);
    EXPECT_EQ(endless.fault(), ResponseReader::Fault::LineTooLong);
    EXPECT_EQ(endless.pendingBytes(), 0);
}

TEST(ImapResponseReader, BrokenGrammarIsMarkedNotFatal)
{
    // Each broken line still ends in CRLF, so framing finds its end and only the grammar inside
    // fails.
    const QList<QByteArray> broken = {
        "* 1 FETCH (UID 4\r\n",          // unclosed list
        "* LIST (\\Noselect \"/\" \"x\r\n", // unclosed quote
        "* 1 FETCH ))\r\n",
        "p3\r\n",
        "p4 FETCH 1\r\n",                  // a tagged reply with no status
        "* 1 FETCH (BODY[HEADER ab)\r\n",  // unclosed section
        "* 1 FETCH " + QByteArray(200, '(') + "\r\n", // deeper than lists may go
    };
    for (const QByteArray &line : broken) {
        SCOPED_TRACE(line.constData());
        // The well-formed tagged reply after each broken line must still parse unmarked: a
        // malformed line costs only itself.
        const QList<Response> r = frame(line + "p9 OK fine\r\n");
        ASSERT_EQ(r.size(), 2);
        EXPECT_TRUE(r[0].malformed);
        EXPECT_EQ(r[1].tag, "p9");
        EXPECT_FALSE(r[1].malformed);
    }
}

} // namespace
