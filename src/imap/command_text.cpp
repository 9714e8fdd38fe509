/*
 * Builds IMAP command text. appendString adds a string argument as a quoted string when it is
 * printable ASCII, else as a UTF-8 literal. The pieces are the command split where a synchronizing
 * literal must wait for the server's continuation. The modified UTF-7 pair converts mailbox names
 * to and from their wire form, and quotedMailbox quotes the encoded form.
 */
#include "imap/command_text.h"

namespace imap {
namespace {

bool printableAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

QByteArray quoted(QByteArrayView bytes)
{
    QByteArray out = "\"";
    for (const char c : bytes) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

std::optional<CommandPieces> appendString(CommandPieces pieces, const QString &text, bool literalPlus)
{
    if (text.contains(QChar(0)) || text.contains(u'\r') || text.contains(u'\n'))
        return std::nullopt;
    // Starts a first piece, so that last() below has one to extend.
    if (pieces.isEmpty())
        pieces.append(QByteArray());
    if (printableAscii(text)) {
        pieces.last() += quoted(text.toLatin1());
        return pieces;
    }
    const QByteArray bytes = text.toUtf8();
    if (literalPlus) {
        // With LITERAL+ the bytes follow the count in the same piece: "é" becomes {2+} CR LF
        // followed by its two UTF-8 bytes.
        pieces.last() += '{' + QByteArray::number(bytes.size()) + "+}\r\n" + bytes;
        return pieces;
    }
    // The piece ends at the count. The bytes start the next piece, which is sent after the
    // continuation and which later arguments extend.
    pieces.last() += '{' + QByteArray::number(bytes.size()) + "}\r\n";
    pieces.append(bytes);
    return pieces;
}

QByteArray encodeModifiedUtf7(const QString &name)
{
    QByteArray out;
    QString run; // characters outside printable ASCII waiting to be encoded
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        QByteArray utf16;
        for (const QChar c : run) {
            // Each character is written as two bytes, high byte first (UTF-16BE).
            utf16 += char(c.unicode() >> 8);
            utf16 += char(c.unicode() & 0xFF);
        }
        QByteArray b64 = utf16.toBase64(QByteArray::OmitTrailingEquals);
        // Modified base64 writes ',' for '/' and drops the padding.
        b64.replace('/', ',');
        out += '&' + b64 + '-';
        run.clear();
    };
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u <= 0x7E) {
            flush();
            // A plain '&' is written as "&-" so it cannot open an encoded run.
            out += u == u'&' ? QByteArray("&-") : QByteArray(1, char(u));
        } else {
            run += c;
        }
    }
    flush();
    return out;
}

std::optional<QString> decodeModifiedUtf7(QByteArrayView name)
{
    QString out;
    qsizetype i = 0;
    while (i < name.size()) {
        const char c = name[i];
        if (c < 0x20 || c > 0x7E)
            return std::nullopt;
        if (c != '&') {
            out += QLatin1Char(c);
            ++i;
            continue;
        }
        const qsizetype end = name.indexOf('-', i + 1);
        if (end < 0)
            return std::nullopt;
        // "&-" stands for '&' itself.
        if (end == i + 1) {
            out += u'&';
            i = end + 1;
            continue;
        }
        QByteArray b64 = name.sliced(i + 1, end - i - 1).toByteArray();
        b64.replace(',', '/');
        const auto decoded = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
        // An odd number of bytes cannot form whole UTF-16 units, so the name is rejected.
        if (!decoded || decoded.decoded.size() % 2 != 0)
            return std::nullopt;
        for (qsizetype k = 0; k < decoded.decoded.size(); k += 2)
            out += QChar(char16_t((uchar(decoded.decoded[k]) << 8) | uchar(decoded.decoded[k + 1])));
        i = end + 1;
    }
    return out;
}

QByteArray quotedMailbox(const QString &folder)
{
    return quoted(encodeModifiedUtf7(folder));
}

} // namespace imap
