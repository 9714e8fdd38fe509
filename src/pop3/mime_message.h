#pragma once
// The structure of a message as a server sent it (a TOP or RETR response, or a bare
// message): its header fields and, for a RETR, its parts. Positions are byte offsets into
// the response, so the caller can cut the response where a part begins.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace pop3 {

// One header block: the fields in order, each value unfolded (the line breaks removed, the
// folding blank kept as a space). A value never starts with the blanks after its colon, on
// the field's line or on the continuation line where the value begins.
class HeaderBlock {
public:
    HeaderBlock() = default;
    // Reads the fields of `text` from `from` up to its first empty line (or its end);
    // `end` receives the position after that empty line (the start of the body).
    HeaderBlock(QByteArrayView text, qsizetype from, qsizetype *end = nullptr);

    // The value of the first field named `name` (any letter case), or nullopt.
    std::optional<QByteArray> value(QByteArrayView name) const;

private:
    struct Field {
        QByteArrayView name;
        QByteArray value;
    };
    std::vector<Field> m_fields;
};

// Where a response's message starts: after the "+OK" status line when there is one.
qsizetype messageStart(QByteArrayView response);

// One leaf part of a message (a single-part message is one leaf of its own).
struct MimePart {
    QByteArray type;              // "text/plain" when the part names none; lower case
    QByteArray charset;           // as written, may be empty
    QByteArray transferEncoding;  // lower case, may be empty
    QString name;                 // filename or name, decoded; empty when unnamed
    bool attachmentDisposition = false;
    qsizetype delimiterStart = -1; // the line break before the part's delimiter line; -1 for the message itself
    qsizetype headerBegin = 0;     // the part's first header line
    qsizetype contentBegin = 0;
    qsizetype contentEnd = 0;      // the line break before the next delimiter belongs to it not
    bool firstOfMessage = false;   // the first part of the message's own multipart body
};

struct MimeMessage {
    std::vector<MimePart> parts;
    bool multipart = false;
    qsizetype bodyStart = 0; // after the message's header block

    // The part to show: the first unnamed text/plain part, else the first unnamed
    // text/html part; nullptr when there is none.
    const MimePart *textPart() const;
};

// Walks `response` (a RETR response or a bare message). Nesting and the number of parts are
// bounded, so no message can exhaust the stack or memory.
MimeMessage parseMimeMessage(QByteArrayView response);

} // namespace pop3
