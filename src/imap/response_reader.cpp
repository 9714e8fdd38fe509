/*
 * Frames received bytes incrementally. scan() resumes where the last feed stopped, counts literal
 * bytes without parsing them, and hands each complete response, literals included, to
 * parseResponse. literalAnnouncement decides from the end of each line whether a literal follows
 * it.
 */
#include "imap/response_reader.h"

namespace imap {

// Reads the line backwards from its LF: an optional CR, '}', an optional '+', at least one digit,
// then '{'. For a line ending in {12} followed by CR LF, it sets size to 12 and returns the index
// after the LF.
qsizetype literalAnnouncement(QByteArrayView bytes, qsizetype lineStart, qsizetype lineEnd, qsizetype limit,
                              qsizetype *size)
{
    qsizetype e = lineEnd;
    if (e > lineStart && bytes[e - 1] == '\r')
        --e;
    if (e <= lineStart || bytes[e - 1] != '}')
        return -1;
    --e;
    if (e > lineStart && bytes[e - 1] == '+')
        --e;
    const qsizetype digitsEnd = e;
    while (e > lineStart && bytes[e - 1] >= '0' && bytes[e - 1] <= '9')
        --e;
    if (e == digitsEnd || e <= lineStart || bytes[e - 1] != '{')
        return -1;
    qsizetype value = 0;
    for (qsizetype i = e; i < digitsEnd; ++i) {
        value = value * 10 + (bytes[i] - '0');
        // Clamping keeps a long digit run from overflowing, and the caller sees limit + 1 and
        // fails.
        if (value > limit) {
            value = limit + 1; // no more digits can make it smaller
            break;
        }
    }
    *size = value;
    return lineEnd + 1;
}

void ResponseReader::feed(QByteArrayView bytes)
{
    if (m_state == State::Failed || bytes.isEmpty())
        return;
    m_buf.append(bytes.data(), bytes.size());
    scan();
}

void ResponseReader::scan()
{
    qsizetype lineStart = m_pendingLineStart;
    while (m_state != State::Failed) {
        if (m_state == State::InLiteral) {
            // Literal bytes are only counted. A literal cut by a receive waits here for the rest
            // of its bytes.
            const qsizetype take = std::min(m_literalLeft, m_buf.size() - m_scanned);
            m_scanned += take;
            m_literalLeft -= take;
            if (m_literalLeft > 0)
                break;
            m_state = State::InLine;
            lineStart = m_scanned;
        }
        const qsizetype nl = m_buf.indexOf('\n', m_scanned);
        if (nl < 0) {
            // A line with no LF yet is checked too, so a server that never ends a line cannot grow
            // the buffer past kMaxLine.
            if (m_lineBytes + (m_buf.size() - lineStart) > kMaxLine)
                return fail(Fault::LineTooLong);
            // Only this line's unscanned tail is searched again.
            m_scanned = m_buf.size();
            m_pendingLineStart = lineStart;
            return;
        }
        m_lineBytes += nl + 1 - lineStart;
        if (m_lineBytes > kMaxLine)
            return fail(Fault::LineTooLong);
        qsizetype size = 0;
        const qsizetype after = literalAnnouncement(m_buf, lineStart, nl, kMaxLiteral, &size);
        if (after >= 0) {
            if (size > kMaxLiteral)
                return fail(Fault::LiteralTooLarge);
            // Bounds the whole response before any literal bytes arrive: the bytes from its start
            // through the announcement, plus the announced size.
            if (after - m_start + size > kMaxResponse)
                return fail(Fault::ResponseTooLarge);
            m_scanned = after;
            m_literalLeft = size;
            m_state = State::InLiteral;
            continue;
        }
        m_done.enqueue(parseResponse(QByteArrayView(m_buf).sliced(m_start, nl + 1 - m_start)));
        m_start = m_scanned = lineStart = nl + 1;
        m_lineBytes = 0;
        if (m_start == m_buf.size()) {
            m_buf.clear();
            m_start = m_scanned = lineStart = 0;
        } else if (m_start > 65536 && m_start * 2 > m_buf.size()) {
            m_buf.remove(0, m_start);
            m_scanned -= m_start;
            lineStart -= m_start;
            m_start = 0;
        }
    }
    m_pendingLineStart = lineStart;
}

void ResponseReader::fail(Fault fault)
{
    m_state = State::Failed;
    m_fault = fault;
    // Assigning an empty array releases the received bytes instead of only emptying the buffer.
    m_buf = QByteArray();
    m_start = m_scanned = m_pendingLineStart = 0;
}

void ResponseReader::reset()
{
    *this = ResponseReader();
}

} // namespace imap
