/*
 * Keeps the in-memory rows of one account's folder in step with what sessions report. Checks
 * replace or amend the rows, fetched bodies fill their entries, and removals are tracked from
 * their announcement to the server's OK. A change of identity or folder (rebind) or of UIDVALIDITY
 * (checked) clears the rows.
 */
#include "imap/mailbox_rows.h"

#include "pop3/header_extraction.h"

namespace imap {

void MailboxRows::rebind(const settings::AccountIdentity &identity, const QString &folder)
{
    // Rebinding to the same account and folder keeps everything; any difference forgets the rows,
    // counts and UIDVALIDITY.
    if (identity == m_identity && folder == m_folder)
        return;
    m_identity = identity;
    m_folder = folder;
    m_uidValidity.reset();
    m_counts.reset();
    m_rows.clear();
    m_new.clear();
}

std::optional<MailboxKey> MailboxRows::knownKey() const
{
    if (!m_uidValidity)
        return std::nullopt;
    return MailboxKey{m_identity, m_folder, *m_uidValidity};
}

void MailboxRows::checked(const CheckOutcome &outcome)
{
    // A report for another mailbox than this one names nothing here.
    if (outcome.key.identity != m_identity || outcome.key.folder != m_folder)
        return;
    // The first check, while no UIDVALIDITY is held yet, also clears the rows; they are empty then
    // anyway.
    if (outcome.replaced || m_uidValidity != outcome.key.uidValidity)
        m_rows.clear();
    m_uidValidity = outcome.key.uidValidity;
    m_counts = outcome.counts;
    // A UIDNEXT of 0 means the server gave none, so no counts are kept and the next check lists
    // the whole folder.
    if (outcome.counts.uidNext == 0)
        m_counts.reset();
    for (const Uid uid : outcome.vanished)
        m_rows.remove(uid);
    m_new.clear();
    for (const Row &row : outcome.added) {
        m_rows.insert(row.uid, row.entry);
        m_new.append(row.uid);
    }
}

void MailboxRows::bodyFetched(Uid uid, QByteArray rawMessage)
{
    const auto it = m_rows.find(uid);
    if (it != m_rows.end())
        pop3::subListSet2(*it, rawMessage, pop3::KeepResponse::Nothing);
}

// Recording always succeeds here. The pending list is replaced, not extended.
bool MailboxRows::removing(const QList<Uid> &uids, Disposal)
{
    m_pending = uids;
    return true;
}

void MailboxRows::removed(const QList<Uid> &uids, Disposal how)
{
    m_lastRemoved = uids;
    m_lastDisposal = how;
    m_pending.removeIf([&](Uid uid) { return uids.contains(uid); });
    // A message only flagged is still in the folder: its row stays until a check no longer lists it.
    if (how == Disposal::FlaggedOnly)
        return;
    for (const Uid uid : uids)
        m_rows.remove(uid);
}

} // namespace imap
