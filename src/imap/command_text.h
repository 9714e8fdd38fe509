#pragma once
// Arguments as commands carry them: quoted strings, literals where a quoted string cannot
// hold the text, and folder names in modified UTF-7 (RFC 3501 5.1.3).

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace imap {

// A command cut where a synchronizing literal needs the server's "+" before going on: each
// piece but the last ends with a literal's announcement.
using CommandPieces = QList<QByteArray>;

// The argument as a quoted string when it is printable ASCII, else as a literal of its UTF-8
// bytes: non-synchronizing ({n+}) when the server takes LITERAL+, else synchronizing (the
// command is cut after the announcement). Nothing for a text holding NUL, CR or LF: it could
// end the command, so it is never sent.
std::optional<CommandPieces> appendString(CommandPieces pieces, const QString &text, bool literalPlus);

// A folder name as the server's mailbox name: modified UTF-7, quoted.
QByteArray quotedMailbox(const QString &folder);
QByteArray encodeModifiedUtf7(const QString &name);
// The server's mailbox name as text; nothing when it is not valid modified UTF-7.
std::optional<QString> decodeModifiedUtf7(QByteArrayView name);

} // namespace imap
