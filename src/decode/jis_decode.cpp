#include "decode/jis_decode.h"

#include "decode/jis_pair_table.h"

#include <QStringView>

#include <algorithm>

namespace decode {
namespace {

constexpr char16_t kEsc = 0x1B;

char16_t upper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// Runs are decoded from text (one character per byte, as the checker has always held it) or straight
// from the bytes a server sent; both views share the code below.
inline char16_t unitAt(QStringView v, qsizetype i)
{
    return v[i].unicode();
}
inline char16_t unitAt(QByteArrayView v, qsizetype i)
{
    return static_cast<unsigned char>(v[i]);
}
inline qsizetype findEsc(QStringView v, qsizetype from)
{
    return v.indexOf(QChar(kEsc), from);
}
inline qsizetype findEsc(QByteArrayView v, qsizetype from)
{
    return v.indexOf(char(kEsc), from);
}

// Position of the next ESC <second> <final> (final in any case) at or after `from`, or -1.
template <typename View>
qsizetype findEscape(View text, qsizetype from, char16_t second, char16_t final)
{
    const qsizetype n = text.size();
    while (from < n) {
        const qsizetype at = findEsc(text, from);
        if (at < 0 || at + 2 >= n)
            return -1;
        if (unitAt(text, at + 1) == second && upper(unitAt(text, at + 2)) == final)
            return at;
        from = at + 1;
    }
    return -1;
}

// Writes the characters of the pairs in `pairs` at `dst` and returns the new end, or
// nullptr when a character is above 255. Never writes more characters than `pairs` holds.
template <typename View>
char16_t *writePairs(View pairs, char16_t *dst)
{
    const qsizetype n = pairs.size();
    qsizetype i = 0;
    for (; i + 1 < n; i += 2) {
        const char16_t j1 = unitAt(pairs, i);
        const char16_t j2 = unitAt(pairs, i + 1);
        if ((j1 | j2) > 0xFF)
            return nullptr;
        if (j1 < 32 || j2 < 32) {
            *dst++ = j1;
            *dst++ = j2;
        } else if (const char16_t ch = detail::jisPairChar(j1, j2)) {
            *dst++ = ch;
        }
    }
    if (i < n && unitAt(pairs, i) > 0xFF) // the odd character left over is dropped, but must be a byte
        return nullptr;
    return dst;
}

char16_t *writeText(QStringView text, char16_t *dst)
{
    std::copy(text.utf16(), text.utf16() + text.size(), dst);
    return dst + text.size();
}

char16_t *writeText(QByteArrayView text, char16_t *dst)
{
    for (const char c : text)
        *dst++ = static_cast<unsigned char>(c);
    return dst;
}

// Writes view[from, to) with `write`; with `input` (whose view `view` is) a piece at a time,
// giving back what has been read after each. Pieces are even, so the pairs of a run stay whole.
template <typename View, typename Write>
char16_t *inPieces(View view, qsizetype from, qsizetype to, char16_t *dst, Write write, ConsumedBytes *input)
{
    const qsizetype piece = input ? qMax<qsizetype>(2, input->pieceSize() & ~qsizetype(1)) : to - from;
    while (dst && from < to) {
        const qsizetype n = qMin(piece, to - from);
        dst = write(view.sliced(from, n), dst);
        from += n;
        if (input)
            input->readUpTo(from);
    }
    return dst;
}

template <typename View>
std::optional<QString> jisDecode(View view, char16_t closingFinal, ConsumedBytes *input = nullptr)
{
    qsizetype open = findEscape(view, 0, u'$', u'B');
    if (open < 0)
        return std::nullopt;

    // Runs only shrink: the text outside them is copied, each pair gives at most two.
    QString out(view.size(), Qt::Uninitialized);
    char16_t *const begin = reinterpret_cast<char16_t *>(out.data());
    char16_t *dst = begin;
    const auto text = [](View v, char16_t *d) { return writeText(v, d); };
    const auto pairs = [](View v, char16_t *d) { return writePairs(v, d); };
    qsizetype rest = 0;
    while (open >= 0) {
        dst = inPieces(view, rest, open, dst, text, input);
        const qsizetype pairsStart = open + 3;
        const qsizetype close = findEscape(view, pairsStart, u'(', closingFinal);
        const qsizetype pairsEnd = close >= 0 ? close : view.size();
        dst = inPieces(view, pairsStart, pairsEnd, dst, pairs, input);
        if (!dst)
            return std::nullopt;
        if (close < 0) {
            rest = view.size();
            break;
        }
        rest = close + 3;
        open = findEscape(view, rest, u'$', u'B');
    }
    dst = inPieces(view, rest, view.size(), dst, text, input);
    out.truncate(dst - begin);
    return out;
}

std::optional<QString> jisDecodeText(const QString &text, char16_t closingFinal)
{
    if (findEscape(QStringView(text), 0, u'$', u'B') < 0)
        return text;
    return jisDecode(QStringView(text), closingFinal);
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
    return jisDecodeText(text, u'B');
}

std::optional<QString> JisDecodeJ(const QString &text)
{
    return jisDecodeText(text, u'J');
}

QString JisDecodeBytes(QByteArrayView bytes)
{
    const char16_t closing = bytes.contains("\x1B(B") ? u'B' : u'J';
    if (auto text = jisDecode(bytes, closing))
        return *text;
    return QString::fromLatin1(bytes);
}

QString JisDecodeBytes(ConsumedBytes &bytes)
{
    const QByteArrayView all = bytes.view();
    const char16_t closing = all.contains("\x1B(B") ? u'B' : u'J';
    if (auto text = jisDecode(all, closing, &bytes))
        return *text;
    QString out(all.size(), Qt::Uninitialized);
    const auto text = [](QByteArrayView v, char16_t *d) { return writeText(v, d); };
    inPieces(all, 0, all.size(), reinterpret_cast<char16_t *>(out.data()), text, &bytes);
    return out;
}

} // namespace decode
