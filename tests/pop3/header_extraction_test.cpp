/*
 * Tests how a POP3 reply becomes the text shown in the mail list. decodeWords replaces encoded
 * words and keeps ISO-2022-JP as raw JIS bytes. displayPass removes NULs and then decodes JIS
 * runs. subListSet takes the sender, the subject and an attachment sign from a TOP reply.
 * subListSet2 takes the body and the attachment names from a RETR reply and shortens that reply in
 * place, or empties it under KeepResponse::Nothing. The last three tests compare all of these with
 * JSON fixtures built from Python's email package and codecs.
 */
#include "pop3/header_extraction.h"
#include "decode/header_text.h"

#include "decode/jis_fixtures.h"
#include "filter/has_japanese.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pop3;
using decode::decodeWords;
using decode::displayPass;

namespace {

// テスト, あ, and テスト behind the older JIS opening ESC $ @.
const QString kWordTesuto = u"=?ISO-2022-JP?B?GyRCJUYlOSVIGyhC?="_s;
const QString kWordA = u"=?ISO-2022-JP?B?GyRCJCIbKEI=?="_s;
const QString kWordOldJis = u"=?ISO-2022-JP?B?GyRAJUYlOSVIGyhC?="_s;
// The raw JIS form that kWordTesuto decodes to; the first decodeWords case expects exactly these
// bytes.
const QString kJisTesuto = u"\x1B$B%F%9%H\x1B(B"_s;

QByteArray topResponse(const QString &headers, const QString &bodyLines = u"line\r\n"_s)
{
    return (u"+OK\r\n"_s + headers + u"\r\n"_s + bodyLines + u".\r\n"_s).toLatin1();
}

} // namespace

TEST(DecodeWords, ReplacesEachWordAndKeepsTheTextBetween)
{
    // dropOldJis is passed straight to decodeWords; the two old-JIS cases show it decides whether
    // the leading ESC $ @ of a decoded word is removed.
    struct Case {
        const char *what;
        QString value;
        bool dropOldJis;
        QString decoded;
    } cases[] = {
        {"the space between two words is dropped", kWordTesuto + u" "_s + kWordA, false,
         u"\x1B$B%F%9%H\x1B(B\x1B$B$\"\x1B(B"_s},
        {"text around the words", u"Re: "_s + kWordA + u" (2)"_s, false, u"Re: \x1B$B$\"\x1B(B (2)"_s},
        {"old JIS opening dropped when asked", kWordOldJis, true, u"%F%9%H\x1B(B"_s},
        {"old JIS opening kept otherwise", kWordOldJis, false, u"\x1B$@%F%9%H\x1B(B"_s},
        {"lower-case prefix", u"=?iso-2022-jp?b?GyRCJCIbKEI=?="_s, false, u"\x1B$B$\"\x1B(B"_s},
        {"an unterminated word stays", u"abc =?ISO-2022-JP?B?GyRC"_s, false, u"abc =?ISO-2022-JP?B?GyRC"_s},
        {"a closed word before an unterminated one is decoded", kWordA + u"=?ISO-2022-JP?B?QUI"_s, false,
         u"\x1B$B$\"\x1B(B=?ISO-2022-JP?B?QUI"_s},
        {"other charsets are converted", u"=?UTF-8?B?44GC?="_s, false, u"あ"_s},
        {"Q words of ISO-2022-JP keep their JIS bytes", u"=?iso-2022-jp?q?=1B$B$=22=1B(B?="_s, false,
         u"\x1B$B$\"\x1B(B"_s},
    };
    // decodeWords takes bytes, so each value goes through toLatin1 first, just as header bytes
    // would arrive from the server.
    for (const auto &c : cases)
        EXPECT_EQ(decodeWords(c.value.toLatin1(), c.dropOldJis), c.decoded) << c.what;
}

TEST(DisplayPass, StripsNulThenDecodesJis)
{
    // The length 15 is given so that the embedded NULs stay in the string; a plain C-string read
    // would stop at the first one.
    EXPECT_EQ(displayPass(QString::fromLatin1("\0\x1B$B%F\0%9%H\x1B(B!", 15)), u"テスト!"_s);
    // Here the JIS run is closed by ESC ( J instead of ESC ( B, and "b" after it still comes out
    // as plain text.
    EXPECT_EQ(displayPass(u"a\x1B$B$\"\x1B(Jb"_s), u"aあb"_s) << "ESC ( J runs when no ESC ( B";
    // A run holding a wide character is no ISO-2022-JP: the text stays as it was after
    // StripNul.
    const QString wide = u"\x1B$B%Fテ\x1B(B"_s;
    // Only the leading NUL goes; the ESC bytes stay because the run holds a wide character and is
    // not decoded.
    EXPECT_EQ(displayPass(QChar(0) + wide), wide);
}

TEST(SubListSet, ExtractsSenderAndSubject)
{
    struct Case {
        const char *what;
        QString headers;
        QString from;
        QString subject;
    } cases[] = {
        {"two words on folded lines meet with nothing between",
         u"From: a@example.jp\r\nSubject: "_s + kWordTesuto + u"\r\n\t"_s + kWordA + u"\r\nTo: b\r\n"_s,
         u"a@example.jp"_s, u"テストあ"_s},
        {"plain folded subject keeps its folding blank", u"Subject: Hello\r\n World\r\nFrom: x\r\n"_s, u"x"_s,
         u"Hello World"_s},
        {"a TAB that folds becomes a space, other TABs go",
         u"Subject: a\tb\r\n\tc\r\n \r\n d\r\nFrom: x\r\n"_s, u"x"_s, u"ab c d"_s},
        {"raw ISO-2022-JP subject", u"Subject: "_s + kJisTesuto + u"\r\n"_s, u""_s, u"テスト"_s},
        {"old JIS opening removed from the subject, kept in the sender",
         u"From: "_s + kWordOldJis + u"\r\nSubject: "_s + kWordOldJis + u"\r\n"_s,
         u"\x1B$@%F%9%H\x1B(B"_s, u"%F%9%H\x1B(B"_s},
        {"encoded name, space and address",
         u"From: "_s + kWordTesuto + u" <t@example.jp>\r\nSubject: s\r\n"_s, u"テスト <t@example.jp>"_s, u"s"_s},
        {"folded From is unfolded", u"From: Taro\r\n <taro@example.jp>\r\nSubject: s\r\n"_s,
         u"Taro <taro@example.jp>"_s, u"s"_s},
        {"field names in any case", u"SUBJECT: up\r\nfrom: low\r\n"_s, u"low"_s, u"up"_s},
        {"no space after the colon", u"Subject:tight\r\nFrom:me\r\n"_s, u"me"_s, u"tight"_s},
        {"fields only at the start of a line of the header block",
         u"X-Original-Subject: wrong\r\nX-From: wrong\r\nSubject: right\r\nFrom: me\r\n"_s, u"me"_s,
         u"right"_s},
        {"TABs leave the sender", u"From: a\tb\r\n"_s, u"ab"_s, u""_s},
        {"no Subject and no From", u"To: someone\r\n"_s, u""_s, u""_s},
        {"raw UTF-8 and raw code page 932", u"Subject: \u00e3\u0081\u0082\r\nFrom: \u0082\u00a0\r\n"_s,
         u"あ"_s, u"あ"_s},
    };
    for (const auto &c : cases) {
        MailEntry e;
        // subListSet fills fromText and subjectText from the whole TOP reply, status line
        // included, so these cases also show that lines which only contain Subject or From later
        // on are not read as fields.
        subListSet(e, topResponse(c.headers));
        EXPECT_EQ(e.fromText, c.from) << c.what;
        EXPECT_EQ(e.subjectText, c.subject) << c.what;
    }
}

TEST(SubListSet, AttachmentSignFromAnyBoundary)
{
    struct Case {
        const char *what;
        QByteArray response;
        qint16 hasAttach;
    } cases[] = {
        {"multipart header", topResponse(u"Content-Type: multipart/mixed; boundary=\"X\"\r\n"_s), -1},
        {"unquoted, other case", topResponse(u"Content-Type: multipart/mixed;\r\n BOUNDARY=X\r\n"_s), -1},
        {"only in the five body lines", topResponse(u"Subject: s\r\n"_s, u"see boundary= here\r\n"_s), -1},
        {"single part", topResponse(u"Subject: s\r\nContent-Type: text/plain\r\n"_s), 0},
    };
    for (const auto &c : cases) {
        MailEntry e;
        // The entry starts with the opposite of the expected value, so each check proves that
        // subListSet wrote hasAttach rather than leaving it as it was; -1 marks an attachment, 0
        // marks none.
        e.hasAttach = c.hasAttach == 0 ? -1 : 0;
        subListSet(e, c.response);
        EXPECT_EQ(e.hasAttach, c.hasAttach) << c.what;
    }
}

TEST(SubListSet, BodyKeptOnlyWhileSenderAndSubjectStayTheSame)
{
    const QByteArray first = topResponse(u"From: a@example.jp\r\nSubject: one\r\n"_s);
    struct Case {
        const char *what;
        QByteArray response;
        bool bodyKept;
    } cases[] = {
        {"same message again", first, true},
        {"other subject", topResponse(u"From: a@example.jp\r\nSubject: two\r\n"_s), false},
        {"other sender", topResponse(u"From: b@example.jp\r\nSubject: one\r\n"_s), false},
    };
    for (const auto &c : cases) {
        MailEntry e;
        // The first call sets the sender and subject that the second call is compared with.
        subListSet(e, first);
        // These three lines act as the result of an earlier retrieval, so the second call can be
        // seen deciding what to keep.
        e.bodyText = u"retrieved text"_s;
        e.attachNames = u"\"a.pdf\" "_s;
        e.junkMark = -1;
        subListSet(e, c.response);
        EXPECT_EQ(e.bodyText.isEmpty(), !c.bodyKept) << c.what;
        // junkMark goes back to 0 in all three cases, even when the message is unchanged.
        EXPECT_EQ(e.junkMark, 0) << c.what;
        EXPECT_EQ(e.attachNames, u"\"a.pdf\" "_s) << c.what << ": names wait for the next retrieval";
    }
}

namespace {

// The header block ends with the blank line after the Content-Type, and boundary XYZ is what the
// parts below are split on.
const QString kMixedHeader =
    u"+OK 2000 octets\r\nFrom: a@example.jp\r\nSubject: s\r\n"
    u"Content-Type: multipart/mixed; boundary=\"XYZ\"\r\n\r\n"_s;
const QString kPreamble = u"This is a multi-part message in MIME format.\r\n"_s;
const QString kTextPartHeader = u"--XYZ\r\nContent-Type: text/plain; charset=ISO-2022-JP\r\n\r\n"_s;

// Builds one named attachment part. The CRLF before the delimiter belongs to the delimiter, and
// the name appears both as name= and on a folded filename= line.
QString attachmentPart(const QString &nameParam)
{
    return u"\r\n--XYZ\r\nContent-Type: application/octet-stream; name=\""_s + nameParam +
           u"\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment;\r\n filename=\""_s +
           nameParam + u"\"\r\n\r\nJVBERi0xLjQK\r\n"_s;
}

// The closing delimiter, then the POP3 terminator line.
const QString kClosing = u"\r\n--XYZ--\r\n.\r\n"_s;

// shortened is the RETR reply as subListSet2 left it after cutting it in place; entry is what it
// filled in.
struct Retrieved {
    QString shortened;
    MailEntry entry;
};

// Runs subListSet2 twice on copies of the same text: once keeping the shortened reply, and once
// with KeepResponse::Nothing. The checks require both runs to give the same body, names and sign,
// and require the second run to leave its reply empty.
Retrieved retrieve(const QString &text, qint16 hasAttachBefore = 0)
{
    MailEntry e;
    e.hasAttach = hasAttachBefore;
    QByteArray response = text.toLatin1();
    subListSet2(e, response);
    // Unlogged, the response is given up while the body is made; nothing else may differ.
    MailEntry given;
    given.hasAttach = hasAttachBefore;
    QByteArray unlogged = text.toLatin1();
    subListSet2(given, unlogged, KeepResponse::Nothing);
    EXPECT_EQ(given.bodyText, e.bodyText);
    EXPECT_EQ(given.attachNames, e.attachNames);
    EXPECT_EQ(given.hasAttach, e.hasAttach);
    EXPECT_TRUE(unlogged.isEmpty());
    return {QString::fromLatin1(response), e};
}

} // namespace

TEST(SubListSet2, SinglePartBodyIsEverythingAfterTheHeaderBlock)
{
    // The expected body removes the NUL and the folding TAB, decodes the JIS run, and keeps both
    // the doubled dot and the final dot line, so no dot-unstuffing happens at this step.
    const auto r = retrieve(u"+OK\r\nSubject: s\r\n\r\n"_s + kJisTesuto + u"\r\n\tindented\r\n..dot\r\n\0end\r\n.\r\n"_s);
    EXPECT_EQ(r.entry.bodyText, u"テスト\r\nindented\r\n..dot\r\nend\r\n.\r\n"_s);
    EXPECT_EQ(r.entry.hasAttach, 0);
    EXPECT_EQ(r.entry.attachNames, u""_s);
}

TEST(SubListSet2, NoBlankLineGivesEmptyBody)
{
    // Without a blank line there is no header block end, so nothing counts as body.
    const auto r = retrieve(u"+OK\r\nFrom: a\r\nSubject: b\r\n.\r\n"_s);
    EXPECT_TRUE(r.entry.bodyText.isEmpty());
}

TEST(SubListSet2, TextAndOneAttachment)
{
    const QString text = u"\x1B$B%F%9%H\x1B(B\r\nsecond line\r\n"_s;
    const auto r = retrieve(kMixedHeader + kPreamble + u"\r\n"_s + kTextPartHeader + text +
                            attachmentPart(u"a.pdf"_s) + kClosing);
    EXPECT_EQ(r.entry.attachNames, u"\"a.pdf\" "_s);
    EXPECT_EQ(r.entry.hasAttach, -1);
    // The first part's delimiter and headers and the preamble are gone; the text ends where
    // the attachment's delimiter line began.
    EXPECT_EQ(r.shortened, kMixedHeader + u"\r\n"_s + text + u"\r\n"_s);
    // The body is everything after the header block in the shortened reply, with the JIS run
    // decoded: the leading CRLF, the two text lines and the trailing CRLF.
    EXPECT_EQ(r.entry.bodyText, u"\r\nテスト\r\nsecond line\r\n\r\n"_s);
}

TEST(SubListSet2, LongTextBeforeAnAttachmentIsCutAt5000)
{
    QString text;
    while (text.size() < 6000)
        text += u"0123456789012345678901234567890123456789012345678901234567\r\n"_s;
    const QString response = kMixedHeader + kPreamble + u"\r\n"_s + kTextPartHeader + text +
                             attachmentPart(u"big.zip"_s) + kClosing;
    const auto r = retrieve(response);
    // The 5000-character cut is counted in the original reply, so the text part keeps what remains
    // after the header block, the preamble, its CRLF and the part header: with these constants
    // 5000 - 98 - 46 - 2 - 56 = 4798 characters.
    const qsizetype kept = 5000 - kMixedHeader.size() - kPreamble.size() - 2 - kTextPartHeader.size();
    EXPECT_EQ(r.entry.bodyText, u"\r\n"_s + text.left(kept));
    EXPECT_LE(r.shortened.size(), 5000);
    EXPECT_EQ(r.entry.attachNames, u"\"big.zip\" "_s);
}

TEST(SubListSet2, AttachmentNamesInOrderAndDecoded)
{
    const auto r = retrieve(kMixedHeader + kTextPartHeader + u"hi\r\n"_s +
                            attachmentPart(u"=?ISO-2022-JP?B?GyRCO3FOQRsoQi5wZGY=?="_s) +
                            attachmentPart(u"b\tc.txt"_s) + kClosing);
    // Names are quoted, each followed by one space, and listed in part order; the encoded word is
    // decoded and the TAB in the second name is dropped.
    EXPECT_EQ(r.entry.attachNames, u"\"資料.pdf\" \"bc.txt\" "_s);
    EXPECT_EQ(r.entry.hasAttach, -1);
    EXPECT_EQ(r.entry.bodyText, u"hi\r\n\r\n"_s);
}

TEST(SubListSet2, UnnamedLastPartIsCutOff)
{
    const QString header = u"+OK\r\nSubject: s\r\nContent-Type: multipart/alternative; boundary=\"ALT\"\r\n\r\n"_s;
    const auto r = retrieve(header + u"--ALT\r\nContent-Type: text/plain\r\n\r\nplain text\r\n"
                                     u"\r\n--ALT\r\nContent-Type: text/html\r\n\r\n<p>html</p>\r\n"
                                     u"\r\n--ALT--\r\n.\r\n"_s,
                            -1);
    EXPECT_EQ(r.entry.bodyText, u"plain text\r\n\r\n"_s);
    EXPECT_EQ(r.entry.hasAttach, 0) << "a multipart message without a named part has no attachment";
    EXPECT_EQ(r.entry.attachNames, u""_s);
}

TEST(SubListSet2, UnquotedBoundaryStillSeparatesTheParts)
{
    const QString body = u"--XYZ\r\nContent-Type: text/plain\r\n\r\nhello\r\n--XYZ--\r\n.\r\n"_s;
    const auto r = retrieve(u"+OK\r\nContent-Type: multipart/mixed; boundary=XYZ\r\n\r\n"_s + body, -1);
    // The text ends before the CRLF that comes before the closing delimiter, so the body has no
    // line break at all.
    EXPECT_EQ(r.entry.bodyText, u"hello"_s);
    EXPECT_EQ(r.entry.hasAttach, 0);
}

// Python's email package wrote these messages; the checker must show what was encoded.
TEST(HeaderExtraction, PythonEmailMessagesDecodeToTheOriginal)
{
    const QJsonArray messages = loadJisFixtures().value(u"messages").toArray();
    // A lower bound, so that a fixture file that failed to load, or holds too few messages, cannot
    // pass with an empty loop.
    ASSERT_GE(messages.size(), 4);
    for (const QJsonValue &m : messages) {
        MailEntry e;
        subListSet(e, m[u"top"].toString().toLatin1());
        QByteArray retr = m[u"retr"].toString().toLatin1();
        subListSet2(e, retr);
        const std::string what = m[u"subject"].toString().toStdString();
        EXPECT_EQ(e.fromText, m[u"from"].toString()) << what;
        EXPECT_EQ(e.subjectText, m[u"subject"].toString()) << what;
        EXPECT_EQ(e.bodyText, m[u"body"].toString()) << what;
        EXPECT_EQ(e.attachNames, m[u"attachNames"].toString()) << what;
        // The attachment sign follows the names: -1 when the fixture lists any, 0 otherwise.
        EXPECT_EQ(e.hasAttach, m[u"attachNames"].toString().isEmpty() ? 0 : -1) << what;
    }
}

namespace {

// The path comes from the build through POMKU_MIME_FIXTURES. A file that cannot be opened gives an
// empty object, and malformed JSON gives an empty object through QJsonDocument, so the ASSERT_GE
// checks in the callers fail instead of passing with nothing to test.
QJsonObject loadMimeFixtures()
{
    QFile file(QStringLiteral(POMKU_MIME_FIXTURES));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// Blanks after the colon, raw 8-bit text (EUC-JP, UTF-8, code page 932, ISO-2022-JP) and the
// carriers' emoji in Shift_JIS and ISO-2022-JP, from the TOP response to the shown text and
// the rules' "JAP". The expected texts are what Python's codecs and Unicode's
// EmojiSources.txt give (raw_header_cases.py).
TEST(HeaderExtraction, RawTextAndCarrierEmojiReadAsPythonAndUnicodeHaveThem)
{
    const QJsonArray cases = loadMimeFixtures().value(u"rawHeaders").toArray();
    ASSERT_GE(cases.size(), 30);
    for (const QJsonValue &c : cases) {
        const std::string what = c[u"what"].toString().toStdString();
        MailEntry e;
        subListSet(e, c[u"top"].toString().toLatin1());
        EXPECT_EQ(e.subjectText, c[u"subject"].toString()) << what;
        EXPECT_EQ(e.fromText, c[u"from"].toString()) << what;
        // subjectUndecoded must stay false for every raw case, in addition to the text matching.
        EXPECT_FALSE(e.subjectUndecoded) << what;
        // HasJapanese is compared as 1 or 0 with the fixture's "japanese" flag, so the decoded
        // subject must also give the same answer to the filtering rules.
        EXPECT_EQ(filter::HasJapanese(e.subjectText), c[u"japanese"].toBool() ? 1 : 0) << what;
    }
}

TEST(HeaderExtraction, CarrierEmojiInBodies)
{
    const QJsonArray cases = loadMimeFixtures().value(u"emojiBodies").toArray();
    ASSERT_GE(cases.size(), 2);
    for (const QJsonValue &c : cases) {
        // Goes through retrieve, so each emoji body is also checked with the reply given up.
        const auto r = retrieve(c[u"retr"].toString());
        EXPECT_EQ(r.entry.bodyText, c[u"body"].toString()) << c[u"what"].toString().toStdString();
    }
}
