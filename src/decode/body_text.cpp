#include "decode/body_text.h"

#include "decode/charset_text.h"
#include "decode/header_text.h"
#include "decode/html_text.h"
#include "decode/jis_decode.h"
#include "decode/strip_nul.h"
#include "decode/transfer_decoding.h"

#include <QByteArray>

namespace decode {
namespace {

bool equalsNoCase(QByteArrayView a, const char *b)
{
    return a.trimmed().compare(QByteArrayView(b), Qt::CaseInsensitive) == 0;
}

QString charsetText(QByteArrayView bytes, QByteArrayView charset)
{
    if (isIso2022Jp(charset) && !bytes.contains('\0'))
        return JisDecodeBytes(bytes);
    if (charset.isEmpty() || isIso2022Jp(charset) || equalsNoCase(charset, "us-ascii"))
        return displayPass(isIso2022Jp(charset) ? QString::fromLatin1(bytes) : rawText(bytes));
    if (auto text = charsetToText(bytes, charset))
        return StripNul(*text);
    if (equalsNoCase(charset, "utf-8"))
        return StripNul(QString::fromUtf8(bytes));
    return displayPass(rawText(bytes));
}

} // namespace

QString bodyText(QByteArrayView content, QByteArrayView transferEncoding, QByteArrayView charset, bool html)
{
    QByteArray decoded;
    QByteArrayView bytes = content;
    if (equalsNoCase(transferEncoding, "base64")) {
        decoded = base64Bytes(content);
        bytes = decoded;
    } else if (equalsNoCase(transferEncoding, "quoted-printable")) {
        decoded = quotedPrintableBytes(content);
        bytes = decoded;
    }
    QString text = charsetText(bytes, charset.trimmed());
    if (html)
        text = htmlToText(text);
    text.remove(QChar(u'\t'));
    return text;
}

} // namespace decode
