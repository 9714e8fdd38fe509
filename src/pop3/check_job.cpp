// The check of one mailbox after its listing:
//   STAT 0                  -> QUIT; the rows go (the mailbox is empty)
//   STAT as before, no UIDL -> QUIT; the rows stay (the design's unchanged mailbox)
//   UIDL                    -> rows of ids already listed kept, TOP for the others
//   LIST                    -> TOP for every message listed (sizes kept for later proofs)
//   neither                 -> TOP 1, 2, ... up to STAT's count, rows made as replies come
//   TOP                     -> subListSet into the row and its fingerprint noted
//   first TOP refused       -> the server has no TOP: the rest listed without headers, the
//                              refusal shown once, and TOP never asked of this mailbox again
// After the listing, entries a lost delete run left pending are settled by the journal.

#include "pop3/check_job.h"

#include "pop3/deletion_log.h"
#include "pop3/header_extraction.h"
#include "pop3/message_identity.h"
#include "pop3/session_port.h"

#include <QHash>
#include <QSet>

namespace pop3 {
namespace {

// Beyond this many ids a set for the journal would cost more than the whole check: its
// pending entries then wait for a smaller mailbox.
constexpr qsizetype kMaxSettleIds = CheckJob::kMaxRows;

QString tooManyNote(int listed)
{
    return QStringLiteral(" (メールが多すぎるので新しい%1通だけ並べたぜ)").arg(listed);
}

} // namespace

bool CheckJob::wantsListing(SessionPort &port, const Capabilities &caps, const StatReply &stat)
{
    m_stat = stat;
    const MailTable &table = port.table();
    const int a = port.accountNumber();
    if (!table.hasAccount(a)) {
        // The options editor made the table anew without this account meanwhile.
        m_kind = Kind::Gone;
        return false;
    }
    if (stat.count == 0) {
        m_kind = Kind::Empty;
        MailboxListing none;
        if (caps.uidl)
            none.uids = UidList();
        settle(port, none);
        return false;
    }
    if (!caps.uidl && stat.count == table.check(a).statCount &&
        stat.size == table.check(a).mailSize) {
        m_kind = Kind::Unchanged; // the rows stay as the last check left them
        settle(port, MailboxListing());
        return false;
    }
    m_kind = Kind::Changed;
    return true;
}

void CheckJob::settle(SessionPort &port, const MailboxListing &listing)
{
    DeletionLog *journal = port.settlingJournal();
    if (!journal)
        return;
    std::optional<QSet<QByteArray>> ids;
    if (listing.uids) {
        if (listing.uids->size() > kMaxSettleIds)
            return;
        ids.emplace();
        ids->reserve(listing.uids->size());
        for (qsizetype n = 1; n <= listing.uids->size(); ++n)
            ids->insert(listing.uids->at(n).toByteArray());
    }
    m_settled += journal->settle(settings::AccountIdentity::of(port.account()), ids);
}

SessionJob::Next CheckJob::planned(SessionPort &port, MailboxListing &listing)
{
    if (m_kind != Kind::Changed)
        return Next::Quit;
    settle(port, listing);
    const int a = port.accountNumber();
    if (!port.table().hasAccount(a))
        return Next::Quit; // the table was made anew without this account meanwhile
    m_noTop = port.table().check(a).noTop;
    if (listing.uids) {
        listById(port, *listing.uids);
    } else if (listing.sizes) {
        listByNumber(port, *listing.sizes);
    } else {
        // Nothing listed: STAT's count only bounds the series, rows come from replies.
        m_growing = true;
        m_last = int(qMin<qint64>(m_stat.count, kMaxRows));
        m_anyNew = true;
        if (m_stat.count > kMaxRows)
            m_note = tooManyNote(kMaxRows);
    }
    if (m_noTop)
        m_fetchStopped = true;
    return m_fetchStopped || (!m_growing && m_toFetch.isEmpty()) ? Next::Quit : Next::Fetch;
}

void CheckJob::listById(SessionPort &port, const UidList &uids)
{
    m_byId = true;
    const MailTable &table = port.table();
    const int a = port.accountNumber();
    const settings::AccountIdentity identity = settings::AccountIdentity::of(port.account());
    QHash<QByteArray, int> listed;
    const int rows = qMin(table.check(a).mailCount, table.capacity());
    listed.reserve(rows);
    for (int m = rows; m >= 1; --m) {
        const MailEntry &e = table.entry(m, a);
        if (!e.uid.isEmpty() && e.identity == identity)
            listed.insert(e.uid, m);
    }
    const qsizetype count = uids.size();
    m_first = int(qMax<qsizetype>(1, count - kMaxRows + 1));
    if (m_first > 1)
        m_note = tooManyNote(kMaxRows);
    m_rows = QVector<MailEntry>(count - m_first + 1);
    m_keptLead = -1;
    for (qsizetype n = m_first; n <= count; ++n) {
        MailEntry &row = m_rows[n - m_first];
        const QByteArray id = uids.at(n).toByteArray();
        const auto known = listed.constFind(id);
        if (known != listed.constEnd()) {
            row = table.entry(*known, a);
            row.junkMark = 0;
        } else {
            row.uid = id;
            row.identity = identity;
            m_toFetch.append(int(n));
            m_anyNew = true;
            if (m_keptLead < 0)
                m_keptLead = qint32(n - m_first);
        }
        row.number = int(n);
    }
    if (m_keptLead < 0)
        m_keptLead = qint32(m_rows.size());
}

void CheckJob::listByNumber(SessionPort &port, const QVector<qint64> &sizes)
{
    const MailTable &table = port.table();
    const int a = port.accountNumber();
    const settings::AccountIdentity identity = settings::AccountIdentity::of(port.account());
    const qsizetype count = sizes.size();
    m_first = int(qMax<qsizetype>(1, count - kMaxRows + 1));
    if (m_first > 1)
        m_note = tooManyNote(kMaxRows);
    m_rows = QVector<MailEntry>(count - m_first + 1);
    m_anyNew = !m_rows.isEmpty();
    for (qsizetype n = m_first; n <= count; ++n) {
        MailEntry &row = m_rows[n - m_first];
        // Each row starts as what the list held at this number, so a retrieved body stays
        // when the same message is found there again.
        if (table.contains(int(n), a) && table.entry(int(n), a).identity == identity)
            row = table.entry(int(n), a);
        row.junkMark = 0;
        row.identity = identity;
        row.uid.clear();
        row.octets = sizes[n - 1];
        row.number = int(n);
        row.fingerprint.clear();
        m_toFetch.append(int(n));
    }
}

std::optional<OutgoingCommand> CheckJob::nextCommand()
{
    if (m_fetchStopped)
        return std::nullopt;
    int n = 0;
    if (m_growing) {
        if (m_nextNumber > m_last)
            return std::nullopt;
        n = m_nextNumber++;
    } else {
        if (m_nextFetch >= m_toFetch.size())
            return std::nullopt;
        n = m_toFetch[m_nextFetch++];
    }
    return OutgoingCommand{"TOP " + QByteArray::number(n) + " 5", SentCommand{Cmd::Top, n}};
}

bool CheckJob::replied(SessionPort &port, const SentCommand &sent, Reply &reply, SessionOutcome &outcome)
{
    if (sent.cmd != Cmd::Top)
        return true;
    if (reply.ok) {
        ++m_topsGood;
        topReply(port, sent, reply);
        return true;
    }
    if (m_topsGood == 0 || m_noTop) {
        // TOP is optional (RFC 1939): the mailbox is listed without headers, and TOP is
        // not asked of it again.
        if (!m_noTop)
            m_noTopText = serverWords(reply);
        m_noTop = true;
        m_fetchStopped = true;
        return true;
    }
    if (m_growing) {
        m_fetchStopped = true; // without a listing, the end of the mailbox
        return true;
    }
    // A listed message refused: the rows would not be the mailbox, so the check fails.
    outcome.error = serverWords(reply);
    return false;
}

void CheckJob::topReply(SessionPort &port, const SentCommand &sent, Reply &reply)
{
    if (port.logging())
        port.log(responseLogText(reply.text) + QStringLiteral(".\r\n\r\n\r\n"));
    MailEntry *row = nullptr;
    if (m_growing) {
        if (m_fetchStopped || sent.n != m_first + m_rows.size())
            return; // after the end of the series: no row
        MailEntry fresh;
        fresh.identity = settings::AccountIdentity::of(port.account());
        fresh.number = sent.n;
        m_rows.append(fresh);
        row = &m_rows.last();
    } else if (sent.n >= m_first && sent.n - m_first < m_rows.size()) {
        row = &m_rows[sent.n - m_first];
    }
    if (!row)
        return;
    subListSet(*row, reply.text);
    row->fingerprint = messageFingerprint(reply.text);
    reply = Reply();
}

void CheckJob::commit(SessionPort &port, SessionOutcome &outcome)
{
    outcome.settled += m_settled;
    outcome.note = m_note;
    MailTable &table = port.table();
    const int a = port.accountNumber();
    if (!table.hasAccount(a))
        return;
    AccountCheckData &data = table.check(a);
    data.stale = false;
    switch (m_kind) {
    case Kind::Gone:
        return;
    case Kind::Empty:
        data.mailCount = 0; // the size stays, so the next non-empty STAT is always a change
        data.statCount = 0;
        table.setRows(a, {});
        return;
    case Kind::Unchanged:
        outcome.messageCount = m_stat.count;
        table.rowsChanged(a);
        return;
    case Kind::Changed:
        break;
    }
    outcome.changed = true;
    outcome.messageCount = m_stat.count;
    if (m_anyNew && !port.recheck())
        data.hasNewMail = true;
    data.mailCount = qint32(m_rows.size());
    data.statCount = m_stat.count;
    data.mailSize = m_stat.size;
    data.noTop = data.noTop || m_noTop;
    // New mail comes after the mail already listed: "N" for exactly the rows not kept.
    if (m_byId)
        data.seenCount = m_keptLead;
    if (!m_noTopText.isEmpty())
        outcome.error = m_noTopText;
    table.setRows(a, std::move(m_rows));
    m_rows = QVector<MailEntry>();
}

void CheckJob::abandon(SessionPort &port, SessionOutcome &outcome)
{
    outcome.settled += m_settled;
    m_rows = QVector<MailEntry>();
    MailTable &table = port.table();
    const int a = port.accountNumber();
    if (!table.hasAccount(a))
        return;
    // The rows of the last check that went through stay in sight, but nothing acts on them.
    table.check(a).stale = true;
    table.rowsChanged(a);
}

} // namespace pop3
