#include "decode/text_in_pieces.h"

#include "decode/carrier_emoji.h"
#include "decode/charset_text.h"
#include "decode/raw_japanese.h"
#include "platform/codepage.h"

#include <algorithm>

namespace decode {
namespace {

bool isAsciiByte(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

// The end of the piece that starts at `from`: between two ASCII bytes, where no UTF-8
// sequence is open and no byte order mark can start the next piece, so each piece converts
// as it would within the whole.
qsizetype utf8PieceEnd(QByteArrayView bytes, qsizetype from, qsizetype pieceSize)
{
    const qsizetype limit = from + pieceSize;
    if (limit >= bytes.size())
        return bytes.size();
    const auto cutsAt = [&bytes](qsizetype at) { return isAsciiByte(bytes[at - 1]) && isAsciiByte(bytes[at]); };
    for (qsizetype at = limit; at > from; --at)
        if (cutsAt(at))
            return at;
    for (qsizetype at = limit + 1; at < bytes.size(); ++at)
        if (cutsAt(at))
            return at;
    return bytes.size();
}

} // namespace

bool isValidUtf8InPieces(const ConsumedBytes &bytes)
{
    const QByteArrayView all = bytes.view();
    const qsizetype pieceSize = bytes.pieceSize();
    for (qsizetype at = 0; at < all.size();) {
        const qsizetype end = utf8PieceEnd(all, at, pieceSize);
        if (!isValidUtf8(all.sliced(at, end - at)))
            return false;
        at = end;
    }
    return true;
}

QString latin1InPieces(ConsumedBytes &bytes)
{
    const QByteArrayView all = bytes.view();
    QString out;
    out.reserve(all.size());
    const qsizetype pieceSize = bytes.pieceSize();
    for (qsizetype at = 0; at < all.size(); at += pieceSize) {
        out += QLatin1StringView(all.sliced(at, qMin(pieceSize, all.size() - at)));
        bytes.readUpTo(at + pieceSize);
    }
    return out;
}

QString utf8InPieces(ConsumedBytes &bytes)
{
    const QByteArrayView all = bytes.view();
    const qsizetype pieceSize = bytes.pieceSize();
    QString out;
    // Never more UTF-16 units than bytes; pages of the room left unused are never touched.
    out.reserve(all.size());
    for (qsizetype at = 0; at < all.size();) {
        const qsizetype end = utf8PieceEnd(all, at, pieceSize);
        out += QString::fromUtf8(all.sliced(at, end - at));
        at = end;
        bytes.readUpTo(at);
    }
    out.squeeze();
    return out;
}

QString rawTextInPieces(ConsumedBytes &bytes, Carrier sender)
{
    const QByteArrayView all = bytes.view();
    if (std::all_of(all.begin(), all.end(), isAsciiByte))
        return latin1InPieces(bytes);
    // Valid UTF-8 and the Japanese encoding are found in a first pass: the reading that
    // follows needs the bytes from their start.
    if (isValidUtf8InPieces(bytes))
        return utf8InPieces(bytes);
    const qsizetype pieceSize = bytes.pieceSize();
    RawJapaneseGuess guess;
    for (qsizetype at = 0; at < all.size(); at += pieceSize)
        guess.feed(all.sliced(at, qMin(pieceSize, all.size() - at)));
    if (guess.result() == RawJapanese::EucJp) {
        if (auto text = charsetToTextInPieces(bytes, "EUC-JP", sender))
            return *text;
    }
    // Code page 932 through the stream decoder, which reads any cut as it reads the whole.
    platform::AnsiStreamDecoder decoder;
    QString out;
    out.reserve(all.size());
    for (qsizetype at = 0; at < all.size(); at += pieceSize) {
        const QByteArrayView piece = all.sliced(at, qMin(pieceSize, all.size() - at));
        out += decoder.decode(QByteArray::fromRawData(piece.data(), piece.size()));
        bytes.readUpTo(at + piece.size());
    }
    out += decoder.flush();
    replaceCarrierEmoji(out, sender);
    return out;
}

} // namespace decode
