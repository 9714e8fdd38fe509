#pragma once
// The delete conversation: USER, PASS, STAT (the mailbox must still be what the list shows),
// one DELE per marked message; QUIT, which makes the server carry the deletions out.

#include "pop3/conversation.h"

namespace pop3 {

class CheckEngine;

class DeleteConversation : public Conversation {
public:
    explicit DeleteConversation(CheckEngine &engine) : e(engine) {}
    void reply(const QString &c) override;
    void errorEnd(const QString &text) override;
    void userAccepted() override;

    static bool wanted(const CheckEngine &engine, int mno);
    // The first marked message number after `after` of the current account; 0 when none.
    static qint16 nextWanted(const CheckEngine &engine, int after);

private:
    void positiveReply(const QString &c);
    // "DELE curMno"; curMno moves on to the next marked message, if any.
    QString deleCommand();

    CheckEngine &e;
};

} // namespace pop3
