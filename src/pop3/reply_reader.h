#pragma once
// Frames the bytes of one POP3 connection into whole replies, whatever the receives cut.
// Each command sent announces the shape of its reply (one line, or a multi-line reply when
// positive); replies are matched to those announcements in order, so pipelined commands
// work the same as one at a time. A status is recognised only as the first line of a reply;
// a multi-line reply ends only at CR LF "." CR LF and comes out dot-unstuffed, so nothing a
// message says can pass for the server's status.

#include <QByteArray>
#include <QByteArrayView>
#include <QQueue>

namespace pop3 {

struct Reply {
    bool ok = false;       // "+OK" (else "-ERR")
    QByteArray statusLine; // the first line with its line end, as received
    // The whole reply in one piece: the status line, then (multi-line) the lines after it,
    // unstuffed, the terminator dropped. One piece, so a large one is converted without a copy.
    QByteArray text;
    bool multiLine = false;
    // A "+ " challenge of a SASL exchange (ok is false): the status line holds it.
    bool challenge = false;

    // The lines after the status line.
    QByteArray body() const { return text.sliced(statusLine.size()); }
};

class ReplyReader {
public:
    // The most one reply may hold; beyond it the connection is given up and its bytes freed.
    static constexpr qsizetype kMaxReply = qsizetype(64) * 1024 * 1024;

    // Challenge: one line that is a status or, inside a SASL exchange, a "+ " challenge.
    enum class Shape { Line, MultiLine, Challenge };
    enum class State { AwaitStatus, InBody, Failed };
    enum class Fault {
        None,
        NotAStatus, // the first line of a reply is neither "+OK" nor "-ERR"
        Unasked,    // bytes where no reply was asked for
        TooLarge,   // one reply beyond kMaxReply
    };

    // A command was sent whose reply has this shape (the greeting is one line).
    void expect(Shape shape) { m_expected.enqueue(shape); }
    // Takes the bytes of one receive; complete replies queue up for takeReply().
    void feed(QByteArrayView bytes);
    bool hasReply() const { return !m_done.isEmpty(); }
    Reply takeReply() { return m_done.dequeue(); }

    State state() const { return m_state; }
    Fault fault() const { return m_fault; }
    // Replies announced and not yet complete.
    qsizetype outstanding() const { return m_expected.size(); }
    // Bytes received that no complete reply has taken yet.
    qsizetype pendingBytes() const { return m_buf.size() - m_pos; }
    // Everything forgotten: a new connection starts with nothing expected.
    void reset();

private:
    bool takeStatusLine(qsizetype lineEnd);
    void takeBodyLine(qsizetype lineEnd);
    void finish();
    void fail(Fault fault);
    void compact();

    State m_state = State::AwaitStatus;
    Fault m_fault = Fault::None;
    QQueue<Shape> m_expected;
    QQueue<Reply> m_done;
    Reply m_current;
    QByteArray m_buf;      // received bytes; those before m_pos are taken
    qsizetype m_pos = 0;
    qsizetype m_scanned = 0; // bytes before this hold no line end
    bool m_lineStart = true; // the last body line ended with CR LF (a terminator may follow)
};

} // namespace pop3
