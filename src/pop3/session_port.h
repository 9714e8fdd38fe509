#pragma once
// All a mailbox session may touch: its connection, the account as it was when the connection
// opened, the table, the journals and the report of its end. The engine is the port; a session
// never reads the store or the engine's state.

#include "pop3/conversation.h"
#include "pop3/engine_host.h"
#include "pop3/secret_fetch.h"
#include "settings/account.h"

#include <QByteArray>
#include <QString>

namespace pop3 {

class DeletionLog;
class MailTable;

// How a session ended, for the engine's counters, captions and boxes.
struct SessionOutcome {
    bool committed = false; // QUIT "+OK" and the server's close: the results stand
    QString error;          // shown through ShowErrMsg when set
    QString mustTell;       // shown whatever "Option3value" says (the junk log failed)
    CheckFailure failure = CheckFailure::NoConnection; // why, when not committed
    qint32 messageCount = 0; // a check: the messages of the mailbox (newMailCount)
    bool changed = false;    // a check: the rows were listed anew
    int gone = 0;            // marked messages skipped: not provably on the server any more
    int deleted = 0;         // deletions the server confirmed
    int settled = 0;         // earlier deletions the journal confirmed at this check
    QString note;            // a word for the caption at the end of the run
};

class SessionPort {
public:
    virtual ~SessionPort() = default;

    // The account as loaded when the connection was opened, and its number.
    virtual const settings::Account &account() const = 0;
    virtual int accountNumber() const = 0;
    virtual MailTable &table() = 0;
    // During the re-check after a deletion nothing counts as new mail.
    virtual bool recheck() const = 0;

    // Queues one command line (without CR LF) whose reply `sent` describes.
    virtual void send(const QByteArray &line, SentCommand sent) = 0;
    // Hands the queued commands to the socket; false while it has not taken all of them.
    virtual bool flush() = 0;
    // Starts TLS on the connection for the account's server; the result comes as secured().
    virtual void startTls() = 0;
    // Fetches the login's password from the keyring or its token from the token command; the
    // answer comes later as a SecretReady event, never from inside this call.
    virtual void fetchSecret(SecretKind kind) = 0;
    // Closes the connection at once, without QUIT.
    virtual void close() = 0;
    // The conversation log, when it is on.
    virtual bool logging() const = 0;
    virtual void log(const QString &text) = 0;

    // The journal of this delete run (null: its deletions are not logged) and the one that
    // settles entries left pending by earlier runs (null: none).
    virtual DeletionLog *runJournal() = 0;
    virtual DeletionLog *settlingJournal() = 0;

    // The session is over (committed or abandoned); called once.
    virtual void sessionEnded(const SessionOutcome &outcome) = 0;
};

} // namespace pop3
