/*
 * Builds raw test messages. toIso2022jp converts text with the system's iconv, and jisWord wraps
 * the result as an RFC 2047 B-encoded word. rawMail puts a fixed header block with a running
 * Message-ID number in front of a CR LF body, and numberedMails makes batches of such messages.
 */
#include "mail_builder.h"

#include <QList>

#include <iconv.h>

namespace testsupport {

QByteArray toIso2022jp(const QString &text)
{
    const QByteArray in = text.toUtf8();
    iconv_t cd = iconv_open("ISO-2022-JP", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    // ISO-2022-JP adds escape sequences, so four times the input plus room for the closing escape
    // is reserved; the unused tail is cut off after conversion.
    QByteArray out(in.size() * 4 + 16, '\0');
    char *src = const_cast<char *>(in.constData());
    size_t srcLeft = size_t(in.size());
    char *dst = out.data();
    size_t dstLeft = size_t(out.size());
    iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv(cd, nullptr, nullptr, &dst, &dstLeft); // back to ASCII at the end
    iconv_close(cd);
    out.truncate(out.size() - qsizetype(dstLeft));
    return out;
}

QByteArray jisWord(const QString &text)
{
    return "=?ISO-2022-JP?B?" + toIso2022jp(text).toBase64() + "?=";
}

QByteArray rawMail(const QByteArray &from, const QByteArray &subject, const QByteArray &body)
{
    // serial is shared by every call in the process, so each message gets a distinct Message-ID.
    static int serial = 0;
    ++serial;
    QByteArray mail = "Return-Path: <sender@example.jp>\r\n"
                      "Date: Mon, 1 Apr 2024 09:00:00 +0900\r\n"
                      "Message-ID: <" + QByteArray::number(serial) + ".pomku@example.jp>\r\n"
                      "From: " + from + "\r\n"
                      "To: alice@example.jp\r\n"
                      "Subject: " + subject + "\r\n"
                      "MIME-Version: 1.0\r\n"
                      "Content-Type: text/plain; charset=ISO-2022-JP\r\n"
                      "\r\n";
    QByteArray text = body;
    // Turning CR LF into LF first and then every LF into CR LF evens out mixed line ends without
    // doubling CRs.
    text.replace("\r\n", "\n");
    text.replace("\n", "\r\n");
    mail += text;
    // Ensures the message ends with a line end even when the body is empty or lacks one.
    if (!mail.endsWith("\r\n"))
        mail += "\r\n";
    return mail;
}

QList<QByteArray> numberedMails(int n, const QByteArray &prefix)
{
    QList<QByteArray> mails;
    for (int i = 1; i <= n; ++i) {
        const QByteArray number = QByteArray::number(i);
        mails.append(rawMail("sender" + number + "@example.jp", prefix + ' ' + number,
                             "Line one of " + number + "\nLine two\nLine three\nLine four\nLine five\n"
                             "Line six\nLine seven\n"));
    }
    return mails;
}

} // namespace testsupport
