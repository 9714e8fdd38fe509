#pragma once
// What an IMAP session may touch: the bytes it sends, the connection's close and TLS start,
// the account as it was when the connection began, and the sink its rows go to. Nothing else.

#include "imap/mailbox_rows.h"
#include "imap/response.h"
#include "settings/account.h"
#include "settings/account_identity.h"

#include <QByteArray>
#include <QString>

namespace imap {

// The account as taken when the connection began: an edit in the options window while the
// session runs changes nothing of what it does.
struct AccountSnapshot {
    settings::AccountIdentity identity;
    QString folder;   // "INBOX" when the store holds none
    QString user;
    QString password;
    qint16 tlsMode = 0; // 0 plain, 1 TLS from the start, 2 STARTTLS
    QString tlsPin;
    qint16 authMechanism = 0;     // "Authmech": auth::Mechanism's store value
    QString tokenCommand;         // "Tokencmd": the login may take an OAuth2 token it prints
    bool keyringPassword = false; // "Pwkeyring" 1: the password is read from the keyring at login

    static AccountSnapshot of(const settings::Account &account);
    MailboxKey keyWith(quint32 uidValidity) const { return MailboxKey{identity, folder, uidValidity}; }
};

class SessionPort {
public:
    virtual ~SessionPort() = default;
    virtual void send(const QByteArray &bytes) = 0;
    // Starts TLS on the connection; the session hears the result through secured().
    virtual void startTls() = 0;
    virtual void close() = 0;
    virtual const AccountSnapshot &account() const = 0;
    virtual RowSink &rows() = 0;
    // The login waits for the user (a keyring prompt) or a token command: the server's silence
    // meanwhile is no fault, the secret's own time limit bounds the wait.
    virtual void holdSilence(bool held) { (void)held; }
    // The conversation log's line for the command just sent, as the user may read it (every
    // secret masked, see auth/log_mask.h); nothing is shown of bytes sent without one.
    virtual void logSent(const QString &shown) { (void)shown; }
};

// What a conversation on a connection hears; the link between socket and session calls it.
class Conversation {
public:
    virtual ~Conversation() = default;
    virtual void start() = 0;
    virtual void received(const Response &response) = 0;
    virtual void secured(bool ok) = 0;
    // The connection is gone: closed by the peer or a failed send or receive.
    virtual void closed() = 0;
    // The silence bound of the link ran out.
    virtual void timedOut() = 0;
    // No connection came about (name lookup, connect).
    virtual void connectFailed() = 0;
    // The server's bytes broke the framing or passed a bound.
    virtual void protocolFault() = 0;
    // Committed or abandoned: nothing more is sent.
    virtual bool finished() const = 0;
};

} // namespace imap
