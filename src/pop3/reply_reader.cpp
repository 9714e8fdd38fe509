#include "pop3/reply_reader.h"

#include <cstring>

namespace pop3 {
namespace {

// "+OK" or "-ERR" within the first four characters of the line, any case, as a status has
// always been recognised; 1 positive, -1 negative, 0 neither.
int statusOf(QByteArrayView line)
{
    const QByteArray head = line.first(qMin<qsizetype>(4, line.size())).toByteArray().toUpper();
    if (head.contains("+OK"))
        return 1;
    if (head.contains("-ERR"))
        return -1;
    return 0;
}

// "+OK 1234 octets": the size a RETR announces, so the body is allocated once.
qsizetype announcedOctets(const QByteArray &statusLine)
{
    const QList<QByteArray> words = statusLine.trimmed().split(' ');
    if (words.size() < 3 || words[2].toLower() != "octets")
        return 0;
    bool ok = false;
    const qlonglong n = words[1].toLongLong(&ok);
    return ok && n > 0 && n <= ReplyReader::kMaxReply ? qsizetype(n) : 0;
}

// "+ <base64>" or a bare "+": a challenge, only where the command sent may get one. "+OK" is
// no challenge, so nothing a server says there can pass for the end of the exchange.
bool isChallenge(QByteArrayView line)
{
    return line.size() >= 2 && line[0] == '+' && (line[1] == ' ' || line[1] == '\r' || line[1] == '\n');
}

} // namespace

void ReplyReader::reset()
{
    m_state = State::AwaitStatus;
    m_fault = Fault::None;
    m_expected.clear();
    m_done.clear();
    m_current = Reply();
    m_buf = QByteArray();
    m_pos = 0;
    m_scanned = 0;
    m_lineStart = true;
}

void ReplyReader::feed(QByteArrayView bytes)
{
    if (m_state == State::Failed || bytes.isEmpty())
        return;
    m_buf.append(bytes);
    for (;;) {
        if (m_state == State::AwaitStatus && m_expected.isEmpty()) {
            if (pendingBytes() > 0)
                fail(Fault::Unasked);
            break;
        }
        // A line still open was searched already up to m_scanned: look only at what is new.
        const qsizetype from = qMax(m_pos, m_scanned);
        const char *start = m_buf.constData() + from;
        const void *nl = std::memchr(start, '\n', size_t(m_buf.size() - from));
        if (!nl) {
            m_scanned = m_buf.size();
            // A line still open: the reply so far must stay within the bound.
            if (m_current.text.size() + pendingBytes() > kMaxReply)
                fail(Fault::TooLarge);
            break;
        }
        const qsizetype lineEnd = from + (static_cast<const char *>(nl) - start) + 1;
        if (m_state == State::AwaitStatus) {
            if (!takeStatusLine(lineEnd))
                break;
        } else {
            takeBodyLine(lineEnd);
            if (m_state == State::Failed)
                break;
        }
    }
    if (m_state != State::Failed)
        compact();
}

bool ReplyReader::takeStatusLine(qsizetype lineEnd)
{
    const QByteArrayView line(m_buf.constData() + m_pos, lineEnd - m_pos);
    if (line.size() > kMaxReply) {
        fail(Fault::TooLarge);
        return false;
    }
    const Shape shape = m_expected.head();
    if (shape == Shape::Challenge && isChallenge(line)) {
        m_current = Reply();
        m_current.challenge = true;
        m_current.statusLine = line.toByteArray();
        m_current.text = m_current.statusLine;
        m_pos = lineEnd;
        finish();
        return true;
    }
    const int status = statusOf(line);
    if (status == 0) {
        fail(Fault::NotAStatus);
        return false;
    }
    m_current = Reply();
    m_current.ok = status > 0;
    m_current.statusLine = line.toByteArray();
    m_current.text = m_current.statusLine;
    m_pos = lineEnd;
    if (!m_current.ok || shape != Shape::MultiLine) {
        finish();
        return true;
    }
    m_current.multiLine = true;
    m_current.text.reserve(m_current.statusLine.size() + announcedOctets(m_current.statusLine));
    m_lineStart = m_current.statusLine.endsWith("\r\n");
    m_state = State::InBody;
    return true;
}

void ReplyReader::takeBodyLine(qsizetype lineEnd)
{
    const char *line = m_buf.constData() + m_pos;
    const qsizetype length = lineEnd - m_pos;
    m_pos = lineEnd;
    if (m_lineStart && length == 3 && line[0] == '.' && line[1] == '\r') {
        finish();
        return;
    }
    m_lineStart = length >= 2 && line[length - 2] == '\r';
    // A line the server began with a dot had the dot doubled: take one away.
    const qsizetype skip = line[0] == '.' ? 1 : 0;
    if (m_current.text.size() + length - skip > kMaxReply) {
        fail(Fault::TooLarge);
        return;
    }
    m_current.text.append(line + skip, length - skip);
}

void ReplyReader::finish()
{
    m_expected.dequeue();
    m_done.enqueue(std::move(m_current));
    m_current = Reply();
    m_state = State::AwaitStatus;
}

void ReplyReader::fail(Fault fault)
{
    // Replies framed in the same receive are dropped too: once the stream is out of step, none
    // of it can be matched to a command with confidence.
    m_state = State::Failed;
    m_fault = fault;
    m_done.clear();
    m_current = Reply();
    m_buf = QByteArray();
    m_pos = 0;
    m_scanned = 0;
}

void ReplyReader::compact()
{
    if (m_pos == m_buf.size()) {
        m_buf.resize(0); // keeps the capacity for the next receive
        m_pos = 0;
        m_scanned = 0;
    } else if (m_pos > 65536 && m_pos * 2 > m_buf.size()) {
        m_buf.remove(0, m_pos);
        m_scanned = qMax<qsizetype>(0, m_scanned - m_pos);
        m_pos = 0;
    }
}

} // namespace pop3
