#pragma once
// The rows of one IMAP account in the checker's MailTable, as one session sees and reports
// them. The table's row of an IMAP message is keyed by (account identity, folder, UIDVALIDITY,
// UID): the folder and UIDVALIDITY are the account's check data, the UID the row's uid. What a
// check found is held until the session has ended well (commit), as for POP3; a retrieved
// body goes into its row at once, as its UID was proven of this folder generation first.
// Removals go through the run's journal: recorded before the command, confirmed after.

#include "imap/mailbox_rows.h"
#include "imap/session_port.h"
#include "pop3/session_port.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace imap {

class TableRows : public RowSink {
public:
    // The port's account and table, as the engine holds them for this session.
    explicit TableRows(pop3::SessionPort &port);

    // The marked UIDs of the rows `rows` (row numbers of the account) that may be acted on.
    QList<Uid> uidsOfRows(const QVector<int> &rows) const;

    std::optional<MailboxKey> knownKey() const override;
    QList<Uid> knownUids() const override;
    std::optional<FolderCounts> knownCounts() const override;
    void checked(const CheckOutcome &outcome) override;
    void bodyFetched(Uid uid, QByteArray rawMessage) override;
    bool removing(const QList<Uid> &uids, Disposal how) override;
    void removed(const QList<Uid> &uids, Disposal how) override;

    // The check's findings become the account's rows (after LOGOUT); the count of messages
    // listed goes into the outcome, and pending journal entries are settled.
    void commitCheck(pop3::SessionOutcome &outcome);
    // The check did not go through: the rows of the last one stay, shown but not acted on.
    void abandonCheck();
    // The folder is not the generation the rows were listed from: none of them is trusted.
    void dropRows();
    // After a removal session: the journal hears what the server confirmed. `refused`: the
    // session ended on the server's refusal, so whatever it did not confirm was not removed;
    // else an unconfirmed removal may have happened and stays pending for the next check.
    // Returns false when the journal could not be written.
    bool settleRemoval(bool refused);
    int removedCount() const { return int(m_confirmed.size()); }
    int announcedCount() const { return int(m_recorded.size()); }
    int bodiesFetched() const { return m_bodies; }

private:
    int rowOf(Uid uid) const;

    pop3::SessionPort &m_port;
    int m_account;
    AccountSnapshot m_snapshot;
    std::optional<CheckOutcome> m_found;
    QList<Uid> m_recorded;  // in the journal, in this order
    QSet<Uid> m_confirmed;  // the server's OK came for these
    int m_bodies = 0;
    mutable QHash<Uid, int> m_rowOfUid; // filled at first use
};

} // namespace imap
