#pragma once
// The check of one mailbox, after the listing: the rows of the mailbox as it is now (rows of
// ids already listed kept, the others asked for with "TOP n 5"), committed to the table only
// after QUIT "+OK" and the server's close. A check that fails keeps the rows of the last one
// that went through, marked stale.

#include "pop3/mail_table.h"
#include "pop3/session_job.h"

#include <QVector>

namespace pop3 {

class CheckJob : public SessionJob {
public:
    // The most rows one account lists: beyond, only the newest messages are listed.
    static constexpr int kMaxRows = 100000;

    bool wantsListing(SessionPort &port, const Capabilities &caps, const StatReply &stat) override;
    Next planned(SessionPort &port, MailboxListing &listing) override;
    std::optional<OutgoingCommand> nextCommand() override;
    bool replied(SessionPort &port, const SentCommand &sent, Reply &reply, SessionOutcome &outcome) override;
    void commit(SessionPort &port, SessionOutcome &outcome) override;
    void abandon(SessionPort &port, SessionOutcome &outcome) override;

private:
    enum class Kind { Gone, Empty, Unchanged, Changed };

    void settle(SessionPort &port, const MailboxListing &listing);
    void listById(SessionPort &port, const UidList &uids);
    void listByNumber(SessionPort &port, const QVector<qint64> &sizes);
    void topReply(SessionPort &port, const SentCommand &sent, Reply &reply);

    Kind m_kind = Kind::Changed;
    StatReply m_stat;
    QVector<MailEntry> m_rows; // the account's rows being built; row i is message m_first + i
    int m_first = 1;
    // The listing gave no lines (LIST refused, no UIDL): rows are made as TOP replies come,
    // up to m_last, and the first refusal ends the series.
    bool m_growing = false;
    int m_last = 0;
    QVector<int> m_toFetch;   // message numbers to ask TOP for
    qsizetype m_nextFetch = 0;
    int m_nextNumber = 1;     // growing: the next number to ask for
    bool m_fetchStopped = false;
    int m_topsGood = 0;
    bool m_noTop = false;     // the server refused TOP in this session
    QString m_noTopText;
    bool m_anyNew = false;
    bool m_byId = false;
    qint32 m_keptLead = 0;    // rows before the first new one (by id)
    int m_settled = 0;
    QString m_note;
};

} // namespace pop3
