/*
 * Maps one IMAP session's view of its folder onto the account's rows in the shared MailTable. The
 * reads (knownKey, knownUids, knownCounts, rowOf) trust the table only when its check data names
 * this account's identity and folder with a nonzero UIDVALIDITY. checked holds what a check found,
 * and commitCheck applies it, merging kept rows with new ones in UID order and rewriting the check
 * data; abandonCheck marks the old rows stale instead. A removal is written to the run's journal
 * by removing before any command goes out, collected by removed, and reported by settleRemoval.
 */
#include "imap/table_rows.h"

#include "pop3/deletion_log.h"
#include "pop3/header_extraction.h"
#include "pop3/mail_table.h"

#include <algorithm>
#include <limits>

namespace imap {
namespace {

// The row's uid is stored as text. A non-number or 0 is no IMAP UID, and callers skip such rows.
std::optional<Uid> uidOf(const pop3::MailEntry &e)
{
    bool ok = false;
    const uint uid = e.uid.toUInt(&ok);
    if (!ok || uid == 0)
        return std::nullopt;
    return Uid(uid);
}

} // namespace

// The account is copied once, at construction, so every later comparison uses the same identity
// and folder.
TableRows::TableRows(pop3::SessionPort &port)
    : m_port(port), m_account(port.accountNumber()), m_snapshot(AccountSnapshot::of(port.account()))
{
}

std::optional<MailboxKey> TableRows::knownKey() const
{
    const pop3::MailTable &table = m_port.table();
    if (!table.hasAccount(m_account))
        return std::nullopt;
    const pop3::AccountCheckData &data = table.check(m_account);
    // A UIDVALIDITY of 0 is taken as none recorded; rows listed for another identity or folder are
    // not this folder's.
    if (data.uidValidity == 0 || data.identity != m_snapshot.identity || data.folder != m_snapshot.folder)
        return std::nullopt;
    return m_snapshot.keyWith(data.uidValidity);
}

std::optional<FolderCounts> TableRows::knownCounts() const
{
    if (!knownKey())
        return std::nullopt;
    const pop3::AccountCheckData &data = m_port.table().check(m_account);
    // A uidNext of 0 or a negative count is taken as not recorded.
    if (data.uidNext == 0 || data.statCount < 0)
        return std::nullopt;
    return FolderCounts{quint32(data.statCount), data.uidNext};
}

QList<Uid> TableRows::knownUids() const
{
    QList<Uid> uids;
    const pop3::MailTable &table = m_port.table();
    if (!knownKey())
        return uids;
    // Rows are bounded by the table's capacity as well as by the stored count, and rows of another
    // identity are skipped.
    const int rows = qMin(table.check(m_account).mailCount, table.capacity());
    uids.reserve(rows);
    for (int m = 1; m <= rows; ++m) {
        const pop3::MailEntry &e = table.entry(m, m_account);
        if (e.identity != m_snapshot.identity)
            continue;
        if (const auto uid = uidOf(e))
            uids.append(*uid);
    }
    return uids;
}

int TableRows::rowOf(Uid uid) const
{
    const pop3::MailTable &table = m_port.table();
    if (!table.hasAccount(m_account))
        return 0;
    // The map is built on first lookup and cleared by commitCheck and dropRows, so it never
    // outlives the rows it indexes; 0 answers for an unlisted UID, as row numbers start at 1.
    if (m_rowOfUid.isEmpty()) {
        const int rows = qMin(table.check(m_account).mailCount, table.capacity());
        for (int m = 1; m <= rows; ++m) {
            const pop3::MailEntry &e = table.entry(m, m_account);
            if (e.identity != m_snapshot.identity)
                continue;
            if (const auto u = uidOf(e))
                m_rowOfUid.insert(*u, m);
        }
    }
    return m_rowOfUid.value(uid, 0);
}

QList<Uid> TableRows::uidsOfRows(const QVector<int> &rows) const
{
    QList<Uid> uids;
    if (!knownKey())
        return uids;
    for (const int m : rows)
        if (const auto uid = uidOf(m_port.table().entry(m, m_account)))
            uids.append(*uid);
    return uids;
}

void TableRows::checked(const CheckOutcome &outcome)
{
    // Another account's or folder's report names nothing here.
    if (outcome.key.identity == m_snapshot.identity && outcome.key.folder == m_snapshot.folder)
        m_found = outcome;
}

void TableRows::commitCheck(pop3::SessionOutcome &outcome)
{
    pop3::MailTable &table = m_port.table();
    if (!m_found || !table.hasAccount(m_account))
        return;
    const CheckOutcome &found = *m_found;
    // Old rows may be kept only when the report is for the same key the rows were listed under and
    // the server named no new generation; otherwise only the added rows remain.
    const bool sameFolder = !found.replaced && knownKey() == std::optional<MailboxKey>(found.key);
    const settings::AccountIdentity &identity = m_snapshot.identity;

    // Kept rows and new ones, by UID (the server's order of arrival).
    struct Listed {
        Uid uid;
        bool fresh;
        pop3::MailEntry entry;
    };
    QList<Listed> listed;
    QSet<QByteArray> onServer;
    if (sameFolder) {
        const QSet<Uid> vanished(found.vanished.begin(), found.vanished.end());
        const int rows = qMin(table.check(m_account).mailCount, table.capacity());
        listed.reserve(rows + found.added.size());
        for (int m = 1; m <= rows; ++m) {
            pop3::MailEntry &e = table.entry(m, m_account);
            const auto uid = uidOf(e);
            if (!uid || e.identity != identity || vanished.contains(*uid))
                continue;
            // The entry is moved out of the table, since setRows below replaces every row of the
            // account.
            listed.append({*uid, false, std::move(e)});
        }
    }
    for (const Row &row : found.added) {
        pop3::MailEntry e = row.entry;
        e.identity = identity;
        e.uid = QByteArray::number(row.uid);
        listed.append({row.uid, true, std::move(e)});
    }
    // Kept and fresh rows interleave by UID. For example, kept 5 and 9 with 7 added give 5, 7, 9.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed &a, const Listed &b) { return a.uid < b.uid; });

    QVector<pop3::MailEntry> rows;
    rows.reserve(listed.size());
    int firstFresh = -1;
    for (Listed &l : listed) {
        if (l.fresh && firstFresh < 0)
            firstFresh = int(rows.size());
        // Junk marks are cleared, and rows are numbered again from 1 in the new order.
        l.entry.junkMark = 0;
        l.entry.number = int(rows.size()) + 1;
        // The UIDs on the server are gathered only when a journal is to be settled.
        if (m_port.settlingJournal())
            onServer.insert(l.entry.uid);
        rows.append(std::move(l.entry));
    }

    // Deletions a lost run left pending: with the same folder generation, a UID no longer
    // listed was removed; after a new one, nothing can be told by UID.
    if (pop3::DeletionLog *journal = m_port.settlingJournal()) {
        std::optional<QSet<QByteArray>> ids;
        if (sameFolder)
            ids = std::move(onServer);
        outcome.settled += journal->settle(identity, ids);
    }

    pop3::AccountCheckData &data = table.check(m_account);
    data.stale = false;
    data.folder = found.key.folder;
    data.uidValidity = found.key.uidValidity;
    data.uidNext = found.counts.uidNext;
    // A count above the qint32 range is clamped; for example, 3000000000 is stored as 2147483647.
    data.statCount = qint32(qMin<quint32>(found.counts.exists, std::numeric_limits<qint32>::max()));
    data.mailCount = qint32(rows.size());
    // New mail comes after the mail already listed: "N" from the first row not kept.
    data.seenCount = firstFresh < 0 ? qint32(rows.size()) : firstFresh;
    // During a re-check, added mail does not raise the new-mail flag.
    if (!found.added.isEmpty() && !m_port.recheck())
        data.hasNewMail = true;
    outcome.changed = true;
    outcome.messageCount = qint32(rows.size());
    m_rowOfUid.clear();
    table.setRows(m_account, std::move(rows));
    // Resetting the result makes a second commit without a new check do nothing.
    m_found.reset();
}

void TableRows::abandonCheck()
{
    m_found.reset();
    pop3::MailTable &table = m_port.table();
    if (!table.hasAccount(m_account))
        return;
    // The old rows stay in place but are marked stale, and the table is told through rowsChanged.
    table.check(m_account).stale = true;
    table.rowsChanged(m_account);
}

void TableRows::dropRows()
{
    m_rowOfUid.clear();
    if (m_port.table().hasAccount(m_account))
        m_port.table().dropRows(m_account);
}

void TableRows::bodyFetched(Uid uid, QByteArray rawMessage)
{
    // A body whose UID has no row is not stored and is not counted.
    const int m = rowOf(uid);
    if (m == 0)
        return;
    pop3::subListSet2(m_port.table().entry(m, m_account), rawMessage, pop3::KeepResponse::Nothing);
    ++m_bodies;
}

bool TableRows::removing(const QList<Uid> &uids, Disposal)
{
    pop3::DeletionLog *journal = m_port.runJournal();
    // Without a run journal nothing is written, but the UIDs are still kept, so announcedCount
    // reports them.
    if (!journal) {
        m_recorded = uids;
        return true;
    }
    QList<pop3::DeletedMessage> messages;
    for (const Uid uid : uids) {
        const int m = rowOf(uid);
        const pop3::MailEntry *e = m ? &m_port.table().entry(m, m_account) : nullptr;
        // A UID without a row is still recorded, with an empty sender and subject.
        messages.append({e ? e->fromText : QString(), e ? e->subjectText : QString(), QByteArray::number(uid)});
    }
    // Nothing leaves the folder unless its entry is safely in the journal first.
    if (!journal->record(m_snapshot.identity, m_port.account().Aname, messages))
        return false;
    m_recorded = uids;
    return true;
}

void TableRows::removed(const QList<Uid> &uids, Disposal)
{
    for (const Uid uid : uids)
        m_confirmed.insert(uid);
}

bool TableRows::settleRemoval(bool refused)
{
    pop3::DeletionLog *journal = m_port.runJournal();
    // After a refusal, whatever was not confirmed counts as not removed; otherwise every recorded
    // UID needs its OK first.
    const bool allAnswered = refused || m_confirmed.size() == m_recorded.size();
    if (!journal || m_recorded.isEmpty() || !allAnswered)
        return true; // unanswered removals wait in the journal for the next check
    // Nothing was confirmed, so the journal's entries for this identity are withdrawn.
    if (m_confirmed.isEmpty()) {
        journal->withdraw(m_snapshot.identity);
        return true;
    }
    QList<bool> deleted;
    deleted.reserve(m_recorded.size());
    // There is one flag per recorded UID, in recording order. For example, recorded 4, 8, 9 with 4
    // and 9 confirmed give true, false, true.
    for (const Uid uid : std::as_const(m_recorded))
        deleted.append(m_confirmed.contains(uid));
    return journal->confirm(m_snapshot.identity, deleted);
}

} // namespace imap
