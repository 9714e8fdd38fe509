#pragma once
// The check conversation: USER, PASS, STAT and, when the mailbox changed since the last
// check, one "TOP n 5" per message into mailTable; QUIT.

#include "pop3/conversation.h"

namespace pop3 {

class CheckEngine;

class CheckConversation : public Conversation {
public:
    explicit CheckConversation(CheckEngine &engine) : e(engine) {}
    void reply(const QString &c) override;
    void errorEnd(const QString &text) override;

    qint16 statCount = 0; // message count of the last STAT reply
    qint32 statSize = 0;  // mailbox size of the last STAT reply
    qint16 topNo = 0;     // message number of the TOP in progress

private:
    void positiveReply(const QString &c);
    // False when the reply did not hold both numbers (the error end has run).
    bool statDecision(const QString &c, QString &command);
    void collectTop();

    CheckEngine &e;
};

} // namespace pop3
