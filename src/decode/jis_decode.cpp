#include "decode/jis_decode.h"

#include "decode/jis_pair_table.h"

#include <QStringView>

namespace decode {
namespace {

constexpr char16_t kEsc = 0x1B;

char16_t upper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// Position of the next ESC <second> <final> (final in any case) at or after `from`, or -1.
qsizetype findEscape(QStringView text, qsizetype from, char16_t second, char16_t final)
{
    const qsizetype n = text.size();
    while (from < n) {
        const qsizetype at = text.indexOf(QChar(kEsc), from);
        if (at < 0 || at + 2 >= n)
            return -1;
        if (text[at + 1].unicode() == second && upper(text[at + 2].unicode()) == final)
            return at;
        from = at + 1;
    }
    return -1;
}

// Appends the characters of the pairs in `pairs`; false when a character is above 255.
bool appendPairs(QStringView pairs, QString &out)
{
    const char16_t *p = pairs.utf16();
    const qsizetype n = pairs.size();
    qsizetype i = 0;
    for (; i + 1 < n; i += 2) {
        const char16_t j1 = p[i];
        const char16_t j2 = p[i + 1];
        if ((j1 | j2) > 0xFF)
            return false;
        if (j1 < 32 || j2 < 32) {
            out.append(QChar(j1));
            out.append(QChar(j2));
            continue;
        }
        if (const char16_t ch = detail::jisPairChar(j1, j2))
            out.append(QChar(ch));
    }
    return i == n || p[i] <= 0xFF; // the odd character left over is dropped
}

std::optional<QString> jisDecode(const QString &text, char16_t closingFinal)
{
    const QStringView view(text);
    qsizetype open = findEscape(view, 0, u'$', u'B');
    if (open < 0)
        return text;

    QString out;
    out.reserve(text.size());
    qsizetype rest = 0;
    while (open >= 0) {
        out.append(view.sliced(rest, open - rest));
        const qsizetype pairsStart = open + 3;
        const qsizetype close = findEscape(view, pairsStart, u'(', closingFinal);
        const qsizetype pairsEnd = close >= 0 ? close : view.size();
        if (!appendPairs(view.sliced(pairsStart, pairsEnd - pairsStart), out))
            return std::nullopt;
        if (close < 0)
            return out;
        rest = close + 3;
        open = findEscape(view, rest, u'$', u'B');
    }
    out.append(view.sliced(rest));
    return out;
}

} // namespace

QString JisToSjis(int j1, int j2)
{
    if (j1 < 32 || j2 < 32)
    {
        const QChar raw[2] = {QChar(char16_t(j1 & 0xFF)), QChar(char16_t(j2 & 0xFF))};
        return QString(raw, 2);
    }
    if (j1 > 0xFF || j2 > 0xFF)
        return {};
    const char16_t ch = detail::jisPairChar(unsigned(j1), unsigned(j2));
    return ch ? QString(QChar(ch)) : QString();
}

std::optional<QString> JisDecodeB(const QString &text)
{
    return jisDecode(text, u'B');
}

std::optional<QString> JisDecodeJ(const QString &text)
{
    return jisDecode(text, u'J');
}

} // namespace decode
