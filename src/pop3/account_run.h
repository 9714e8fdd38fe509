#pragma once
// A session of an account the POP3 logon does not serve (an IMAP folder). The engine starts
// it in place of logon; it works on the engine's port like a POP3 session (the table, the
// journals, the account as loaded) and reports its end once through SessionPort::sessionEnded,
// from the event loop.

#include "pop3/sock_tag.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace pop3 {

class SessionPort;

class AccountRun {
public:
    virtual ~AccountRun() = default;
    virtual void start() = 0;
    virtual bool running() const = 0;
    // Ends it now as not gone through (sessionEnded with the NoConnection failure, at once):
    // nothing it had not finished stands.
    virtual void cutShort() = 0;
    // Bytes received so far: the time-up's measure of progress.
    virtual qint64 bytesReceived() const = 0;
    // The login waits for a keyring prompt or a token command, within its own limit: no
    // progress is due from the server meanwhile.
    virtual bool waitingForSecret() const { return false; }
};

// Makes the run of `mode` for the account the port holds now; null for an account no run serves.
using AccountRunFactory = std::function<std::unique_ptr<AccountRun>(SockMode mode, SessionPort &port)>;

} // namespace pop3
