/*
 * Decodes base64 and quoted-printable into bytes. Each whole-array form allocates the documented
 * room, lets the matching Into form write there and truncates to the count it returns. Base64
 * classifies every byte through a table built at compile time: sextets 0..63, kPad for "=", kSkip
 * for everything else.
 */
#include "decode/transfer_decoding.h"

#include <array>

namespace decode {
namespace {

constexpr int kPad = 64;
constexpr int kSkip = -1;

constexpr std::array<signed char, 256> makeBase64Table()
{
    std::array<signed char, 256> t{};
    for (auto &v : t)
        v = kSkip;
    const char *alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    t['='] = kPad;
    return t;
}
constexpr std::array<signed char, 256> kBase64 = makeBase64Table();

} // namespace

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray base64Bytes(QByteArrayView encoded)
{
    // The +3 covers a partial last group: e.g. 10 characters give room for 10 bytes, while at most
    // 7 are written.
    QByteArray out(base64Capacity(encoded), Qt::Uninitialized);
    out.truncate(base64Into(encoded, out.data()));
    return out;
}

qsizetype base64Into(QByteArrayView encoded, char *const start)
{
    char *dst = start;
    int group[4];
    int filled = 0;
    // The first byte of a group is always emitted, the second unless the third character
    // is a pad, the third unless the fourth is; a pad counts as 0 where its value is needed.
    const auto flush = [&] {
        // A pad reads as 0 inside the shifts; e.g. "QQ==" gives 16,16,pad,pad and the single byte
        // 16<<2 | 16>>4 = 0x41.
        const auto v = [&](int i) { return group[i] == kPad ? 0 : group[i]; };
        *dst++ = char((v(0) << 2 | v(1) >> 4) & 0xFF);
        if (group[2] != kPad)
            *dst++ = char(((v(1) & 0x0F) << 4 | v(2) >> 2) & 0xFF);
        if (group[3] != kPad)
            *dst++ = char(((v(2) & 0x03) << 6 | v(3)) & 0xFF);
        filled = 0;
    };
    for (const char c : encoded) {
        // The cast to unsigned lets bytes above 0x7F index the upper half of the table.
        const int value = kBase64[static_cast<unsigned char>(c)];
        if (value == kSkip)
            continue;
        group[filled++] = value;
        if (filled == 4)
            flush();
    }
    // E.g. a trailing "QUI" (16,20,8) is padded to four and yields two bytes, 0x41 and 0x42.
    if (filled > 0) {
        while (filled < 4)
            group[filled++] = kPad;
        flush();
    }
    return dst - start;
}

QByteArray quotedPrintableBytes(QByteArrayView encoded, bool underscoreIsSpace)
{
    QByteArray out(encoded.size(), Qt::Uninitialized);
    out.truncate(quotedPrintableInto(encoded, out.data(), underscoreIsSpace));
    return out;
}

qsizetype quotedPrintableInto(QByteArrayView encoded, char *const start, bool underscoreIsSpace)
{
    char *dst = start;
    const qsizetype n = encoded.size();
    const char *p = encoded.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = p[i];
        if (c == '_' && underscoreIsSpace) {
            *dst++ = ' ';
            continue;
        }
        if (c != '=') {
            *dst++ = c;
            continue;
        }
        // Both digits must lie inside the input: "=4" at the very end is not an escape and goes on
        // to the soft-break test.
        if (i + 2 < n && hexValue(p[i + 1]) >= 0 && hexValue(p[i + 2]) >= 0) {
            *dst++ = char(hexValue(p[i + 1]) << 4 | hexValue(p[i + 2]));
            i += 2;
            continue;
        }
        // A soft line break: "=" then blanks a mailer left, then the line end.
        qsizetype j = i + 1;
        while (j < n && (p[j] == ' ' || p[j] == '\t'))
            ++j;
        // i is left on the last byte of the line end, so the loop's ++i resumes after it: "=
        // \r\nx" gives "x". With no line end, the "=" is copied and the blanks follow as ordinary
        // bytes.
        if (j < n && p[j] == '\r' && j + 1 < n && p[j + 1] == '\n') {
            i = j + 1;
            continue;
        }
        if (j < n && p[j] == '\n') {
            i = j;
            continue;
        }
        *dst++ = c;
    }
    return dst - start;
}

} // namespace decode
