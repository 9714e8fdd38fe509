#pragma once
// The rows of one IMAP account's folder, as the last complete check left them. A row is named
// by (account identity, folder, UIDVALIDITY, UID): when any part of the key changes, every
// earlier row of the account is dropped, because the same UID may now be another message.

#include "imap/uid_set.h"
#include "pop3/mail_table.h"
#include "settings/account_identity.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace imap {

struct MailboxKey {
    settings::AccountIdentity identity;
    QString folder;
    quint32 uidValidity = 0;
    bool operator==(const MailboxKey &) const = default;
};

struct Row {
    Uid uid = 0;
    pop3::MailEntry entry;
};

// What the folder held when a check opened it. While UIDNEXT moved by exactly as many
// messages as EXISTS grew, nothing was expunged since: the next check asks only for the UIDs
// from the old UIDNEXT on instead of listing the whole folder.
struct FolderCounts {
    quint32 exists = 0;
    Uid uidNext = 0;
    bool operator==(const FolderCounts &) const = default;
};

// What a complete check found: the server's UIDs now, the rows of the UIDs not known before,
// and those known before that are gone.
struct CheckOutcome {
    MailboxKey key;
    bool replaced = false; // the key changed: nothing known before is this mailbox's any more
    QList<Uid> vanished;
    QList<Row> added;
    // The folder when it was opened (EXISTS, and UIDNEXT or 0 when the server gave none).
    FolderCounts counts;
};

// How messages leave the folder.
enum class Disposal {
    MovedToTrash,   // UID MOVE (or COPY and UID EXPUNGE) into the \Trash folder
    MovedToJunk,    // the same into the \Junk folder (alchemy)
    Expunged,       // \Deleted and UID EXPUNGE of exactly these UIDs
    FlaggedOnly,    // \Deleted set; the server offers no UID EXPUNGE, so they stay until another client expunges
};

// The rows a session knows when it starts, and what it reports back.
class RowSink {
public:
    virtual ~RowSink() = default;
    // The key and UIDs held for this account and folder; no key when none is held.
    virtual std::optional<MailboxKey> knownKey() const = 0;
    virtual QList<Uid> knownUids() const = 0;
    // The folder's counts at the check the known rows come from; none when unknown.
    virtual std::optional<FolderCounts> knownCounts() const = 0;
    virtual void checked(const CheckOutcome &outcome) = 0;
    virtual void bodyFetched(Uid uid, QByteArray rawMessage) = 0;
    // Before the command that removes them is sent (false: they could not be recorded, and
    // nothing may be removed), and after the server's OK for it.
    virtual bool removing(const QList<Uid> &uids, Disposal how) = 0;
    virtual void removed(const QList<Uid> &uids, Disposal how) = 0;
};

// The rows of one account in memory: the sink the sessions of that account report to.
class MailboxRows : public RowSink {
public:
    MailboxRows(settings::AccountIdentity identity, QString folder)
        : m_identity(std::move(identity)), m_folder(std::move(folder)) {}

    // The account's identity or folder changed in the store: its rows are another mailbox's.
    void rebind(const settings::AccountIdentity &identity, const QString &folder);

    std::optional<MailboxKey> knownKey() const override;
    QList<Uid> knownUids() const override { return m_rows.keys(); }
    std::optional<FolderCounts> knownCounts() const override { return m_counts; }
    void checked(const CheckOutcome &outcome) override;
    void bodyFetched(Uid uid, QByteArray rawMessage) override;
    bool removing(const QList<Uid> &uids, Disposal how) override;
    void removed(const QList<Uid> &uids, Disposal how) override;

    const QMap<Uid, pop3::MailEntry> &rows() const { return m_rows; }
    QMap<Uid, pop3::MailEntry> &rows() { return m_rows; }
    // UIDs new at the last check (they get "N").
    const QList<Uid> &newAtLastCheck() const { return m_new; }
    // Announced for removal and not yet confirmed by the server (the journal's entries).
    const QList<Uid> &pendingRemoval() const { return m_pending; }
    // The last removal whose server OK came, and how.
    const QList<Uid> &lastRemoved() const { return m_lastRemoved; }
    std::optional<Disposal> lastDisposal() const { return m_lastDisposal; }

private:
    settings::AccountIdentity m_identity;
    QString m_folder;
    std::optional<quint32> m_uidValidity;
    std::optional<FolderCounts> m_counts;
    QMap<Uid, pop3::MailEntry> m_rows;
    QList<Uid> m_new;
    QList<Uid> m_pending;
    QList<Uid> m_lastRemoved;
    std::optional<Disposal> m_lastDisposal;
};

} // namespace imap
