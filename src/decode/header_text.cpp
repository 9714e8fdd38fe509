#include "decode/header_text.h"

#include "decode/charset_text.h"
#include "decode/jis_decode.h"
#include "decode/strip_nul.h"
#include "decode/transfer_decoding.h"
#include "platform/codepage.h"

#include <QByteArray>
#include <QStringView>

#include <optional>

namespace decode {
namespace {

constexpr QStringView kOldJisOpening = u"\x1B$@";
constexpr QStringView kAsciiEscape = u"\x1B(B";
// RFC 2047 allows 75 characters for a whole word; charset names stay far below that.
constexpr qsizetype kMaxCharset = 64;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// One encoded word at `at`: "=?" charset ["*" language] "?" encoding "?" payload "?=".
struct Word {
    qsizetype begin = 0;
    qsizetype end = 0; // just after "?="
    QByteArrayView charset;
    char encoding = 0; // 'B' or 'Q' in upper case; anything else cannot be decoded
    QByteArrayView payload;
};

// The word that starts at `at`, or nullopt. `broken` is set when the text there starts
// like a word ("=?charset?X?") but never closes.
std::optional<Word> wordAt(QByteArrayView text, qsizetype at, bool &broken)
{
    broken = false;
    const qsizetype n = text.size();
    qsizetype i = at + 2;
    const qsizetype charsetBegin = i;
    while (i < n && text[i] != '?' && !isBlank(text[i]) && text[i] != '\r' && text[i] != '\n' &&
           i - charsetBegin <= kMaxCharset)
        ++i;
    if (i >= n || text[i] != '?' || i == charsetBegin)
        return std::nullopt;
    QByteArrayView charset = text.sliced(charsetBegin, i - charsetBegin);
    if (const qsizetype star = charset.indexOf('*'); star >= 0)
        charset = charset.first(star); // RFC 2231 language suffix
    if (i + 2 >= n || text[i + 2] != '?')
        return std::nullopt;
    const char encoding = text[i + 1];
    const qsizetype payloadBegin = i + 3;
    qsizetype close = payloadBegin;
    for (;;) {
        close = text.indexOf("?=", close);
        if (close < 0) {
            broken = true;
            return std::nullopt;
        }
        // The payload never holds a line break; a "?=" beyond one belongs to other text.
        const QByteArrayView payload = text.sliced(payloadBegin, close - payloadBegin);
        if (payload.contains('\n') || payload.contains('\r')) {
            broken = true;
            return std::nullopt;
        }
        break;
    }
    Word w;
    w.begin = at;
    w.end = close + 2;
    w.charset = charset;
    w.encoding = (encoding >= 'a' && encoding <= 'z') ? char(encoding - 32) : encoding;
    w.payload = text.sliced(payloadBegin, close - payloadBegin);
    return w;
}

std::optional<QByteArray> wordBytes(const Word &w)
{
    if (w.encoding == 'B')
        return base64Bytes(w.payload);
    if (w.encoding == 'Q')
        return quotedPrintableBytes(w.payload, true);
    return std::nullopt;
}

bool sameCharset(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Builds the decoded value piece by piece. Adjacent decodable words of one charset are
// collected in `pending` and converted together.
class WordDecoder {
public:
    WordDecoder(QByteArrayView value, bool dropOldJis)
        : m_value(value), m_dropOldJis(dropOldJis), m_rawUtf8(isValidUtf8(value))
    {
        m_out.reserve(value.size());
    }

    void plain(qsizetype from, qsizetype to)
    {
        if (to <= from)
            return;
        flush();
        const QByteArrayView raw = m_value.sliced(from, to - from);
        m_out += m_rawUtf8 ? QString::fromUtf8(raw) : rawOrAnsi(raw);
    }

    void word(const Word &w)
    {
        const std::optional<QByteArray> bytes = wordBytes(w);
        if (!bytes) {
            flush();
            undecodable(w.begin, w.end);
            return;
        }
        if (!m_words.empty() && !sameCharset(m_words.front().charset, w.charset))
            flush();
        m_words.push_back(w);
        m_pending += *bytes;
    }

    bool undecoded() const { return m_undecoded; }

    QString finish()
    {
        flush();
        return std::move(m_out);
    }

private:
    static QString rawOrAnsi(QByteArrayView raw) { return platform::fromAnsi(raw.toByteArray()); }

    void undecodable(qsizetype from, qsizetype to)
    {
        m_undecoded = true;
        const QByteArrayView raw = m_value.sliced(from, to - from);
        m_out += m_rawUtf8 ? QString::fromUtf8(raw) : rawOrAnsi(raw);
    }

    void append(QString text)
    {
        if (m_dropOldJis)
            text.remove(kOldJisOpening.toString());
        m_out += text;
    }

    void flush()
    {
        if (m_words.empty())
            return;
        const QByteArrayView charset = m_words.front().charset;
        if (isIso2022Jp(charset)) {
            append(QString::fromLatin1(m_pending));
        } else if (auto text = charsetToText(m_pending, charset)) {
            append(std::move(*text));
        } else if (m_words.size() == 1) {
            undecodable(m_words.front().begin, m_words.front().end);
        } else {
            // Converted together they fail: each word on its own may still convert.
            for (const Word &w : m_words) {
                auto single = charsetToText(*wordBytes(w), charset);
                if (single)
                    append(std::move(*single));
                else
                    undecodable(w.begin, w.end);
            }
        }
        m_words.clear();
        m_pending.clear();
    }

    QByteArrayView m_value;
    bool m_dropOldJis;
    bool m_rawUtf8;
    bool m_undecoded = false;
    QString m_out;
    std::vector<Word> m_words;
    QByteArray m_pending;
};

} // namespace

QString decodeWords(QByteArrayView value, bool dropOldJis, bool *undecoded)
{
    WordDecoder decoder(value, dropOldJis);
    qsizetype rest = 0;       // start of the text not yet handed to the decoder
    qsizetype lastWordEnd = -1;
    qsizetype at = value.indexOf("=?");
    while (at >= 0) {
        bool broken = false;
        const std::optional<Word> w = wordAt(value, at, broken);
        if (!w) {
            if (broken) {
                // An unclosed word: it and the rest of the value stay as they are.
                decoder.plain(rest, at);
                decoder.plain(at, value.size());
                if (undecoded)
                    *undecoded = true;
                rest = value.size();
                break;
            }
            at = value.indexOf("=?", at + 2);
            continue;
        }
        // Only blanks between this word and the previous one: they are dropped.
        bool onlyBlanks = lastWordEnd == rest;
        for (qsizetype i = rest; onlyBlanks && i < at; ++i)
            onlyBlanks = isBlank(value[i]);
        if (!onlyBlanks)
            decoder.plain(rest, at);
        decoder.word(*w);
        rest = lastWordEnd = w->end;
        at = value.indexOf("=?", rest);
    }
    decoder.plain(rest, value.size());
    QString text = decoder.finish();
    if (undecoded && decoder.undecoded())
        *undecoded = true;
    return text;
}

QString displayPass(const QString &text)
{
    const QString stripped = StripNul(text);
    if (!stripped.contains(QChar(0x1B)))
        return stripped;
    const bool asciiClosed = stripped.contains(kAsciiEscape);
    const auto decoded = asciiClosed ? JisDecodeB(stripped) : JisDecodeJ(stripped);
    return decoded.value_or(stripped);
}

HeaderText decodeHeaderText(QByteArrayView value, bool dropOldJis)
{
    HeaderText h;
    h.text = displayPass(decodeWords(value, dropOldJis, &h.undecoded));
    h.text.remove(QChar(u'\t'));
    return h;
}

} // namespace decode
