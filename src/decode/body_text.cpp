/*
 * Turns a text part's bytes into display text in three stages. transferDecoded undoes base64 or
 * quoted-printable, charsetText picks a conversion by label and reads the bytes through
 * ConsumedBytes, and finished applies the HTML and TAB rules. Both bodyText overloads share these
 * stages; the second takes over its bytes, so its encoded content is marked read before the
 * decoded copy is converted.
 */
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
    // Only `a` is trimmed, so a header label with spaces around it still matches; `b` is always a
    // bare literal.
    return a.trimmed().compare(QByteArrayView(b), Qt::CaseInsensitive) == 0;
}

// The text of `input` in `charset`, reading it once, front to back; bytes that go back are
// given back as they are read. Whole and piece-wise bodies both come here.
QString charsetText(ConsumedBytes &input, QByteArrayView charset, Carrier sender)
{
    if (isIso2022Jp(charset)) {
        const JisRows rows = jisRowsOf(charset, sender);
        // With no NUL, the bytes go whole to the JIS decoder; a NUL sends them instead through
        // latin1InPieces and then displayPass with the same rows.
        if (!input.view().contains('\0'))
            return JisDecodeBytes(input, rows);
        return displayPass(latin1InPieces(input), rows);
    }
    // No JIS label applies here, so the display pass takes its rows from the sender alone.
    const JisRows rows = jisRowsOf({}, sender);
    if (charset.isEmpty() || equalsNoCase(charset, "us-ascii"))
        return displayPass(rawTextInPieces(input, sender), rows);
    if (equalsNoCase(charset, "utf-8"))
        return StripNul(utf8InPieces(input)); // valid or not, what fromUtf8 makes of it
    // A label the converter does not know, or bytes it refuses, yield nullopt and fall through to
    // the unlabelled reading below.
    if (auto text = charsetToTextInPieces(input, charset, sender))
        return StripNul(*text);
    return displayPass(rawTextInPieces(input, sender), rows);
}

QByteArray transferDecoded(QByteArrayView content, QByteArrayView transferEncoding)
{
    if (equalsNoCase(transferEncoding, "base64"))
        return base64Bytes(content);
    if (equalsNoCase(transferEncoding, "quoted-printable"))
        return quotedPrintableBytes(content);
    // Empty for any other encoding; both bodyText overloads call this only after isTransferEncoded
    // said yes.
    return {};
}

bool isTransferEncoded(QByteArrayView transferEncoding)
{
    return equalsNoCase(transferEncoding, "base64") || equalsNoCase(transferEncoding, "quoted-printable");
}

QString finished(QString text, bool html)
{
    // HTML is turned into text first, so TABs that the conversion yields are removed as well.
    if (html)
        text = htmlToText(text);
    text.remove(QChar(u'\t'));
    return text;
}

} // namespace

QString bodyText(QByteArrayView content, QByteArrayView transferEncoding, QByteArrayView charset, bool html,
                 Carrier sender)
{
    if (!isTransferEncoded(transferEncoding)) {
        // Only read: the caller keeps its bytes.
        ConsumedBytes input(QByteArray::fromRawData(content.data(), content.size()));
        return finished(charsetText(input, charset.trimmed(), sender), html);
    }
    ConsumedBytes decoded(transferDecoded(content, transferEncoding));
    return finished(charsetText(decoded, charset.trimmed(), sender), html);
}

QString bodyText(QByteArray &&bytes, qsizetype from, qsizetype to, QByteArrayView transferEncoding,
                 QByteArrayView charset, bool html, qsizetype pieceSize, Carrier sender)
{
    ConsumedBytes content(std::move(bytes), from, to, pieceSize);
    if (!isTransferEncoded(transferEncoding))
        return finished(charsetText(content, charset.trimmed(), sender), html);
    ConsumedBytes decoded(transferDecoded(content.view(), transferEncoding), pieceSize);
    // All encoded bytes are marked read once their decoded copy exists, before any text is built
    // from that copy.
    content.readAll();
    return finished(charsetText(decoded, charset.trimmed(), sender), html);
}

} // namespace decode
