/*
 * Turns HTML into plain text in one walk over the string. Tags are dropped, comments are skipped,
 * and the contents of script, style, head and title are skipped too. Character references become
 * their characters, and each run of white space becomes one blank. Tags in kBreakTags become a
 * CRLF line break. htmlToText drives the walk, asking tagName for each tag's name and
 * appendReference for each "&"; the output and the lastSpace flag carry state from one step to the
 * next.
 */
#include "decode/html_text.h"

#include <QStringView>

namespace decode {
namespace {

struct Entity {
    QStringView name;
    char16_t ch;
};
// The references mail actually uses; the numeric forms cover the rest.
constexpr Entity kEntities[] = {
    {u"amp", u'&'},     {u"lt", u'<'},      {u"gt", u'>'},      {u"quot", u'"'},
    {u"apos", u'\''},   {u"nbsp", u' '},    {u"copy", 0xA9},    {u"reg", 0xAE},
    {u"trade", 0x2122}, {u"yen", 0xA5},     {u"euro", 0x20AC},  {u"pound", 0xA3},
    {u"cent", 0xA2},    {u"sect", 0xA7},    {u"para", 0xB6},    {u"deg", 0xB0},
    {u"plusmn", 0xB1},  {u"times", 0xD7},   {u"divide", 0xF7},  {u"middot", 0xB7},
    {u"laquo", 0xAB},   {u"raquo", 0xBB},   {u"lsquo", 0x2018}, {u"rsquo", 0x2019},
    {u"ldquo", 0x201C}, {u"rdquo", 0x201D}, {u"ndash", 0x2013}, {u"mdash", 0x2014},
    {u"hellip", 0x2026}, {u"bull", 0x2022}, {u"ensp", 0x2002},  {u"emsp", 0x2003},
    {u"thinsp", 0x2009}, {u"zwnj", 0x200C}, {u"zwj", 0x200D},   {u"shy", 0xAD},
    {u"larr", 0x2190},  {u"rarr", 0x2192},  {u"uarr", 0x2191},  {u"darr", 0x2193},
};

// Tags after which the text continues on a new line.
constexpr QStringView kBreakTags[] = {u"br", u"p", u"/p", u"div", u"/div", u"tr", u"/tr", u"li",
                                      u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"/h1", u"/h2",
                                      u"/h3", u"/h4", u"/h5", u"/h6", u"table", u"/table", u"hr",
                                      u"blockquote", u"/blockquote", u"ul", u"/ul", u"ol", u"/ol"};

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// The tag name at `p` (after "<"): letters, digits and a leading "/".
QStringView tagName(QStringView html, qsizetype p)
{
    // A tag such as "<!DOCTYPE" or "< " yields an empty name, so it is dropped with no line break.
    qsizetype e = p;
    if (e < html.size() && html[e] == u'/')
        ++e;
    while (e < html.size() && (html[e].isLetterOrNumber()))
        ++e;
    return html.sliced(p, e - p);
}

// Appends the character of the reference at `p` ("&...;") and returns the position after
// it, or -1 when there is none to resolve there.
qsizetype appendReference(QStringView html, qsizetype p, QString &out)
{
    // The ";" must lie at most 12 characters after "&". Otherwise the "&" is left as text. For
    // example, "&#x1F600;" has its ";" 8 characters on, so it resolves.
    const qsizetype semi = html.indexOf(u';', p + 1);
    if (semi < 0 || semi - p > 12)
        return -1;
    const QStringView ref = html.sliced(p + 1, semi - p - 1);
    if (ref.startsWith(u'#')) {
        bool ok = false;
        // A bare "&#" or "&#x", or one with a digit its base lacks, fails the parse and leaves the
        // "&" as text.
        const uint code = (ref.size() > 1 && (ref[1] == u'x' || ref[1] == u'X')) ? ref.sliced(2).toUInt(&ok, 16)
                                                                                 : ref.sliced(1).toUInt(&ok, 10);
        if (!ok)
            return -1;
        // NUL, surrogates and what lies beyond Unicode become the replacement character.
        const char32_t c = (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) ? 0xFFFD : code;
        // A code point above U+FFFF is appended as a surrogate pair.
        out += QString::fromUcs4(&c, 1);
        return semi + 1;
    }
    // Names are matched case-sensitively, so "&AMP;" stays as written.
    for (const Entity &e : kEntities) {
        if (ref == e.name) {
            out += QChar(e.ch);
            return semi + 1;
        }
    }
    return -1;
}

} // namespace

QString htmlToText(QStringView html)
{
    QString out;
    out.reserve(html.size());
    const qsizetype n = html.size();
    bool lastSpace = false; // runs of white space show as one blank, as a browser shows them
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html[i];
        if (c == u'<') {
            // A comment with no "-->" hides the rest of the input.
            if (html.sliced(i).startsWith(u"<!--")) {
                const qsizetype end = html.indexOf(u"-->", i + 4);
                i = end < 0 ? n : end + 3;
                continue;
            }
            const QStringView name = tagName(html, i + 1);
            const qsizetype close = html.indexOf(u'>', i + 1);
            if (close < 0)
                break; // a tag that never ends: the rest is no text
            i = close + 1;
            // Only the opening tag matches here, because a closing tag's name keeps its "/". The
            // search for the end tag ignores case. With no end tag, everything after the opening
            // tag is dropped.
            if (name.compare(u"script", Qt::CaseInsensitive) == 0 || name.compare(u"style", Qt::CaseInsensitive) == 0 ||
                name.compare(u"head", Qt::CaseInsensitive) == 0 || name.compare(u"title", Qt::CaseInsensitive) == 0) {
                const QString end = QStringLiteral("</") + name.toString();
                const qsizetype endAt = html.indexOf(end, i, Qt::CaseInsensitive);
                const qsizetype endClose = endAt < 0 ? -1 : html.indexOf(u'>', endAt);
                i = endClose < 0 ? n : endClose + 1;
                continue;
            }
            for (const QStringView b : kBreakTags) {
                if (name.compare(b, Qt::CaseInsensitive) == 0) {
                    // Blanks before the break are removed. Setting lastSpace then stops white
                    // space right after the break from adding a leading blank to the next line.
                    while (out.endsWith(u' '))
                        out.chop(1);
                    out += u"\r\n";
                    lastSpace = true;
                    break;
                }
            }
            continue;
        }
        // An "&" that resolves to nothing falls through and is kept as a plain character.
        if (c == u'&') {
            const qsizetype after = appendReference(html, i, out);
            if (after >= 0) {
                lastSpace = false;
                i = after;
                continue;
            }
        }
        if (isSpace(c)) {
            if (!lastSpace)
                out += u' ';
            lastSpace = true;
        } else {
            out += c;
            lastSpace = false;
        }
        ++i;
    }
    // Blanks and line breaks at both ends are removed, including a CRLF from a break tag at the
    // very start.
    return out.trimmed();
}

} // namespace decode
