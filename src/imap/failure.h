#pragma once
// Why a session or an IDLE connection ended before its work was done, and what the user reads.

#include <QString>

namespace imap {

enum class Failure {
    None,
    Connect,          // no connection (the link's socket error)
    Tls,              // the TLS handshake failed or STARTTLS was refused
    Greeting,         // the server refused us at the greeting (BYE) or greeted in no known way
    PlainLogin,       // the server refuses LOGIN over this connection (LOGINDISABLED, PREAUTH without TLS)
    Unsendable,       // the user name or password holds a line end
    LoginRefused,     // LOGIN or AUTHENTICATE answered NO
    NoSafeLogin,      // no login the account allows fits what the server offers (the reason as server text)
    NoSecret,         // the keyring's password or the token command's token could not be had
    FolderRefused,    // EXAMINE/SELECT answered NO or BAD
    CommandRefused,   // a later command answered NO or BAD
    ValidityChanged,  // the folder's UIDVALIDITY is not the rows' any more: no UID of theirs is trusted
    TooManyMessages,  // the folder lists more than a session takes
    ServerBye,        // BYE in the middle
    ProtocolFault,    // a response out of the grammar, a tag never sent, a bound passed
    Closed,           // the connection ended before the session did
    TimeUp,           // silence beyond the time-up
    NoIdle,           // (IDLE connection) the server does not offer IDLE
};

// The text the user sees, in the program's voice; serverText is the server's own words.
QString failureText(Failure failure, const QString &serverText = QString());

} // namespace imap
