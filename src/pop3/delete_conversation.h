#pragma once
// The delete conversation: each marked message, found in the mailbox as it is now, is first
// written to the run's log (when it has one) and then deleted with DELE (pipelined when the
// server offers it); QUIT, which makes the server carry the deletions out. Only deletions the
// server confirmed, DELE and QUIT both "+OK", stay in the log and count.

#include "pop3/marked_conversation.h"

#include <QList>

namespace pop3 {

class DeleteConversation : public MarkedConversation {
public:
    using MarkedConversation::MarkedConversation;
    void begin() override;
    void abandoned() override;
    bool quitWhenCutShort() const override { return !m_deleting; }

protected:
    bool wanted(const MailEntry &entry) const override;
    void act() override;
    void ownReply(const SentCommand &sent, Reply &reply) override;
    QString changedText() const override;
    platform::Timer &driverTimer() override;

private:
    void sendMore();
    void quitReply(const Reply &reply);

    QList<bool> m_deleted;   // per target: its DELE got "+OK"
    qsizetype m_next = 0;    // the next target to send DELE for
    qsizetype m_replied = 0; // targets whose DELE was answered
    bool m_stopped = false;  // a DELE was refused: no more are sent
    bool m_deleting = false; // DELEs sent and QUIT not yet
    bool m_recorded = false; // the targets are in the run's log, not yet confirmed
    QString m_error;         // the server's text of the first refused DELE
};

} // namespace pop3
