/*
 * Maps carriers' Shift_JIS emoji codes to Unicode through the generated tables. The carrier comes
 * from a charset label's tokens or the sender's mail domain, and carrierOf lets the label win.
 * carrierEmoji searches that carrier's table, or all three in a fixed order when none is named.
 * replaceCarrierEmoji maps each user-defined-area unit back to its Shift_JIS code, and auJisEmoji
 * turns au's JIS pairs into the phone codes au's table is keyed by.
 */
#include "decode/carrier_emoji.h"

#include "decode/carrier_emoji_table.h"

#include <algorithm>
#include <span>

namespace decode {
namespace {

using detail::CarrierEmojiEntry;

std::span<const CarrierEmojiEntry> tableOf(Carrier carrier)
{
    switch (carrier) {
    case Carrier::Docomo:
        return {detail::kDocomoEmoji, detail::kDocomoEmojiCount};
    case Carrier::Au:
        return {detail::kAuEmoji, detail::kAuEmojiCount};
    case Carrier::SoftBank:
        return {detail::kSoftBankEmoji, detail::kSoftBankEmojiCount};
    // Unnamed has no table of its own: the empty span makes every lookUp on it miss.
    case Carrier::Unnamed:
        break;
    }
    return {};
}

QStringView lookUp(Carrier carrier, int code)
{
    const auto table = tableOf(carrier);
    // lower_bound relies on each table being sorted by code; an absent code lands on a larger
    // entry or the end and yields an empty view.
    const auto it = std::lower_bound(table.begin(), table.end(), code,
                                     [](const CarrierEmojiEntry &e, int c) { return e.sjisCode < c; });
    if (it == table.end() || it->sjisCode != code)
        return {};
    return QStringView(detail::kCarrierEmojiUnits + it->offset, it->length);
}

// The user-defined area of code page 932: 0xF040-0xF9FC, 188 codes per lead byte, in order
// at U+E000-U+E757.
constexpr char16_t kUserDefinedFirst = 0xE000;
constexpr char16_t kUserDefinedLast = 0xE757;
constexpr int kTrailsPerLead = 188;

int userDefinedCode(char16_t unit)
{
    // Inverse of code page 932's layout. For example, U+E03F gives k 63, lead 0xF0, t 63 and trail
    // 0x80, so the code is 0xF080. U+E757 gives k 1879, lead 0xF9 and trail 0xFC.
    const int k = unit - kUserDefinedFirst;
    const int lead = 0xF0 + k / kTrailsPerLead;
    const int t = k % kTrailsPerLead;
    const int trail = t < 0x3F ? 0x40 + t : 0x41 + t; // 0x7F is no trail byte
    return lead * 256 + trail;
}

bool isToken(QByteArrayView token, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (token.compare(QByteArrayView(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The standard JIS X 0208 row/cell to Shift_JIS code, or 0.
int jisToSjis(unsigned j1, unsigned j2)
{
    // Example: j1 0x75 and j2 0x21 give a 85 and b 1. Because a is odd, b stays 1, so c is 42, s1
    // is 235 (0xEB) and s2 is 64 (0x40), giving 0xEB40.
    const int a = int(j1) - 32;
    int b = int(j2) - 32;
    if (a < 1 || a > 94 || b < 1 || b > 94)
        return 0;
    if (a % 2 == 0)
        b += 94;
    const int c = (a - 1) / 2;
    const int s1 = c <= 30 ? c + 129 : c + 193;
    const int s2 = b <= 63 ? b + 63 : b + 64;
    return s1 * 256 + s2;
}

} // namespace

Carrier carrierOfLabel(QByteArrayView charset)
{
    qsizetype start = 0;
    // The loop runs one past the end so the last token is checked too. Each run of letters and
    // digits is one token, so "x-kddi-shift_jis-2007" matches au on "kddi"; empty tokens between
    // adjacent separators match nothing.
    for (qsizetype i = 0; i <= charset.size(); ++i) {
        const bool end = i == charset.size();
        const char c = end ? '\0' : charset[i];
        if (!end && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            continue;
        const QByteArrayView token = charset.sliced(start, i - start);
        if (isToken(token, {"docomo", "imode"}))
            return Carrier::Docomo;
        if (isToken(token, {"kddi", "au", "ezweb"}))
            return Carrier::Au;
        if (isToken(token, {"softbank", "vodafone", "jphone"}))
            return Carrier::SoftBank;
        start = i + 1;
    }
    return Carrier::Unnamed;
}

Carrier carrierOfSender(QByteArrayView from)
{
    // The address in angle brackets when there is one: a display name may hold an "@".
    const qsizetype bracket = from.indexOf('<');
    // With no "<" the search starts at 0; otherwise any "@" in the display name before the bracket
    // is skipped.
    const qsizetype at = from.indexOf('@', bracket < 0 ? 0 : bracket);
    if (at < 0)
        return Carrier::Unnamed;
    qsizetype end = at + 1;
    while (end < from.size() && from[end] != '>' && from[end] != ' ' && from[end] != '\t' && from[end] != ',' &&
           from[end] != ')')
        ++end;
    const QByteArray domain = from.sliced(at + 1, end - at - 1).toByteArray().toLower();
    static const struct {
        const char *domain;
        Carrier carrier;
    } kDomains[] = {
        {"docomo.ne.jp", Carrier::Docomo},   {"ezweb.ne.jp", Carrier::Au},
        {"au.com", Carrier::Au},             {"softbank.ne.jp", Carrier::SoftBank},
        {"i.softbank.jp", Carrier::SoftBank}, {"vodafone.ne.jp", Carrier::SoftBank},
        {"disney.ne.jp", Carrier::SoftBank},
    };
    for (const auto &d : kDomains) {
        const QByteArrayView name(d.domain);
        // A domain matches itself or any subdomain: "mail.docomo.ne.jp" is docomo, but
        // "xdocomo.ne.jp" is not, since the byte before the suffix must be a dot.
        if (domain == name || (domain.endsWith(name) && domain.at(domain.size() - name.size() - 1) == '.'))
            return d.carrier;
    }
    return Carrier::Unnamed;
}

Carrier carrierOf(QByteArrayView charset, Carrier sender)
{
    const Carrier named = carrierOfLabel(charset);
    return named != Carrier::Unnamed ? named : sender;
}

QStringView carrierEmoji(int code, Carrier carrier)
{
    // Only a named carrier's table is searched, so a code that only another carrier has stays
    // unmapped.
    if (carrier != Carrier::Unnamed)
        return lookUp(carrier, code);
    for (const Carrier c : {Carrier::Docomo, Carrier::Au, Carrier::SoftBank})
        if (const QStringView emoji = lookUp(c, code); !emoji.isEmpty())
            return emoji;
    return {};
}

void replaceCarrierEmoji(QString &text, Carrier carrier)
{
    const auto isUserDefined = [](QChar c) { return c.unicode() >= kUserDefinedFirst && c.unicode() <= kUserDefinedLast; };
    qsizetype at = std::find_if(text.cbegin(), text.cend(), isUserDefined) - text.cbegin();
    // When there is no user-defined unit, the text is left as it is, without a copy.
    if (at == text.size())
        return;
    QString out = text.first(at);
    out.reserve(text.size() + 8);
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        // Units outside the area, and area units with no emoji, are copied unchanged.
        const QStringView emoji = isUserDefined(c) ? carrierEmoji(userDefinedCode(c.unicode()), carrier) : QStringView();
        if (emoji.isEmpty())
            out += c;
        else
            out += emoji;
    }
    text = std::move(out);
}

QStringView auJisEmoji(unsigned j1, unsigned j2)
{
    if (j1 < 0x75 || j1 > 0x7B)
        return {};
    const int standard = jisToSjis(j1, j2);
    if (standard == 0)
        return {};
    // au's mail codes 0xEB-0xEE stand for its phones' 0xF6, 0xF7, 0xF3 and 0xF4.
    static constexpr int kPhoneLead[] = {0xF6, 0xF7, 0xF3, 0xF4};
    const int lead = standard >> 8;
    // Rows 0x75-0x7B give leads 0xEB-0xEE only (row 0x7B: a 91, c 45, s1 0xEE), so the index stays
    // within the four entries; the trail byte is kept.
    return lookUp(Carrier::Au, kPhoneLead[lead - 0xEB] * 256 + (standard & 0xFF));
}

bool isCarrierEmojiCodePoint(char32_t codePoint)
{
    // Below the arrows: the copyright and registered signs, spaces, "!!", "!?", the trade
    // mark and the information sign, which Western text uses as well; the combining keycap
    // of "#", "0"-"9" is the emoji's own.
    if (codePoint < 0x2190 && codePoint != 0x20E3)
        return false;
    const char32_t *const begin = detail::kCarrierEmojiCodePoints;
    const char32_t *const end = begin + detail::kCarrierEmojiCodePointCount;
    return std::binary_search(begin, end, codePoint);
}

} // namespace decode
