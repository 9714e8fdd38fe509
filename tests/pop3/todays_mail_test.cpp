// Today's mail, written by Python's email package: every sender, subject, body and
// attachment name must come out as Python reads it.
#include "pop3/header_extraction.h"
#include "pop3/reply_reader.h"

#include "decode/header_text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pop3;

namespace {

// Reads the fixture file named by the POMKU_MIME_FIXTURES macro. If the file cannot be opened, an
// empty object comes back, so the minimum-size checks in the tests fail instead of passing over
// zero cases.
QJsonObject loadMimeFixtures()
{
    QFile file(QStringLiteral(POMKU_MIME_FIXTURES));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray bytesOf(const QJsonValue &v)
{
    // toLatin1 maps each character U+0000 to U+00FF to one byte, so the fixtures can store raw
    // mail bytes as Latin-1 text.
    return v.toString().toLatin1();
}

// A response as the engine hands it on: framed by the reply reader, doubled dots taken away.
QByteArray framed(const QByteArray &wire)
{
    pop3::ReplyReader reader;
    reader.expect(pop3::ReplyReader::Shape::MultiLine);
    reader.feed(wire);
    // An incomplete reply, such as one with no final dot line, yields an empty array instead of a
    // partial one.
    return reader.hasReply() ? reader.takeReply().text : QByteArray();
}

// Line ends as the viewer shows them either way: compared without the CR.
QString lf(QString text)
{
    return text.replace(u"\r\n"_s, u"\n"_s);
}

} // namespace

TEST(TodaysMail, EncodedSendersAndSubjectsReadAsPythonWroteThem)
{
    const QJsonArray cases = loadMimeFixtures().value(u"headers").toArray();
    ASSERT_GE(cases.size(), 30);
    for (const QJsonValue &c : cases) {
        const std::string what = c[u"what"].toString().toStdString();
        MailTable table;
        table.create(1);
        // The TOP response's headers fill the entry's subject and sender.
        subListSet(table.entry(1, 1), framed(bytesOf(c[u"top"])));
        const MailEntry &e = table.entry(1, 1);
        EXPECT_EQ(e.subjectText, c[u"subject"].toString()) << what;
        EXPECT_EQ(e.fromText, c[u"from"].toString()) << what;
        EXPECT_EQ(e.subjectUndecoded, c[u"subjectUndecoded"].toBool()) << what;
        // No fixture is expected to leave a sender undecoded, whatever the subject does.
        EXPECT_FALSE(e.fromUndecoded) << what;
    }
}

TEST(TodaysMail, BodiesAndAttachmentNamesReadAsPythonWroteThem)
{
    const QJsonArray cases = loadMimeFixtures().value(u"bodies").toArray();
    ASSERT_GE(cases.size(), 9);
    for (const QJsonValue &c : cases) {
        const std::string what = c[u"what"].toString().toStdString();
        MailTable table;
        table.create(1);
        QByteArray response = framed(bytesOf(c[u"retr"]));
        // The default keep mode is used here; the unlogged run below uses KeepResponse::Nothing.
        subListSet2(table.entry(1, 1), response);
        const MailEntry &e = table.entry(1, 1);
        // The fixtures keep the body as it came over the wire (doubled dots, the final dot line);
        // the engine hands on the message itself.
        QString body = lf(c[u"body"].toString()).trimmed();
        body.replace(u"\n.."_s, u"\n."_s);
        if (body.endsWith(u"\n."_s))
            body.chop(2);
        EXPECT_EQ(lf(e.bodyText).trimmed(), body) << what;
        EXPECT_EQ(e.attachNames, c[u"attachNames"].toString()) << what;
        // hasAttach is -1 when any attachment name was found and 0 otherwise.
        EXPECT_EQ(e.hasAttach, c[u"attachNames"].toString().isEmpty() ? 0 : -1) << what;
        if (e.hasAttach) {
            // For a mail with attachments, the response left after subListSet2 must be no longer
            // than kAttachedBodyLimit bytes.
            EXPECT_LE(response.size(), kAttachedBodyLimit) << what << ": the log keeps no attachment";
        }

        // Unlogged, the response is given up while the body is made: the entry is the same.
        MailEntry given;
        QByteArray unlogged = framed(bytesOf(c[u"retr"]));
        subListSet2(given, unlogged, KeepResponse::Nothing);
        EXPECT_EQ(given.bodyText, e.bodyText) << what;
        EXPECT_EQ(given.attachNames, e.attachNames) << what;
        EXPECT_EQ(given.hasAttach, e.hasAttach) << what;
        // With KeepResponse::Nothing, subListSet2 also empties the buffer it was given.
        EXPECT_TRUE(unlogged.isEmpty()) << what;
    }
}

TEST(TodaysMail, EncodedWordEdges)
{
    struct Case {
        const char *what;
        QByteArray value;
        QString text;
        bool undecoded;
    } cases[] = {
        {"language suffix", "=?UTF-8*ja?B?44GC?=", u"あ"_s, false},
        {"a character split between two words", "=?utf-8?b?4w==?= =?utf-8?b?gYI=?=", u"あ"_s, false},
        {"adjacent words, one of them broken", "=?utf-8?b?44GC?= =?utf-8?b?gA==?=", u"あ=?utf-8?b?gA==?="_s, true},
        {"underscore is a space in Q", "=?utf-8?q?a_b?=", u"a b"_s, false},
        {"Shift_JIS label reads code page 932", "=?Shift_JIS?B?h0A=?=", u"①"_s, false},
        {"converter options are no charset", "=?UTF-8//IGNORE?B?44GC?=", u"=?UTF-8//IGNORE?B?44GC?="_s, true},
        {"raw 8-bit code page 932 around a word", "\x82\xa0 =?utf-8?b?44GC?=", u"あ あ"_s, false},
        {"a lone =? is text", "1 =? 2", u"1 =? 2"_s, false},
        {"ISO-2022-JP-2 through the converter", "=?ISO-2022-JP-2?B?GyRCJCIbKEI=?=", u"あ"_s, false},
        {"ISO-2022-JP-MS through code page 932", "=?iso-2022-jp-ms?B?GyRCLSEbKEI=?=", u"①"_s, false},
    };
    for (const auto &c : cases) {
        const decode::HeaderText h = decode::decodeHeaderText(c.value, false);
        EXPECT_EQ(h.text, c.text) << c.what;
        EXPECT_EQ(h.undecoded, c.undecoded) << c.what;
    }
}

TEST(TodaysMail, LogShowsJapaneseAsText)
{
    const QByteArray jis = "+OK\r\nSubject: \x1B$B%F%9%H\x1B(B\r\n\r\n.\r\n";
    // responseLogText converts ISO-2022-JP, UTF-8 and code page 932 lines to text, keeping the
    // CRLFs and the final dot line.
    EXPECT_EQ(responseLogText(jis), u"+OK\r\nSubject: テスト\r\n\r\n.\r\n"_s);
    const QByteArray utf8 = "+OK\r\nSubject: \xe3\x81\x82\r\n\r\n.\r\n";
    EXPECT_EQ(responseLogText(utf8), u"+OK\r\nSubject: あ\r\n\r\n.\r\n"_s);
    const QByteArray sjis = "+OK\r\nSubject: \x82\xa0\r\n\r\n.\r\n";
    EXPECT_EQ(responseLogText(sjis), u"+OK\r\nSubject: あ\r\n\r\n.\r\n"_s);
}

// Hostile structure: nothing may hang, crash or take another part's text.
TEST(TodaysMail, HostileStructureStaysBounded)
{
    // Nests 2000 multiparts, each part declaring the boundary of the next. No boundary is ever
    // closed, and the text sits at the deepest level.
    QByteArray deep = "+OK\r\nContent-Type: multipart/mixed; boundary=b0\r\n\r\n";
    for (int i = 1; i < 2000; ++i)
        deep += "--b" + QByteArray::number(i - 1) + "\r\nContent-Type: multipart/mixed; boundary=b" +
                QByteArray::number(i) + "\r\n\r\n";
    deep += "text\r\n.\r\n";
    // 5000 parts, each with its own name=, to bound the work done collecting attachment names.
    QByteArray many = "+OK\r\nContent-Type: multipart/mixed; boundary=x\r\n\r\n";
    for (int i = 0; i < 5000; ++i)
        many += "--x\r\nContent-Type: text/plain; name=\"" + QByteArray::number(i) + "\"\r\n\r\nx\r\n";
    many += "--x--\r\n.\r\n";
    // An RFC 2231 split name with an enormous section number alongside section 0.
    const QByteArray sections = "+OK\r\nContent-Type: multipart/mixed; boundary=x\r\n\r\n--x\r\n"
                                "Content-Type: application/pdf; name*99999999*=a; name*0*=utf-8''%E3%81%82\r\n\r\n"
                                "x\r\n--x--\r\n.\r\n";
    for (QByteArray r : {deep, many, sections}) {
        MailTable table;
        table.create(1);
        subListSet2(table.entry(1, 1), r);
        EXPECT_FALSE(table.entry(1, 1).bodyText.isEmpty());
    }
    MailTable table;
    table.create(1);
    QByteArray r = sections;
    subListSet2(table.entry(1, 1), r);
    // The enormous section is ignored and only section 0 makes up the name, giving "あ" quoted and
    // followed by a space.
    EXPECT_EQ(table.entry(1, 1).attachNames, u"\"あ\" "_s);
}

// name= and filename= are found in either header, whichever the mailer used.
TEST(TodaysMail, NamesInEitherHeader)
{
    QByteArray r = "+OK\r\nContent-Type: multipart/mixed; boundary=x\r\n\r\n"
                   "--x\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n\xe6\x9c\xac\xe6\x96\x87\r\n"
                   "--x\r\nContent-Type: application/pdf; filename=\"a.pdf\"\r\n\r\nx\r\n"
                   "--x\r\nContent-Disposition: attachment; name=\"b.pdf\"\r\n\r\nx\r\n"
                   "--x\r\nContent-Disposition: inline; filename=\"c.png\"\r\nContent-Type: image/png; name=\"other\"\r\n\r\nx\r\n"
                   "--x\r\nContent-Type: application/zip; name=\x82\xa0.zip\r\n\r\nx\r\n"
                   "--x--\r\n.\r\n";
    MailTable table;
    table.create(1);
    subListSet2(table.entry(1, 1), r);
    // Each name is quoted and followed by a space, in part order. filename= in Content-Disposition
    // wins over name= in Content-Type ("c.png", not "other"), and raw code page 932 bytes in a
    // name are decoded as well.
    EXPECT_EQ(table.entry(1, 1).attachNames, u"\"a.pdf\" \"b.pdf\" \"c.png\" \"あ.zip\" "_s);
    // Only the text/plain part becomes the body.
    EXPECT_EQ(table.entry(1, 1).bodyText, u"本文"_s);
    EXPECT_EQ(table.entry(1, 1).hasAttach, -1);
}
