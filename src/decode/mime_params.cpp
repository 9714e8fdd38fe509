/*
 * Splits a structured header value at its first ';' into a lower-cased leading value and up to
 * kMaxParams parameters. Quoted values lose their quotes and backslash escapes, and a name's '*'
 * and '*N' suffixes are recorded as flags. text() then joins an RFC 2231 value from its numbered
 * sections, percent-decodes it and converts it by its charset, falling back to the plain
 * parameter.
 */
#include "decode/mime_params.h"

#include "decode/charset_text.h"
#include "decode/header_text.h"
#include "decode/transfer_decoding.h"

#include <algorithm>
#include <map>

namespace decode {
namespace {

// Continuations beyond this are not mail but an attack on memory or time.
constexpr int kMaxSection = 999;
// The constructor stops reading parameters once this many are stored; the rest of the value is
// ignored.
constexpr size_t kMaxParams = 200;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

QByteArrayView trimmed(QByteArrayView v)
{
    while (!v.isEmpty() && isBlank(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isBlank(v.back()))
        v.chop(1);
    return v;
}

QByteArray percentDecoded(QByteArrayView v)
{
    QByteArray out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        // Only a '%' followed by two hex digits is decoded, so "%4" or "%zz" stays as written.
        if (v[i] == '%' && i + 2 < v.size() && hexValue(v[i + 1]) >= 0 && hexValue(v[i + 2]) >= 0) {
            out += char(hexValue(v[i + 1]) << 4 | hexValue(v[i + 2]));
            i += 2;
        } else {
            out += v[i];
        }
    }
    return out;
}

// Bytes named by an RFC 2231 charset as text; a charset the converter does not know (or
// none) reads them as unlabelled text.
QString textInCharset(const QByteArray &bytes, QByteArrayView charset)
{
    // The bytes go one per character to displayPass, not to the charset converter.
    if (isIso2022Jp(charset))
        return displayPass(QString::fromLatin1(bytes));
    if (!charset.isEmpty())
        if (auto text = charsetToText(bytes, charset))
            return *text;
    return rawText(bytes);
}

} // namespace

MimeParams::MimeParams(QByteArrayView value)
{
    const qsizetype n = value.size();
    qsizetype i = 0;
    while (i < n && value[i] != ';')
        ++i;
    m_value = trimmed(value.first(i)).toByteArray().toLower();

    while (i < n && m_params.size() < kMaxParams) {
        ++i; // past ';'
        const qsizetype nameBegin = i;
        while (i < n && value[i] != '=' && value[i] != ';')
            ++i;
        // At ';' the loop's ++i steps past it into the next parameter; at the end the loop simply
        // exits.
        if (i >= n || value[i] == ';') {
            continue; // a parameter without a value
        }
        QByteArray name = trimmed(value.sliced(nameBegin, i - nameBegin)).toByteArray().toLower();
        ++i; // past '='
        while (i < n && isBlank(value[i]))
            ++i;
        QByteArray v;
        if (i < n && value[i] == '"') {
            ++i;
            // A backslash takes the byte after it literally. A quote that never closes runs to the
            // end of the value.
            while (i < n && value[i] != '"') {
                if (value[i] == '\\' && i + 1 < n)
                    ++i;
                v += value[i++];
            }
            if (i < n)
                ++i; // the closing quote
            // Anything between the closing quote and the next ';' is dropped.
            while (i < n && value[i] != ';')
                ++i;
        } else {
            const qsizetype valueBegin = i;
            while (i < n && value[i] != ';')
                ++i;
            v = trimmed(value.sliced(valueBegin, i - valueBegin)).toByteArray();
        }

        Param p;
        p.value = std::move(v);
        if (name.endsWith('*')) {
            p.extended = true;
            name.chop(1);
        }
        // For "filename*1*", the trailing '*' is chopped first, then star = 8 gives section 1 and
        // the name "filename". A suffix that is no number, or one above kMaxSection, leaves the
        // name as it is, so lookups by the bare name miss it.
        if (const qsizetype star = name.lastIndexOf('*'); star > 0) {
            bool ok = false;
            const int section = name.sliced(star + 1).toInt(&ok);
            if (ok && section >= 0 && section <= kMaxSection) {
                p.section = section;
                name.truncate(star);
            }
        }
        p.name = std::move(name);
        m_params.push_back(std::move(p));
    }
}

std::optional<QByteArray> MimeParams::raw(QByteArrayView name) const
{
    for (const Param &p : m_params)
        if (p.name == name && p.section < 0 && !p.extended)
            return p.value;
    return std::nullopt;
}

QString MimeParams::text(QByteArrayView name) const
{
    // RFC 2231 first: name*=, or the sections name*0, name*1 ... in the order of their numbers.
    std::map<int, const Param *> sections;
    const Param *single = nullptr;
    for (const Param &p : m_params) {
        if (p.name != name)
            continue;
        if (p.section >= 0)
            sections.emplace(p.section, &p);
        else if (p.extended && !single)
            single = &p;
    }
    // A single name*= replaces any numbered sections.
    if (single)
        sections = {{0, single}};
    // Without a section 0 the RFC 2231 form is not used, and the plain parameter is tried instead.
    if (!sections.empty() && sections.begin()->first == 0) {
        QByteArray charset;
        QByteArray bytes;
        int expected = 0;
        for (const auto &[section, p] : sections) {
            if (section != expected++)
                break; // a gap ends the value
            QByteArrayView v = p->value;
            // Only an extended section 0 carries charset'lang'. With fewer than two quotes, the
            // whole value is percent-decoded and has no charset.
            if (p->extended && section == 0) {
                const qsizetype q1 = v.indexOf('\'');
                const qsizetype q2 = q1 < 0 ? -1 : v.indexOf('\'', q1 + 1);
                if (q2 >= 0) {
                    charset = v.first(q1).toByteArray();
                    v = v.sliced(q2 + 1);
                }
            }
            // Sections without '*' join the bytes as they are, without percent decoding.
            bytes += p->extended ? percentDecoded(v) : v.toByteArray();
        }
        return textInCharset(bytes, charset);
    }
    if (const auto plain = raw(name))
        return decodeHeaderText(*plain, false).text;
    return {};
}

} // namespace decode
