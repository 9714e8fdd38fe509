#include "decode/body_stream.h"

#include "decode/charset_text.h"
#include "decode/strip_nul.h"

namespace decode {
namespace {

constexpr char kEsc = 0x1B;

// ESC <second> <final> (final in either letter case), as the JIS decoder finds its escapes.
qsizetype findEscape(QByteArrayView text, qsizetype from, char second, char final)
{
    for (qsizetype at = text.indexOf(kEsc, from); at >= 0 && at + 2 < text.size(); at = text.indexOf(kEsc, at + 1)) {
        const char f = text[at + 2];
        if (text[at + 1] == second && (f == final || f == final + 32))
            return at;
    }
    return -1;
}

// Whether a run's pairs [from, to) hold a first byte in rows 0x75-0x7B, whose reading may
// depend on what the rest of the text holds.
bool hasWholeTextRows(QByteArrayView text, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i + 1 < to; i += 2) {
        const auto j1 = static_cast<unsigned char>(text[i]);
        if (j1 >= 0x75 && j1 <= 0x7B)
            return true;
    }
    return false;
}

// QString::fromUtf8 of a piece that follows other text: the converter drops a byte order
// mark at the start of what it is given, which is the text's start only for the first piece.
QString utf8AfterText(QByteArrayView piece)
{
    static const QByteArrayView kBom("\xEF\xBB\xBF");
    QString text;
    while (piece.startsWith(kBom)) {
        text += QChar(0xFEFF);
        piece = piece.sliced(kBom.size());
    }
    return text + QString::fromUtf8(piece);
}

bool equalsNoCase(QByteArrayView a, const char *b)
{
    return a.trimmed().compare(QByteArrayView(b), Qt::CaseInsensitive) == 0;
}

} // namespace

std::unique_ptr<BodyStream> BodyStream::forCharset(QByteArrayView charset, Carrier sender)
{
    const QByteArrayView name = charset.trimmed();
    if (isIso2022Jp(name))
        return std::unique_ptr<BodyStream>(new BodyStream(Kind::Jis, jisRowsOf(name, sender)));
    if (equalsNoCase(name, "utf-8"))
        return std::unique_ptr<BodyStream>(new BodyStream(Kind::Utf8, JisRows::CarrierEmoji));
    return nullptr;
}

QString BodyStream::utf8Piece(QByteArrayView piece) const
{
    return m_done == 0 ? QString::fromUtf8(piece) : utf8AfterText(piece);
}

void BodyStream::append(QString piece)
{
    piece.remove(QChar(u'\t'));
    m_text += piece;
}

void BodyStream::feed(QByteArrayView contentSoFar)
{
    if (m_gaveUp)
        return;
    // Only whole lines: the last may still grow.
    const qsizetype end = contentSoFar.lastIndexOf('\n') + 1;
    if (end <= m_done)
        return;
    if (m_kind == Kind::Utf8) {
        // A line end is never inside a UTF-8 sequence, so the pieces convert as the whole.
        append(StripNul(utf8Piece(contentSoFar.sliced(m_done, end - m_done))));
        m_done = end;
        return;
    }
    feedJis(contentSoFar, end, false);
}

void BodyStream::feedJis(QByteArrayView content, qsizetype end, bool last)
{
    const QByteArrayView seen = content.first(end);
    // A NUL anywhere sends the whole text another way; ESC ( B anywhere decides the closing.
    const qsizetype from = qMax<qsizetype>(0, m_checked - 2);
    if (seen.sliced(m_checked).contains('\0')) {
        m_gaveUp = true;
        return;
    }
    if (!m_closingKnown)
        m_closingKnown = seen.sliced(from).contains("\x1B(B");
    m_checked = end;
    if (!m_closingKnown) {
        if (last)
            m_gaveUp = true; // runs close with ESC ( J: left to the whole conversion
        return;
    }
    // The last point before `end` where no run is open, checking each closed run's rows.
    qsizetype cut = m_done;
    qsizetype pos = m_done;
    for (;;) {
        const qsizetype open = findEscape(seen, pos, '$', 'B');
        if (open < 0) {
            cut = end;
            break;
        }
        const qsizetype searchFrom = qMax(open + 3, m_closeSearch);
        const qsizetype close = findEscape(seen, searchFrom, '(', 'B');
        if (close < 0) {
            if (last) {
                // A run without its closing escape runs to the end of the text.
                if (hasWholeTextRows(seen, open + 3, end)) {
                    m_gaveUp = true;
                    return;
                }
                cut = end;
            } else {
                cut = open;
                m_closeSearch = qMax<qsizetype>(open + 3, end - 2);
            }
            break;
        }
        m_closeSearch = -1;
        if (hasWholeTextRows(seen, open + 3, close)) {
            m_gaveUp = true;
            return;
        }
        pos = close + 3;
    }
    if (cut > m_done) {
        append(JisDecodeBytes(seen.sliced(m_done, cut - m_done), u'B', m_rows));
        m_done = cut;
    }
}

std::unique_ptr<QString> BodyStream::finish(QByteArrayView content)
{
    if (!m_gaveUp && content.size() > m_done) {
        if (m_kind == Kind::Utf8) {
            append(StripNul(utf8Piece(content.sliced(m_done))));
            m_done = content.size();
        } else {
            feedJis(content, content.size(), true);
        }
    }
    if (m_gaveUp || m_done != content.size())
        return nullptr;
    return std::make_unique<QString>(std::move(m_text));
}

} // namespace decode
