#include "pop3/mime_message.h"

#include "decode/mime_params.h"

namespace pop3 {
namespace {

// Real mail nests a few levels (mixed > related > alternative); more is an attack.
constexpr int kMaxDepth = 12;
constexpr size_t kMaxParts = 500;
constexpr size_t kMaxFields = 1000;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView rightTrimmed(QByteArrayView v)
{
    while (!v.isEmpty() && (isBlank(v.back()) || v.back() == '\r'))
        v.chop(1);
    return v;
}

// The end of the message inside a response: the POP3 terminating line is no part of it.
qsizetype messageEnd(QByteArrayView r)
{
    if (r.endsWith("\r\n.\r\n"))
        return r.size() - 3;
    return r.size();
}

// The position of the next delimiter line "--boundary" at or after `from` and before
// `to`, or -1; `closing` tells whether it is the closing one ("--boundary--").
qsizetype findDelimiter(QByteArrayView r, QByteArrayView dashBoundary, qsizetype from, qsizetype to, bool &closing)
{
    const QByteArrayView range = r.first(to);
    qsizetype at = range.indexOf(dashBoundary, from);
    while (at >= 0) {
        const bool lineStart = at == 0 || r[at - 1] == '\n';
        qsizetype after = at + dashBoundary.size();
        closing = range.sliced(after).startsWith("--");
        if (closing)
            after += 2;
        // Only blanks may follow on the line: a longer boundary of a nested part that
        // starts with this one is not this delimiter.
        qsizetype i = after;
        while (i < to && (isBlank(r[i]) || r[i] == '\r'))
            ++i;
        if (lineStart && (i >= to || r[i] == '\n'))
            return at;
        at = range.indexOf(dashBoundary, at + 1);
    }
    return -1;
}

qsizetype lineEndAfter(QByteArrayView r, qsizetype at, qsizetype to)
{
    const qsizetype nl = r.first(to).indexOf('\n', at);
    return nl < 0 ? to : nl + 1;
}

// The line break before position `at` (where a delimiter line starts), or `at` itself.
qsizetype lineBreakBefore(QByteArrayView r, qsizetype at, qsizetype floor)
{
    if (at > floor && r[at - 1] == '\n') {
        --at;
        if (at > floor && r[at - 1] == '\r')
            --at;
    }
    return at;
}

class Walker {
public:
    Walker(QByteArrayView r, MimeMessage &m) : r(r), m(m) {}

    void walk(const HeaderBlock &headers, qsizetype headerBegin, qsizetype begin, qsizetype end, int depth,
              qsizetype delimiterStart, bool first)
    {
        if (m.parts.size() >= kMaxParts)
            return;
        const decode::MimeParams contentType(headers.value("content-type").value_or(QByteArray()));
        QByteArray type = contentType.value();
        if (type.isEmpty())
            type = "text/plain";
        const QByteArray boundary = contentType.raw("boundary").value_or(QByteArray());
        if (type.startsWith("multipart/") && !boundary.isEmpty() && depth < kMaxDepth) {
            if (depth == 0)
                m.multipart = true;
            splitParts("--" + boundary, begin, end, depth);
            return;
        }
        MimePart p;
        p.type = std::move(type);
        p.charset = contentType.raw("charset").value_or(QByteArray()).trimmed();
        p.transferEncoding = headers.value("content-transfer-encoding").value_or(QByteArray()).trimmed().toLower();
        const decode::MimeParams disposition(headers.value("content-disposition").value_or(QByteArray()));
        // filename belongs to Content-Disposition and name to Content-Type, but mailers
        // write either in either.
        for (const auto &[params, key] : {std::pair{&disposition, "filename"}, std::pair{&disposition, "name"},
                                          std::pair{&contentType, "name"}, std::pair{&contentType, "filename"}}) {
            p.name = params->text(key);
            if (!p.name.isEmpty())
                break;
        }
        p.attachmentDisposition = disposition.value() == "attachment";
        p.delimiterStart = delimiterStart;
        p.headerBegin = headerBegin;
        p.contentBegin = begin;
        p.contentEnd = end;
        p.firstOfMessage = first;
        m.parts.push_back(std::move(p));
    }

private:
    void splitParts(const QByteArray &dashBoundary, qsizetype begin, qsizetype end, int depth)
    {
        bool closing = false;
        qsizetype at = findDelimiter(r, dashBoundary, begin, end, closing);
        bool firstPart = true;
        while (at >= 0 && !closing && m.parts.size() < kMaxParts) {
            const qsizetype delimiterStart = lineBreakBefore(r, at, begin);
            const qsizetype partBegin = lineEndAfter(r, at, end);
            bool nextClosing = false;
            const qsizetype next = findDelimiter(r, dashBoundary, partBegin, end, nextClosing);
            const qsizetype partEnd = next < 0 ? end : lineBreakBefore(r, next, partBegin);
            qsizetype contentBegin = partEnd;
            const HeaderBlock headers(r.first(partEnd), partBegin, &contentBegin);
            walk(headers, partBegin, contentBegin, partEnd, depth + 1, delimiterStart, depth == 0 && firstPart);
            firstPart = false;
            at = next;
            closing = nextClosing;
        }
    }

    QByteArrayView r;
    MimeMessage &m;
};

} // namespace

HeaderBlock::HeaderBlock(QByteArrayView text, qsizetype from, qsizetype *end)
{
    qsizetype pos = from;
    const qsizetype n = text.size();
    while (pos < n) {
        const qsizetype nl = text.indexOf('\n', pos);
        const qsizetype lineEnd = nl < 0 ? n : nl;
        const QByteArrayView raw = text.sliced(pos, lineEnd - pos);
        pos = nl < 0 ? n : nl + 1;
        if (raw.isEmpty() || raw == "\r")
            break; // the empty line that ends the block
        const QByteArrayView line = rightTrimmed(raw);
        if (isBlank(raw.front())) {
            // A continuation line: the line break goes, the folding blank stays (a TAB as
            // a space, since TABs are later removed from the shown text).
            if (m_fields.empty())
                continue;
            QByteArray &value = m_fields.back().value;
            qsizetype i = 0;
            while (i < line.size() && isBlank(line[i])) {
                // Blanks before the first character of the value are those after the colon,
                // no part of the value (a field whose value starts on the next line).
                if (!value.isEmpty())
                    value += ' ';
                ++i;
            }
            value += line.sliced(i);
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || m_fields.size() >= kMaxFields)
            continue; // not a field, or more fields than any mail has
        Field f;
        f.name = rightTrimmed(line.first(colon));
        qsizetype v = colon + 1;
        while (v < line.size() && isBlank(line[v]))
            ++v;
        f.value = line.sliced(v).toByteArray();
        m_fields.push_back(std::move(f));
    }
    if (end)
        *end = pos;
}

std::optional<QByteArray> HeaderBlock::value(QByteArrayView name) const
{
    for (const Field &f : m_fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return f.value;
    return std::nullopt;
}

qsizetype messageStart(QByteArrayView response)
{
    // A line end left over from the previous response may come first.
    qsizetype at = 0;
    while (at < response.size() && (response[at] == '\r' || response[at] == '\n'))
        ++at;
    if (!response.sliced(at).startsWith("+OK"))
        return 0;
    const qsizetype nl = response.indexOf('\n', at);
    return nl < 0 ? response.size() : nl + 1;
}

const MimePart *MimeMessage::textPart() const
{
    for (const char *wanted : {"text/plain", "text/html"})
        for (const MimePart &p : parts)
            if (p.type == wanted && p.name.isEmpty() && !p.attachmentDisposition)
                return &p;
    return nullptr;
}

MimeMessage parseMimeMessage(QByteArrayView response)
{
    MimeMessage m;
    const qsizetype start = messageStart(response);
    const qsizetype end = messageEnd(response);
    const HeaderBlock headers(response.first(std::max(end, start)), start, &m.bodyStart);
    Walker(response, m).walk(headers, start, std::min(m.bodyStart, end), end, 0, -1, false);
    return m;
}

} // namespace pop3
