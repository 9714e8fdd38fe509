#pragma once
// The states one connection and its conversation move through. There is one connection at a
// time, so one of each serves the check, retrieve and delete conversations alike.

#include <QtGlobal>

namespace pop3 {

// What the current conversation waits for.
enum class PopState {
    Greeting,     // connected (or connecting); the server's greeting is awaited
    StlsSent,     // "STLS" sent after the greeting (the account asks for STLS)
    Securing,     // the TLS handshake runs (from the start, or after STLS)
    UserSent,     // "USER " and the user name sent
    PassSent,     // "PASS " and the password sent
    StatSent,     // "STAT" sent (check; and the guard of retrieve and delete)
    TopSent,      // a TOP sent; its response is collected in rcvBuf
    RetrSent,     // a RETR sent; its response is collected in rcvBuf
    DeleSent,     // a DELE sent that is not the account's last
    LastDeleSent, // the account's last DELE sent
    QuitSent,     // "QUIT" sent, by the conversation, by subDisConn or by the time-up
};

// What the notification box of the current connection expects next (its Tag).
enum class SockTag : qint16 {
    SockIdle = 0,
    SockConnecting = 1,
    SockReceiving = 3,
    SockSending = 4,
    SockSecuring = 5, // a TLS handshake runs; its Secured notification is awaited
};

// The kind of the current conversation (logon's mode).
enum class SockMode : qint16 {
    Check = 0,
    Retrieve = 1,
    Delete = 2,
};

} // namespace pop3
