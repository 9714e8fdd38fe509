/*
 * Tests the IMAP command text helpers. Folder names are converted to and from modified UTF-7 and
 * quoted, and strings become quoted strings or literals. UID sets are formatted as ranges and
 * parsed against a bound for "*" and a limit on how many numbers they stand for.
 */
#include "imap/command_text.h"
#include "imap/uid_set.h"

#include <gtest/gtest.h>

using namespace imap;

namespace {

TEST(ImapCommandText, FolderNamesInModifiedUtf7)
{
    struct Case {
        QString text;
        QByteArray wire;
    };
    const QList<Case> cases = {
        {QStringLiteral("INBOX"), "INBOX"},
        {QStringLiteral("~peter/mail/台北/日本語"), "~peter/mail/&U,BTFw-/&ZeVnLIqe-"}, // RFC 3501's example
        {QStringLiteral("A&B"), "A&-B"},
        {QStringLiteral("受信箱"), "&U9dP4Xux-"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(encodeModifiedUtf7(c.text), c.wire);
        EXPECT_EQ(decodeModifiedUtf7(c.wire), c.text);
    }
    EXPECT_EQ(quotedMailbox(QStringLiteral("a\"b")), "\"a\\\"b\"");
    // A malformed encoded run gives no value instead of a partly decoded name.
    EXPECT_FALSE(decodeModifiedUtf7("&Jjo!").has_value());
}

TEST(ImapCommandText, StringsAreQuotedOrLiteralAndNeverCarryALineEnd)
{
    // An inner double quote is escaped with a backslash inside the quotes.
    EXPECT_EQ(appendString({"a LOGIN "}, QStringLiteral("al\"ice"), false), CommandPieces{"a LOGIN \"al\\\"ice\""});
    // Non-ASCII: a literal of UTF-8, cut for the server's "+" unless LITERAL+ is offered.
    EXPECT_EQ(appendString({"x "}, QStringLiteral("ぱ"), false), (CommandPieces{"x {3}\r\n", "\xE3\x81\xB1"}));
    // With LITERAL+, {3+} lets the header and the bytes go out as one piece.
    EXPECT_EQ(appendString({"x "}, QStringLiteral("ぱ"), true), CommandPieces{"x {3+}\r\n\xE3\x81\xB1"});
    // CR, LF or NUL anywhere in the value gives no result, so a value cannot end the line and
    // start a second command.
    for (const QString &bad : {QStringLiteral("a\r\nb LOGOUT"), QStringLiteral("a\nb"), QString(QChar(0))})
        EXPECT_FALSE(appendString({"x "}, bad, true).has_value());
}

TEST(ImapUidSet, ParsesAndFormatsWithABound)
{
    // Runs of consecutive numbers collapse: 1, 2, 3 becomes 1:3, and 7, 8 becomes 7:8.
    EXPECT_EQ(formatUidSet({1, 2, 3, 5, 7, 8}), "1:3,5,7:8");
    // Parsing sorts the numbers and drops duplicates, so the 2 already inside 1:3 appears once.
    EXPECT_EQ(parseUidSet("7:8,1:3,5,2", 100, 100), (QList<Uid>{1, 2, 3, 5, 7, 8}));
    // The second argument stands for "*", so 4:* with 6 gives 4, 5, 6.
    EXPECT_EQ(parseUidSet("4:*", 6, 100), (QList<Uid>{4, 5, 6}));
    // A set standing for more numbers than allowed costs nothing and gives nothing.
    EXPECT_FALSE(parseUidSet("1:4294967295", 0, 1000).has_value());
    // An empty set, zero, letters, an open range, an empty item and a number too large for a UID
    // are all rejected.
    for (const char *bad : {"", "0", "a", "1:", "1,,2", "99999999999"})
        EXPECT_FALSE(parseUidSet(bad, 9, 100).has_value()) << bad;
}

} // namespace
