#pragma once
// What the retrieve and delete runs share after the listing: finding each marked message of
// the account in the mailbox as it is now. With UIDL a message is found by its unique id,
// whatever its number became. Without, it is taken at its number only when "TOP n 0" in
// this same session, before the message is retrieved or deleted, proves it is the message the
// row was listed from (same fingerprint, and the same size when LIST gave one). A marked
// message not found or not proven is skipped and counted as gone.

#include "pop3/mail_table.h"
#include "pop3/session_job.h"

#include <QVector>

namespace pop3 {

class MarkedJob : public SessionJob {
public:
    // Nothing to list when the account has nothing this run wants (any more).
    bool wantsListing(SessionPort &port, const Capabilities &caps, const StatReply &stat) override;
    Next planned(SessionPort &port, MailboxListing &listing) override;
    std::optional<OutgoingCommand> nextCommand() override;
    bool replied(SessionPort &port, const SentCommand &sent, Reply &reply, SessionOutcome &outcome) override;

    // The rows of account `a` in `table` that a run of this kind wants: marked, of mailbox
    // `id`, on an account whose last check went through.
    QVector<int> wantedRows(const MailTable &table, int a, const settings::AccountIdentity &id) const;

protected:
    enum class Proof { Needed, Sent, Proven, Failed };
    struct Target {
        int n = 0;   // its number on the server now
        int row = 0; // its row in the table
        Proof proof = Proof::Needed;
    };

    virtual bool wanted(const MailEntry &entry) const = 0;
    // The targets are located: what to do next (Quit when there is nothing to do).
    virtual Next located(SessionPort &port) = 0;
    // The command that acts on a proven target.
    virtual OutgoingCommand action(qsizetype target) = 0;
    // A reply to an action; false ends the session as an error (outcome.error set).
    virtual bool actionReplied(SessionPort &port, const SentCommand &sent, Reply &reply, SessionOutcome &outcome) = 0;
    // The session's stops sending actions (a refused DELE).
    bool m_actionsStopped = false;

    QVector<Target> m_targets;
    int m_gone = 0;
    qsizetype m_actionsSent = 0;

private:
    void locateById(SessionPort &port, const UidList &uids, const QVector<int> &rows);
    void locateByNumber(SessionPort &port, const std::optional<QVector<qint64>> &sizes, const QVector<int> &rows);
    void proofReplied(SessionPort &port, const Reply &reply);

    qsizetype m_nextAction = 0;
    qsizetype m_nextProof = 0;
    QVector<qsizetype> m_proofsAwaited; // targets whose proof was sent, in order
    qsizetype m_proofsAnswered = 0;
};

} // namespace pop3
