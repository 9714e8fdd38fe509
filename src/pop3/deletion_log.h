#pragma once
// Where a delete run records what it removes. Nothing reaches the junk log that the server did
// not confirm: a session's entries are first written to a pending journal (synced) before its
// first DELE, and move into the log only after QUIT's "+OK" and the server's close. Entries
// left pending by a lost connection or a crash are settled at the account's next check.

#include "settings/account_identity.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace pop3 {

struct DeletedMessage {
    QString fromText;
    QString subjectText;
    QByteArray uid; // the UIDL id; empty when the session had no UIDL
};

class DeletionLog {
public:
    virtual ~DeletionLog() = default;
    // Before the first DELE of a session: the entries of mailbox `id` (shown as `accountName`)
    // go to the pending journal and are made durable. False when that failed: then no DELE may
    // be sent, and nothing of them stays written.
    virtual bool record(const settings::AccountIdentity &id, const QString &accountName,
                        const QList<DeletedMessage> &messages) = 0;
    // After QUIT's "+OK" and the server's close: of the recorded entries those with deleted[i]
    // move into the log; the others leave the journal. False when the log could not be
    // written (the entries then stay pending and are settled later).
    virtual bool confirm(const settings::AccountIdentity &id, const QList<bool> &deleted) = 0;
    // No DELE was sent after all: the recorded entries leave the journal.
    virtual void withdraw(const settings::AccountIdentity &id) = 0;
    // At a check of mailbox `id`, after its listing: entries still pending from an earlier
    // session are settled. With UIDL (`idsOnServer` set) an entry whose id is gone moves into
    // the log and one still listed is dropped; without UIDL every entry moves into the log
    // marked unconfirmed. Returns how many moved in as confirmed (for the junk counter).
    virtual int settle(const settings::AccountIdentity &id, const std::optional<QSet<QByteArray>> &idsOnServer) = 0;
};

} // namespace pop3
