// The common start of the retrieve and delete runs after the listing:
//   UIDL         -> each marked row found by its id (gone or doubled ids skipped)
//   no UIDL      -> each marked row's number checked against LIST's size, then "TOP n 0" must
//                   give the row's fingerprint before the action on n is sent
//   located      -> the run's own commands (RETR, DELE) through the session's window

#include "pop3/marked_job.h"

#include "pop3/message_identity.h"
#include "pop3/session_port.h"

#include <QHash>

namespace pop3 {

QVector<int> MarkedJob::wantedRows(const MailTable &table, int a, const settings::AccountIdentity &id) const
{
    QVector<int> rows;
    if (!table.actionable(a))
        return rows;
    const int listed = qMin(table.check(a).mailCount, table.capacity());
    for (int m = 1; m <= listed; ++m) {
        const MailEntry &e = table.entry(m, a);
        if (wanted(e) && e.identity == id)
            rows.append(m);
    }
    return rows;
}

bool MarkedJob::wantsListing(SessionPort &port, const Capabilities &, const StatReply &)
{
    return !wantedRows(port.table(), port.accountNumber(), settings::AccountIdentity::of(port.account())).isEmpty();
}

SessionJob::Next MarkedJob::planned(SessionPort &port, MailboxListing &listing)
{
    const settings::AccountIdentity id = settings::AccountIdentity::of(port.account());
    const int a = port.accountNumber();
    const QVector<int> rows = wantedRows(port.table(), a, id);
    if (listing.uids)
        locateById(port, *listing.uids, rows);
    else
        locateByNumber(port, listing.sizes, rows);
    return located(port);
}

void MarkedJob::locateById(SessionPort &port, const UidList &uids, const QVector<int> &rows)
{
    const int a = port.accountNumber();
    QHash<QByteArray, int> wantedIds; // id -> row; an id the server gives twice names no one message
    for (const int row : rows) {
        const QByteArray &uid = port.table().entry(row, a).uid;
        if (!uid.isEmpty())
            wantedIds.insert(uid, row);
    }
    QHash<int, int> numberOfRow;
    QHash<int, int> timesListed;
    for (qsizetype n = 1; n <= uids.size() && !wantedIds.isEmpty(); ++n) {
        const auto hit = wantedIds.constFind(uids.at(n).toByteArray());
        if (hit == wantedIds.constEnd())
            continue;
        numberOfRow.insert(*hit, int(n));
        ++timesListed[*hit];
    }
    for (const int row : rows) {
        if (timesListed.value(row) != 1) {
            ++m_gone;
            continue;
        }
        m_targets.append(Target{numberOfRow.value(row), row, Proof::Proven});
    }
}

void MarkedJob::locateByNumber(SessionPort &port, const std::optional<QVector<qint64>> &sizes, const QVector<int> &rows)
{
    const int a = port.accountNumber();
    for (const int row : rows) {
        const MailEntry &e = port.table().entry(row, a);
        const int n = e.number > 0 ? e.number : row;
        const bool sizeDiffers =
            sizes && (n > sizes->size() || (e.octets >= 0 && sizes->at(n - 1) != e.octets));
        if (sizeDiffers || e.fingerprint.isEmpty()) {
            ++m_gone;
            continue;
        }
        m_targets.append(Target{n, row, Proof::Needed});
    }
}

std::optional<OutgoingCommand> MarkedJob::nextCommand()
{
    if (m_actionsStopped)
        return std::nullopt;
    // Actions go in row order, each once its message is proven.
    while (m_nextAction < m_targets.size()) {
        const Target &t = m_targets[m_nextAction];
        if (t.proof == Proof::Failed) {
            ++m_nextAction;
            continue;
        }
        if (t.proof != Proof::Proven)
            break;
        ++m_actionsSent;
        return action(m_nextAction++);
    }
    while (m_nextProof < m_targets.size()) {
        Target &t = m_targets[m_nextProof++];
        if (t.proof != Proof::Needed)
            continue;
        t.proof = Proof::Sent;
        m_proofsAwaited.append(m_nextProof - 1);
        return OutgoingCommand{"TOP " + QByteArray::number(t.n) + " 0", SentCommand{Cmd::Proof, t.n}};
    }
    return std::nullopt;
}

bool MarkedJob::replied(SessionPort &port, const SentCommand &sent, Reply &reply, SessionOutcome &outcome)
{
    if (sent.cmd == Cmd::Proof) {
        proofReplied(port, reply);
        return true;
    }
    return actionReplied(port, sent, reply, outcome);
}

void MarkedJob::proofReplied(SessionPort &port, const Reply &reply)
{
    if (m_proofsAnswered >= m_proofsAwaited.size())
        return;
    Target &t = m_targets[m_proofsAwaited[m_proofsAnswered++]];
    const int a = port.accountNumber();
    const bool same = reply.ok && port.table().contains(t.row, a) &&
                      messageFingerprint(reply.text) == port.table().entry(t.row, a).fingerprint;
    t.proof = same ? Proof::Proven : Proof::Failed;
    if (!same)
        ++m_gone;
}

} // namespace pop3
