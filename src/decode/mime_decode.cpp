#include "decode/mime_decode.h"

#include <QStringView>

namespace decode {
namespace {

constexpr QStringView kPrefix = u"=?ISO-2022-JP?B?";
constexpr QStringView kEnd = u"?=";
constexpr int kPad = 64;
constexpr int kSkip = -1;

// Base64 value of a character, kPad for "=", kSkip for anything outside the alphabet.
int base64Value(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    if (c == u'=')
        return kPad;
    return kSkip;
}

// Groups of four; a short last group is completed with pads. The first byte of a group is
// always emitted, the second unless the third character is a pad, the third unless the
// fourth is. A pad counts as 0 where its value is needed.
void appendBase64Decoded(QStringView payload, QString &out)
{
    int group[4];
    int filled = 0;
    auto flush = [&] {
        const auto v = [&](int i) { return group[i] == kPad ? 0 : group[i]; };
        out.append(QChar(char16_t((v(0) << 2 | v(1) >> 4) & 0xFF)));
        if (group[2] != kPad)
            out.append(QChar(char16_t(((v(1) & 0x0F) << 4 | v(2) >> 2) & 0xFF)));
        if (group[3] != kPad)
            out.append(QChar(char16_t(((v(2) & 0x03) << 6 | v(3)) & 0xFF)));
        filled = 0;
    };
    for (const QChar ch : payload) {
        const int value = base64Value(ch.unicode());
        if (value == kSkip)
            continue;
        group[filled++] = value;
        if (filled == 4)
            flush();
    }
    if (filled > 0) {
        while (filled < 4)
            group[filled++] = kPad;
        flush();
    }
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
