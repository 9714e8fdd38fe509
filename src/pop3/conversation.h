#pragma once
// One kind of POP3 conversation: what it does with each reply of the server, and how it ends
// on an error.

#include <QString>

namespace pop3 {

class Conversation {
public:
    virtual ~Conversation() = default;
    // The reply handling, with the chunk C of this notification (possibly empty).
    virtual void reply(const QString &c) = 0;
    // The error end: a server "-ERR", a read failure, a failed connect or TLS handshake.
    virtual void errorEnd(const QString &text) = 0;
    // Steps of the logon (PopLogin) that some conversations take note of: the greeting's
    // "+OK", and the "+OK" to USER.
    virtual void greeted() {}
    virtual void userAccepted() {}
};

} // namespace pop3
