#include "decode/jis_decode.h"

#include "decode/carrier_emoji.h"
#include "decode/jis_pair_table.h"

#include <QStringView>

#include <algorithm>
#include <optional>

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

// The decoded text, written in place. It starts as large as the input and stays at least as
// large as what is left to read: text and pairs never give more characters than they take,
// and an emoji longer than its pair makes room for itself.
class Output {
public:
    explicit Output(qsizetype size) : m_text(size, Qt::Uninitialized), m_dst(begin()) {}

    char16_t *dst() const { return m_dst; }
    void setDst(char16_t *dst) { m_dst = dst; }

    void growBy(qsizetype extra)
    {
        const qsizetype used = m_dst - begin();
        m_text.resize(m_text.size() + extra);
        m_dst = begin() + used;
    }

    QString take()
    {
        m_text.truncate(m_dst - begin());
        return std::move(m_text);
    }

private:
    char16_t *begin() { return reinterpret_cast<char16_t *>(m_text.data()); }

    QString m_text;
    char16_t *m_dst;
};

bool isAuOnlyRow(char16_t j1)
{
    return j1 >= 0x75 && j1 <= 0x78;
}

// How the rows beyond JIS X 0208 read in one text. Under CarrierEmoji, rows 0x79-0x7B are
// au's emoji when the text holds an emoji of rows 0x75-0x78: those already read are
// remembered (their bytes may have gone back), the rest is looked for ahead when a pair of
// rows 0x79-0x7B first needs the answer.
template <typename View>
class RowReading {
public:
    RowReading(View text, char16_t closingFinal, JisRows rows) : m_text(text), m_closingFinal(closingFinal), m_rows(rows) {}

    // The emoji of the pair at `at` (inside the run that ends at `runEnd`), or empty.
    QStringView emoji(char16_t j1, char16_t j2, qsizetype at, qsizetype runEnd)
    {
        if (m_rows == JisRows::CodePage932 || j1 < 0x75 || j1 > 0x7B)
            return {};
        const QStringView found = auJisEmoji(j1, j2);
        if (found.isEmpty())
            return {};
        if (isAuOnlyRow(j1)) {
            m_auOnlySeen = true;
            return found;
        }
        if (m_rows == JisRows::AuEmoji || m_auOnlySeen)
            return found;
        if (!m_auOnlyAhead)
            m_auOnlyAhead = auOnlyEmojiFrom(at, runEnd);
        return *m_auOnlyAhead ? found : QStringView();
    }

private:
    bool auOnlyEmojiIn(qsizetype from, qsizetype to) const
    {
        for (qsizetype i = from; i + 1 < to; i += 2) {
            const char16_t j1 = unitAt(m_text, i);
            if (isAuOnlyRow(j1) && !auJisEmoji(j1, unitAt(m_text, i + 1)).isEmpty())
                return true;
        }
        return false;
    }

    bool auOnlyEmojiFrom(qsizetype at, qsizetype runEnd) const
    {
        if (auOnlyEmojiIn(at, runEnd))
            return true;
        for (qsizetype open = findEscape(m_text, runEnd, u'$', u'B'); open >= 0;) {
            const qsizetype close = findEscape(m_text, open + 3, u'(', m_closingFinal);
            const qsizetype end = close >= 0 ? close : m_text.size();
            if (auOnlyEmojiIn(open + 3, end))
                return true;
            if (close < 0)
                break;
            open = findEscape(m_text, close + 3, u'$', u'B');
        }
        return false;
    }

    View m_text;
    char16_t m_closingFinal;
    JisRows m_rows;
    bool m_auOnlySeen = false;
    std::optional<bool> m_auOnlyAhead;
};

// Writes the characters of the pairs text[from, to) of the run that ends at `runEnd`; false
// when a character is above 255.
template <typename View>
bool writePairs(View text, qsizetype from, qsizetype to, qsizetype runEnd, Output &out, RowReading<View> &rows)
{
    char16_t *dst = out.dst();
    qsizetype i = from;
    for (; i + 1 < to; i += 2) {
        const char16_t j1 = unitAt(text, i);
        const char16_t j2 = unitAt(text, i + 1);
        if ((j1 | j2) > 0xFF) {
            out.setDst(dst);
            return false;
        }
        if (j1 < 32 || j2 < 32) {
            *dst++ = j1;
            *dst++ = j2;
            continue;
        }
        if (j1 >= 0x75 && j1 <= 0x7B) {
            if (const QStringView emoji = rows.emoji(j1, j2, i, runEnd); !emoji.isEmpty()) {
                if (emoji.size() > 2) {
                    out.setDst(dst);
                    out.growBy(emoji.size() - 2);
                    dst = out.dst();
                }
                dst = std::copy(emoji.utf16(), emoji.utf16() + emoji.size(), dst);
                continue;
            }
        }
        if (const char16_t ch = detail::jisPairChar(j1, j2))
            *dst++ = ch;
    }
    out.setDst(dst);
    return !(i < to && unitAt(text, i) > 0xFF); // the odd character left over is dropped, but must be a byte
}

void writeText(QStringView text, Output &out)
{
    out.setDst(std::copy(text.utf16(), text.utf16() + text.size(), out.dst()));
}

void writeText(QByteArrayView text, Output &out)
{
    char16_t *dst = out.dst();
    for (const char c : text)
        *dst++ = static_cast<unsigned char>(c);
    out.setDst(dst);
}

// Hands view[from, to) to `write(from, to)`; with `input` (whose view `view` is) a piece at
// a time, giving back what has been read after each. Pieces are even, so the pairs of a run
// stay whole.
template <typename Write>
bool inPieces(qsizetype from, qsizetype to, Write write, ConsumedBytes *input)
{
    const qsizetype piece = input ? qMax<qsizetype>(2, input->pieceSize() & ~qsizetype(1)) : to - from;
    while (from < to) {
        const qsizetype n = qMin(piece, to - from);
        if (!write(from, from + n))
            return false;
        from += n;
        if (input)
            input->readUpTo(from);
    }
    return true;
}

template <typename View>
std::optional<QString> jisDecode(View view, char16_t closingFinal, JisRows rows, ConsumedBytes *input = nullptr)
{
    qsizetype open = findEscape(view, 0, u'$', u'B');
    if (open < 0)
        return std::nullopt;

    Output out(view.size());
    RowReading<View> reading(view, closingFinal, rows);
    const auto text = [&out, view](qsizetype from, qsizetype to) {
        writeText(view.sliced(from, to - from), out);
        return true;
    };
    qsizetype rest = 0;
    while (open >= 0) {
        inPieces(rest, open, text, input);
        const qsizetype pairsStart = open + 3;
        const qsizetype close = findEscape(view, pairsStart, u'(', closingFinal);
        const qsizetype pairsEnd = close >= 0 ? close : view.size();
        const auto pairs = [&out, &reading, view, pairsEnd](qsizetype from, qsizetype to) {
            return writePairs(view, from, to, pairsEnd, out, reading);
        };
        if (!inPieces(pairsStart, pairsEnd, pairs, input))
            return std::nullopt;
        if (close < 0) {
            rest = view.size();
            break;
        }
        rest = close + 3;
        open = findEscape(view, rest, u'$', u'B');
    }
    inPieces(rest, view.size(), text, input);
    return out.take();
}

std::optional<QString> jisDecodeText(const QString &text, char16_t closingFinal, JisRows rows)
{
    if (findEscape(QStringView(text), 0, u'$', u'B') < 0)
        return text;
    return jisDecode(QStringView(text), closingFinal, rows);
}

} // namespace

std::optional<QString> JisDecodeB(const QString &text, JisRows rows)
{
    return jisDecodeText(text, u'B', rows);
}

std::optional<QString> JisDecodeJ(const QString &text, JisRows rows)
{
    return jisDecodeText(text, u'J', rows);
}

QString JisDecodeBytes(QByteArrayView bytes, JisRows rows)
{
    const char16_t closing = bytes.contains("\x1B(B") ? u'B' : u'J';
    if (auto text = jisDecode(bytes, closing, rows))
        return *text;
    return QString::fromLatin1(bytes);
}

QString JisDecodeBytes(ConsumedBytes &bytes, JisRows rows)
{
    const QByteArrayView all = bytes.view();
    const char16_t closing = all.contains("\x1B(B") ? u'B' : u'J';
    if (auto text = jisDecode(all, closing, rows, &bytes))
        return *text;
    Output out(all.size());
    const auto text = [&out, all](qsizetype from, qsizetype to) {
        writeText(all.sliced(from, to - from), out);
        return true;
    };
    inPieces(0, all.size(), text, &bytes);
    return out.take();
}

} // namespace decode
