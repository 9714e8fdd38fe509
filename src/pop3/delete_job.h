#pragma once
// The delete run's session: each marked message, located (marked_job.h), is first recorded in
// the run's journal (when it has one) and then deleted with DELE; QUIT makes the server carry
// the deletions out. The journal is told the outcome only when it is known: confirm after QUIT
// "+OK" and the server's close, withdraw when no DELE was sent; after anything else (a close
// before QUIT's reply, QUIT "-ERR", a lost line after DELEs) the entries stay pending and the
// account's next check settles them.

#include "pop3/marked_job.h"

#include <QList>

namespace pop3 {

class DeleteJob : public MarkedJob {
public:
    bool quitWhenCutShort() const override { return m_actionsSent == 0; }
    void commit(SessionPort &port, SessionOutcome &outcome) override;
    void abandon(SessionPort &port, SessionOutcome &outcome) override;

protected:
    bool wanted(const MailEntry &entry) const override { return entry.junkMark != 0; }
    Next located(SessionPort &port) override;
    OutgoingCommand action(qsizetype target) override;
    bool actionReplied(SessionPort &port, const SentCommand &sent, Reply &reply, SessionOutcome &outcome) override;

private:
    QList<bool> m_deleted;          // per target: its DELE got "+OK"
    QList<qsizetype> m_sentTargets; // targets whose DELE went, in order
    qsizetype m_replied = 0;
    bool m_recorded = false;        // the targets are in the run's journal
    bool m_recordFailed = false;    // the journal could not be written: nothing deleted
    QString m_error;                // the server's text of the first refused DELE
};

} // namespace pop3
