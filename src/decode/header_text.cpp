#include "decode/header_text.h"

#include "decode/charset_text.h"
#include "decode/jis_decode.h"
#include "decode/strip_nul.h"
#include "decode/transfer_decoding.h"

#include <QByteArray>
#include <QStringView>
#include <QVarLengthArray>

#include <cstring>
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
    // The payload never holds a line break; a "?=" beyond one belongs to other text.
    qsizetype close = payloadBegin;
    while (close + 1 < n && !(text[close] == '?' && text[close + 1] == '=')) {
        if (text[close] == '\r' || text[close] == '\n')
            break;
        ++close;
    }
    if (close + 1 >= n || text[close] != '?') {
        broken = true;
        return std::nullopt;
    }
    Word w;
    w.begin = at;
    w.end = close + 2;
    w.charset = charset;
    w.encoding = (encoding >= 'a' && encoding <= 'z') ? char(encoding - 32) : encoding;
    w.payload = text.sliced(payloadBegin, close - payloadBegin);
    return w;
}

using WordBytes = QVarLengthArray<char, 512>;

// Appends the payload of a B or Q word, decoded, to `out`.
void appendWordBytes(const Word &w, WordBytes &out)
{
    const qsizetype at = out.size();
    if (w.encoding == 'B') {
        out.resize(at + base64Capacity(w.payload));
        out.resize(at + base64Into(w.payload, out.data() + at));
    } else {
        out.resize(at + w.payload.size());
        out.resize(at + quotedPrintableInto(w.payload, out.data() + at, true));
    }
}

QByteArrayView viewOf(const WordBytes &bytes)
{
    return QByteArrayView(bytes.constData(), bytes.size());
}

bool sameCharset(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Builds the decoded value piece by piece. Adjacent decodable words of one charset are
// collected in `pending` and converted together.
class WordDecoder {
public:
    // With `display`, a value made of ISO-2022-JP words alone gets its display pass here,
    // straight from the bytes (displayed() tells).
    WordDecoder(QByteArrayView value, bool dropOldJis, bool display = false, Carrier sender = Carrier::Unnamed)
        : m_value(value), m_dropOldJis(dropOldJis), m_display(display), m_sender(sender)
    {
    }

    void plain(qsizetype from, qsizetype to)
    {
        if (to <= from)
            return;
        flush();
        appendRaw(m_value.sliced(from, to - from));
    }

    void word(const Word &w)
    {
        if (w.encoding != 'B' && w.encoding != 'Q') {
            flush();
            undecodable(w.begin, w.end);
            return;
        }
        if (!m_words.empty() && !sameCharset(m_words.front().charset, w.charset))
            flush();
        m_words.push_back(w);
        appendWordBytes(w, m_pending);
    }

    bool undecoded() const { return m_undecoded; }

    QString finish()
    {
        m_finishing = true;
        flush();
        return std::move(m_out);
    }

    bool displayed() const { return m_displayed; }

private:
    void undecodable(qsizetype from, qsizetype to)
    {
        m_undecoded = true;
        appendRaw(m_value.sliced(from, to - from));
    }

    // Raw text is read as the whole value reads (UTF-8, EUC-JP or code page 932): the words
    // are ASCII, the rest gives the evidence. Asked only when a piece holds 8-bit bytes.
    void appendRaw(QByteArrayView raw)
    {
        bool ascii = true;
        for (const char c : raw)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (ascii) {
            m_out += QLatin1StringView(raw);
            return;
        }
        if (!m_rawReading)
            m_rawReading = rawReadingOf(m_value);
        m_out += rawText(raw, *m_rawReading, m_sender);
    }

    void append(QString text)
    {
        if (m_dropOldJis && text.contains(QChar(0x1B)))
            text.remove(kOldJisOpening.toString());
        if (m_out.isEmpty())
            m_out = std::move(text);
        else
            m_out += text;
    }

    void flush()
    {
        if (m_words.empty())
            return;
        const QByteArrayView charset = m_words.front().charset;
        const QByteArrayView pending = viewOf(m_pending);
        if (isIso2022Jp(charset) && m_display && m_finishing && m_out.isEmpty() && !pending.contains('\0')) {
            // The whole value: what displayPass would make of its text, without the copy.
            QByteArray bytes = pending.toByteArray();
            if (m_dropOldJis)
                bytes.replace("\x1B$@", "");
            m_out = JisDecodeBytes(bytes, jisRowsOf(charset, m_sender));
            m_displayed = true;
        } else if (isIso2022Jp(charset) && jisRowsOf(charset) == JisRows::CodePage932) {
            // Microsoft's variant is read here, while its label is known.
            QByteArray bytes = pending.toByteArray();
            bytes.replace('\0', QByteArray());
            if (m_dropOldJis)
                bytes.replace("\x1B$@", "");
            append(JisDecodeBytes(bytes, JisRows::CodePage932));
        } else if (isIso2022Jp(charset)) {
            append(QString::fromLatin1(pending));
        } else if (auto text = charsetToText(pending, charset, m_sender)) {
            append(std::move(*text));
        } else if (m_words.size() == 1) {
            undecodable(m_words.front().begin, m_words.front().end);
        } else {
            // Converted together they fail: each word on its own may still convert.
            for (const Word &w : m_words) {
                WordBytes bytes;
                appendWordBytes(w, bytes);
                auto single = charsetToText(viewOf(bytes), charset, m_sender);
                if (single)
                    append(std::move(*single));
                else
                    undecodable(w.begin, w.end);
            }
        }
        m_words.clear();
        m_pending.resize(0);
    }

    QByteArrayView m_value;
    bool m_dropOldJis;
    bool m_display;
    Carrier m_sender;
    bool m_finishing = false;
    bool m_displayed = false;
    std::optional<RawReading> m_rawReading;
    bool m_undecoded = false;
    QString m_out;
    QVarLengthArray<Word, 4> m_words;
    WordBytes m_pending;
};

// The next "=?" at or after `from`, or -1.
qsizetype findWordStart(QByteArrayView text, qsizetype from)
{
    if (text.size() < 2 || from >= text.size() - 1)
        return -1;
    const char *const begin = text.data();
    const char *const last = begin + text.size() - 1; // "=" can start a word only before it
    for (const char *p = begin + from; p < last;) {
        p = static_cast<const char *>(std::memchr(p, '=', size_t(last - p)));
        if (!p)
            return -1;
        if (p[1] == '?')
            return p - begin;
        ++p;
    }
    return -1;
}

} // namespace

namespace {

void runWords(QByteArrayView value, WordDecoder &decoder, bool *undecoded)
{
    qsizetype rest = 0;       // start of the text not yet handed to the decoder
    qsizetype lastWordEnd = -1;
    qsizetype at = findWordStart(value, 0);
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
            at = findWordStart(value, at + 2);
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
        at = findWordStart(value, rest);
    }
    decoder.plain(rest, value.size());
}

} // namespace

QString decodeWords(QByteArrayView value, bool dropOldJis, bool *undecoded)
{
    WordDecoder decoder(value, dropOldJis);
    runWords(value, decoder, undecoded);
    QString text = decoder.finish();
    if (undecoded && decoder.undecoded())
        *undecoded = true;
    return text;
}

QString displayPass(const QString &text, JisRows rows)
{
    // One look for NUL and ESC: most text needs neither step.
    bool nul = false;
    bool esc = false;
    for (const QChar c : text) {
        nul = nul || c.unicode() == 0;
        esc = esc || c.unicode() == 0x1B;
    }
    if (!nul && !esc)
        return text;
    const QString stripped = nul ? StripNul(text) : text;
    if (!esc)
        return stripped;
    const bool asciiClosed = stripped.contains(kAsciiEscape);
    const auto decoded = asciiClosed ? JisDecodeB(stripped, rows) : JisDecodeJ(stripped, rows);
    return decoded.value_or(stripped);
}

HeaderText decodeHeaderText(QByteArrayView value, bool dropOldJis, Carrier sender)
{
    // The blanks after the field's colon are no part of its value.
    while (!value.isEmpty() && isBlank(value.front()))
        value = value.sliced(1);
    HeaderText h;
    WordDecoder decoder(value, dropOldJis, true, sender);
    runWords(value, decoder, &h.undecoded);
    h.text = decoder.finish();
    h.undecoded = h.undecoded || decoder.undecoded();
    // One look for what the display pass and the TAB removal would change.
    for (const QChar c : std::as_const(h.text)) {
        if (c.unicode() == u'\t' || (!decoder.displayed() && (c.unicode() == 0 || c.unicode() == 0x1B))) {
            if (!decoder.displayed())
                h.text = displayPass(h.text, jisRowsOf({}, sender));
            h.text.remove(QChar(u'\t'));
            break;
        }
    }
    return h;
}

} // namespace decode
