#include "decode/body_text.h"

#include "decode/charset_text.h"
#include "decode/consumed_bytes.h"
#include "decode/header_text.h"
#include "decode/html_text.h"
#include "decode/jis_decode.h"
#include "decode/strip_nul.h"
#include "decode/text_in_pieces.h"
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

// charsetText() reading the bytes once, front to back, and giving them back as it goes.
QString charsetTextInPieces(ConsumedBytes &input, QByteArrayView charset)
{
    if (isIso2022Jp(charset) && !input.view().contains('\0'))
        return JisDecodeBytes(input);
    if (isIso2022Jp(charset))
        return displayPass(latin1InPieces(input));
    if (charset.isEmpty() || equalsNoCase(charset, "us-ascii"))
        return displayPass(rawTextInPieces(input));
    if (equalsNoCase(charset, "utf-8"))
        return StripNul(utf8InPieces(input)); // valid or not, what fromUtf8 makes of it
    if (auto text = charsetToTextInPieces(input, charset))
        return StripNul(*text);
    return displayPass(rawTextInPieces(input));
}

QByteArray transferDecoded(QByteArrayView content, QByteArrayView transferEncoding)
{
    if (equalsNoCase(transferEncoding, "base64"))
        return base64Bytes(content);
    if (equalsNoCase(transferEncoding, "quoted-printable"))
        return quotedPrintableBytes(content);
    return {};
}

bool isTransferEncoded(QByteArrayView transferEncoding)
{
    return equalsNoCase(transferEncoding, "base64") || equalsNoCase(transferEncoding, "quoted-printable");
}

QString finished(QString text, bool html)
{
    if (html)
        text = htmlToText(text);
    text.remove(QChar(u'\t'));
    return text;
}

} // namespace

QString bodyText(QByteArrayView content, QByteArrayView transferEncoding, QByteArrayView charset, bool html)
{
    if (!isTransferEncoded(transferEncoding))
        return finished(charsetText(content, charset.trimmed()), html);
    return finished(charsetText(transferDecoded(content, transferEncoding), charset.trimmed()), html);
}

QString bodyText(QByteArray &&bytes, qsizetype from, qsizetype to, QByteArrayView transferEncoding,
                 QByteArrayView charset, bool html, qsizetype pieceSize)
{
    ConsumedBytes content(std::move(bytes), from, to, pieceSize);
    if (!isTransferEncoded(transferEncoding))
        return finished(charsetTextInPieces(content, charset.trimmed()), html);
    ConsumedBytes decoded(transferDecoded(content.view(), transferEncoding), pieceSize);
    content.readAll();
    return finished(charsetTextInPieces(decoded, charset.trimmed()), html);
}

} // namespace decode
