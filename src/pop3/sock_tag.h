#pragma once
// What the notification box of the connection expects next, and which run the connection
// serves. The session's own states are in mailbox_session.h.

#include <QtGlobal>

namespace pop3 {

// What the notification box of the current connection expects next (its Tag).
enum class SockTag : qint16 {
    SockIdle = 0,
    SockConnecting = 1,
    SockReceiving = 3,
    SockSending = 4,
    SockSecuring = 5, // a TLS handshake runs; its Secured notification is awaited
};

// The kind of the current run (logon's mode).
enum class SockMode : qint16 {
    Check = 0,
    Retrieve = 1,
    Delete = 2,
};

} // namespace pop3
