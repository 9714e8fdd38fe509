#pragma once
// The retrieve conversation: each marked message not yet retrieved, found in the mailbox as it
// is now, fetched with RETR (pipelined when the server offers it) into its row; QUIT.

#include "pop3/marked_conversation.h"

namespace pop3 {

class RetrieveConversation : public MarkedConversation {
public:
    using MarkedConversation::MarkedConversation;
    void begin() override;
    void closedCleanly() override;

protected:
    // A message is wanted when it is marked and has no body yet.
    bool wanted(const MailEntry &entry) const override;
    void act() override;
    void ownReply(const SentCommand &sent, Reply &reply) override;
    QString changedText() const override;
    platform::Timer &driverTimer() override;

private:
    void fetchMore();

    qsizetype m_next = 0;    // the next target to ask for
    qsizetype m_replied = 0; // targets whose response came
    QList<QPair<int, QByteArray>> m_bodies; // row and response, stored once the server has closed
};

} // namespace pop3
