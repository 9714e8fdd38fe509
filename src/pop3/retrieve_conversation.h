#pragma once
// The retrieve conversation: USER, PASS, STAT (the mailbox must still be what the list
// shows), one RETR per marked message not yet retrieved, into mailTable; QUIT.

#include "pop3/conversation.h"

namespace pop3 {

class CheckEngine;

class RetrieveConversation : public Conversation {
public:
    explicit RetrieveConversation(CheckEngine &engine) : e(engine) {}
    void reply(const QString &c) override;
    void errorEnd(const QString &text) override;
    void greeted() override;

    // A message is wanted when it is marked and has no body yet.
    static bool wanted(const CheckEngine &engine, int mno);
    // The first wanted message number after `after` of the current account; 0 when none.
    static qint16 nextWanted(const CheckEngine &engine, int after);

private:
    void positiveReply(const QString &c);
    void collectRetr();

    CheckEngine &e;
};

} // namespace pop3
