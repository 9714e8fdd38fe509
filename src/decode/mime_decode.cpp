#include "decode/mime_decode.h"

#include "decode/transfer_decoding.h"

#include <QStringView>

namespace decode {
namespace {

constexpr QStringView kPrefix = u"=?ISO-2022-JP?B?";
constexpr QStringView kEnd = u"?=";

// Each decoded byte becomes the character of the same code, as the JIS step takes them; characters outside the Latin-1 range are skipped like any other
// character outside the alphabet.
void appendBase64Decoded(QStringView payload, QString &out)
{
    out += QString::fromLatin1(base64Bytes(payload.toLatin1()));
}

} // namespace

std::optional<QString> MimeDecode(const QString &text)
{
    const qsizetype at = text.indexOf(kPrefix, 0, Qt::CaseInsensitive);
    if (at < 0)
        return text;
    const qsizetype payload = at + kPrefix.size();
    const qsizetype end = text.indexOf(kEnd, payload);
    if (end < 0)
        return std::nullopt;

    QString decoded = text.left(at);
    decoded.reserve(at + (end - payload) * 3 / 4 + 3);
    appendBase64Decoded(QStringView(text).sliced(payload, end - payload), decoded);
    if (decoded.isEmpty())
        return text.sliced(end + kEnd.size());
    return decoded;
}

} // namespace decode
