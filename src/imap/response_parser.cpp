// The grammar of one framed response. Lists nest at most kMaxDepth deep and a response holds
// at most kMaxItems values, so no reply can make the parser recurse or allocate without bound.

#include "imap/response_reader.h"

namespace imap {
namespace {

constexpr int kMaxDepth = 32;
constexpr int kMaxItems = 300000;

bool sameWord(QByteArrayView text, const char *word)
{
    return text.compare(QByteArrayView(word), Qt::CaseInsensitive) == 0;
}

class Parser {
public:
    // Only the last LF and one CR before it are cut. Earlier line ends, inside a response that
    // carries literals, stay.
    explicit Parser(QByteArrayView bytes) : m_b(bytes)
    {
        // The final line end is framing, not data.
        if (m_b.endsWith('\n'))
            m_b.chop(1);
        if (m_b.endsWith('\r'))
            m_b.chop(1);
    }

    bool atEnd() const { return m_p >= m_b.size(); }
    char peek() const { return atEnd() ? '\0' : m_b[m_p]; }
    bool bad() const { return m_bad; }

    // A run of spaces counts as one separator. It returns false when the next byte is not a space,
    // which callers use to require a separator.
    bool takeSpace()
    {
        if (peek() != ' ')
            return false;
        while (peek() == ' ')
            ++m_p;
        return true;
    }

    // An atom up to a space, a parenthesis, a quote or a ']' outside brackets; a bracketed
    // section inside it ("BODY[HEADER.FIELDS (FROM)]") is taken whole.
    QByteArray atom()
    {
        const qsizetype from = m_p;
        int brackets = 0;
        while (!atEnd()) {
            const char c = m_b[m_p];
            if (c == '\r' || c == '\n')
                break;
            // Inside brackets, spaces, parentheses and quotes belong to the atom. In
            // BODY[HEADER.FIELDS (FROM)] the bracket count is 1 from the '[' to the ']', so the
            // whole section becomes one atom.
            if (brackets == 0 && (c == ' ' || c == '(' || c == ')' || c == '"' || c == ']'))
                break;
            if (c == '[')
                ++brackets;
            else if (c == ']')
                --brackets;
            ++m_p;
        }
        // An unclosed '[' marks the parse bad, though the bytes read so far are still returned.
        if (brackets != 0)
            m_bad = true;
        return m_b.sliced(from, m_p - from).toByteArray();
    }

    // The rest of the line as text.
    QByteArray rest()
    {
        const QByteArray text = m_b.sliced(m_p).toByteArray();
        m_p = m_b.size();
        return text;
    }

    bool item(Item &out, int depth)
    {
        // m_items counts every value of the whole response, nested or not, and is never reset, so
        // the bound holds per response. depth starts at 0 for each top-level item.
        if (++m_items > kMaxItems || depth > kMaxDepth)
            return fail();
        const char c = peek();
        if (c == '(') {
            ++m_p;
            out.kind = Item::Kind::List;
            for (;;) {
                takeSpace();
                if (peek() == ')') {
                    ++m_p;
                    return true;
                }
                if (atEnd())
                    return fail();
                Item member;
                if (!item(member, depth + 1))
                    return false;
                out.items.append(std::move(member));
            }
        }
        if (c == '"')
            return quoted(out);
        // Both {n} and ~{n} start a literal. A '~' counts only when a '{' follows it; otherwise it
        // begins an atom.
        if (c == '{' || (c == '~' && m_p + 1 < m_b.size() && m_b[m_p + 1] == '{'))
            return literal(out);
        if (c == ')' || c == ']' || c == '\r' || c == '\n' || atEnd())
            return fail();
        out.text = atom();
        // NIL is matched in any case, so nil and Nil also give a Nil item.
        out.kind = sameWord(out.text, "NIL") ? Item::Kind::Nil : Item::Kind::Atom;
        return !m_bad;
    }

    // Items separated by spaces until the end, or until ']' inside a response code.
    bool items(QList<Item> &out, bool inCode)
    {
        for (;;) {
            takeSpace();
            // In a response code the closing ']' ends the items and is left for the caller to
            // check.
            if (atEnd() || (inCode && peek() == ']'))
                return true;
            Item one;
            if (!item(one, 0))
                return false;
            out.append(std::move(one));
        }
    }

    qsizetype position() const { return m_p; }
    void seek(qsizetype p) { m_p = p; }
    qsizetype find(char c) const { return m_b.indexOf(c, m_p); }

private:
    bool fail()
    {
        m_bad = true;
        return false;
    }

    bool quoted(Item &out)
    {
        ++m_p;
        out.kind = Item::Kind::String;
        while (!atEnd()) {
            char c = m_b[m_p++];
            if (c == '"')
                return true;
            if (c == '\r' || c == '\n')
                return fail();
            // A backslash takes the next byte as it is, so a backslash before a quote adds the
            // quote. A CR or LF before the closing quote, or no closing quote at all, fails.
            if (c == '\\') {
                if (atEnd())
                    return fail();
                c = m_b[m_p++];
            }
            out.text.append(c);
        }
        return fail();
    }

    bool literal(Item &out)
    {
        if (peek() == '~')
            ++m_p;
        ++m_p; // '{'
        qsizetype size = 0;
        const qsizetype digits = m_p;
        // The size is checked after each digit, so a long run of digits stops at the first one
        // that passes kMaxLiteral and cannot overflow.
        while (peek() >= '0' && peek() <= '9') {
            size = size * 10 + (m_b[m_p++] - '0');
            if (size > ResponseReader::kMaxLiteral)
                return fail();
        }
        if (m_p == digits)
            return fail();
        // The '+' of a non-synchronising literal is skipped. The CR before the LF is optional, but
        // the LF is required.
        if (peek() == '+')
            ++m_p;
        if (peek() != '}')
            return fail();
        ++m_p;
        if (peek() == '\r')
            ++m_p;
        if (peek() != '\n')
            return fail();
        ++m_p;
        // The framing gave exactly these bytes; a size beyond what is here is a lie.
        if (size > m_b.size() - m_p)
            return fail();
        out.kind = Item::Kind::String;
        out.text = m_b.sliced(m_p, size).toByteArray();
        m_p += size;
        return true;
    }

    QByteArrayView m_b;
    qsizetype m_p = 0;
    int m_items = 0;
    bool m_bad = false;
};

// Reads what follows the status word: an optional [CODE args] and then the text. For OK
// [UIDVALIDITY 3857529045] ready it gives code UIDVALIDITY, one atom argument and the text ready.
void parseStatusTail(Parser &p, Response &r)
{
    if (!p.takeSpace())
        return; // a status with no text at all is accepted
    if (p.peek() == '[') {
        p.seek(p.position() + 1);
        r.code = p.atom().toUpper();
        if (r.code.isEmpty())
            r.malformed = true;
        const qsizetype argsFrom = p.position();
        // When the arguments do not parse or do not end at ']', they are dropped and parsing
        // resumes at the first ']' after the code's name, so the code is kept. With no ']' at all,
        // the rest of the line becomes the text and the response is malformed.
        if (!p.items(r.codeArgs, true) || p.peek() != ']') {
            // An unknown code's arguments need not follow the grammar: skip to its end.
            r.codeArgs.clear();
            p.seek(argsFrom);
            const qsizetype close = p.find(']');
            if (close < 0) {
                r.malformed = true;
                r.text = p.rest();
                return;
            }
            p.seek(close);
        }
        // Steps over the ']' and the spaces after it.
        p.seek(p.position() + 1);
        p.takeSpace();
    }
    r.text = p.rest();
}

bool isStatusWord(const QByteArray &w)
{
    return w == "OK" || w == "NO" || w == "BAD" || w == "PREAUTH" || w == "BYE";
}

} // namespace

bool Item::isAtom(const char *word) const
{
    return kind == Kind::Atom && sameWord(text, word);
}

std::optional<quint32> Item::number() const
{
    // Allowing at most ten digits keeps the quint64 sum below 10^10, so it cannot overflow. The
    // 32-bit bound is checked afterwards: 4294967295 passes and 4294967296 gives nullopt.
    if (kind != Kind::Atom || text.isEmpty() || text.size() > 10)
        return std::nullopt;
    quint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + quint64(c - '0');
    }
    if (value > 0xFFFFFFFFu)
        return std::nullopt;
    return quint32(value);
}

Response parseResponse(QByteArrayView bytes)
{
    Response r;
    Parser p(bytes);
    // A continuation keeps only its text, after the '+' and any spaces.
    if (p.peek() == '+') {
        r.kind = Response::Kind::Continuation;
        p.seek(1);
        p.takeSpace();
        r.text = p.rest();
        return r;
    }
    const QByteArray first = p.atom();
    // The first word is the tag or '*', and a space must follow it. An empty first word or a
    // missing space makes the response malformed.
    if (first.isEmpty() || !p.takeSpace()) {
        r.malformed = true;
        return r;
    }
    if (first == "*") {
        r.kind = Response::Kind::Untagged;
    } else {
        r.kind = Response::Kind::Tagged;
        r.tag = first;
    }
    QByteArray word = p.atom().toUpper();
    if (isStatusWord(word)) {
        r.status = word;
        parseStatusTail(p, r);
        return r;
    }
    // A tagged line must carry a status word, and untagged data needs a name.
    if (r.kind == Response::Kind::Tagged || word.isEmpty()) {
        r.malformed = true;
        return r;
    }
    Item numberItem;
    numberItem.text = word;
    // A leading number is the message number of data such as * 3 EXISTS, and the name follows it.
    // In * SEARCH 2 5 there is no number, so SEARCH is the name and 2 5 is the data.
    if (const auto n = numberItem.number()) {
        r.number = n;
        if (!p.takeSpace()) {
            r.malformed = true;
            return r;
        }
        word = p.atom().toUpper();
        if (word.isEmpty()) {
            r.malformed = true;
            return r;
        }
    }
    r.name = word;
    // Items that break the grammar, or an atom marked bad, make the response malformed while
    // keeping the fields already read.
    if (!p.items(r.data, false) || p.bad())
        r.malformed = true;
    return r;
}

} // namespace imap
