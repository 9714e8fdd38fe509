#pragma once
// Frames the bytes of one IMAP connection into whole responses, whatever the receives cut:
// a response is a line, and a line that ends in a literal announcement {n} or {n+} goes on
// after n bytes. Nothing is allocated for a literal ahead of its bytes: the buffer only ever
// holds what was received, so a size that lies makes the reader wait (or give up at its
// bound), never reserve or read past the reply. A literal, a line or a response beyond its
// bound fails the connection and frees its bytes.
//
//   InLine --line end, no literal--> (response complete) InLine
//   InLine --line end after {n}--> InLiteral --n bytes--> InLine
//   any --beyond a bound--> Failed

#include "imap/response.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QQueue>

namespace imap {

class ResponseReader {
public:
    static constexpr qsizetype kMaxLiteral = qsizetype(32) * 1024 * 1024;
    static constexpr qsizetype kMaxLine = qsizetype(4) * 1024 * 1024; // text outside literals
    static constexpr qsizetype kMaxResponse = qsizetype(64) * 1024 * 1024;

    enum class State { InLine, InLiteral, Failed };
    enum class Fault { None, LiteralTooLarge, LineTooLong, ResponseTooLarge };

    // Takes the bytes of one receive; complete responses queue up for takeResponse().
    void feed(QByteArrayView bytes);
    bool hasResponse() const { return !m_done.isEmpty(); }
    Response takeResponse() { return m_done.dequeue(); }

    State state() const { return m_state; }
    Fault fault() const { return m_fault; }
    // Bytes received that no complete response has taken yet.
    qsizetype pendingBytes() const { return m_buf.size() - m_start; }
    void reset();

private:
    void scan();
    void fail(Fault fault);

    State m_state = State::InLine;
    Fault m_fault = Fault::None;
    QQueue<Response> m_done;
    QByteArray m_buf;
    qsizetype m_start = 0;     // where the response being framed begins
    qsizetype m_scanned = 0;   // bytes before this are framed already
    qsizetype m_pendingLineStart = 0; // where the line being scanned began
    qsizetype m_lineBytes = 0; // bytes of the response outside literals, in finished lines
    qsizetype m_literalLeft = 0;
};

// Parses one framed response (its lines with their CR LF and literals inline). Never fails:
// what breaks the grammar is marked malformed.
Response parseResponse(QByteArrayView bytes);

// The position after a literal announcement "{n}" or "{n+}" that ends the line at lineEnd
// (the index of its LF), with the size; -1 when the line does not end in one. A size beyond
// `limit` gives the size limit + 1.
qsizetype literalAnnouncement(QByteArrayView bytes, qsizetype lineStart, qsizetype lineEnd, qsizetype limit,
                              qsizetype *size);

} // namespace imap
