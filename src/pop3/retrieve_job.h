#pragma once
// The retrieve run's session: each marked message without a body, located (marked_job.h),
// fetched with RETR; the bodies go into their rows once the server has closed after QUIT.
// A plain-text body is made while its response arrives (streamed_body.h).

#include "pop3/marked_job.h"
#include "pop3/streamed_body.h"

#include <QList>

#include <memory>
#include <vector>

namespace pop3 {

class RetrieveJob : public MarkedJob {
public:
    void commit(SessionPort &port, SessionOutcome &outcome) override;
    void abandon(SessionPort &port, SessionOutcome &outcome) override;
    void receiving(SessionPort &port, const SentCommand &sent, QByteArrayView replySoFar) override;

protected:
    // A message is wanted when it is marked and has no body yet.
    bool wanted(const MailEntry &entry) const override { return entry.junkMark != 0 && entry.bodyText.isEmpty(); }
    Next located(SessionPort &port) override;
    OutgoingCommand action(qsizetype target) override;
    bool actionReplied(SessionPort &port, const SentCommand &sent, Reply &reply, SessionOutcome &outcome) override;

private:
    QList<qsizetype> m_sentTargets; // targets whose RETR went, in order
    qsizetype m_replied = 0;
    // A retrieved message, stored once the server has closed: its response, or the body
    // already made of it.
    struct Retrieved {
        int row = 0;
        QByteArray response;
        std::unique_ptr<QString> body;
    };
    std::vector<Retrieved> m_retrieved;
    std::unique_ptr<StreamedBody> m_stream; // the body of the response under way
};

} // namespace pop3
