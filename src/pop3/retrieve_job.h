#pragma once
// The retrieve run's session: each marked message without a body, located (marked_job.h),
// fetched with RETR; the bodies go into their rows once the server has closed after QUIT.

#include "pop3/marked_job.h"

#include <QList>

namespace pop3 {

class RetrieveJob : public MarkedJob {
public:
    void commit(SessionPort &port, SessionOutcome &outcome) override;
    void abandon(SessionPort &port, SessionOutcome &outcome) override;

protected:
    // A message is wanted when it is marked and has no body yet.
    bool wanted(const MailEntry &entry) const override { return entry.junkMark != 0 && entry.bodyText.isEmpty(); }
    Next located(SessionPort &port) override;
    OutgoingCommand action(qsizetype target) override;
    bool actionReplied(SessionPort &port, const SentCommand &sent, Reply &reply, SessionOutcome &outcome) override;

private:
    QList<qsizetype> m_sentTargets; // targets whose RETR went, in order
    qsizetype m_replied = 0;
    QList<QPair<int, QByteArray>> m_bodies; // row and response, stored once the server has closed
};

} // namespace pop3
