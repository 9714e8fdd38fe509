#pragma once
// What the retrieve and delete conversations share: the login, CAPA, and finding each marked
// message in the mailbox as it is now. With UIDL a message is found by its unique id, whatever
// its number became; without, the mailbox must still be what the list shows (STAT) and each
// message must still have the size LIST gave at the check. A marked message not found is
// skipped and counted in goneCount.

#include "pop3/conversation.h"

#include <QVector>

namespace platform {
class Timer;
}

namespace pop3 {

class CheckEngine;
struct MailEntry;

class MarkedConversation : public Conversation {
public:
    explicit MarkedConversation(CheckEngine &engine) : e(engine) {}
    void begin() override;
    void reply(const SentCommand &sent, Reply &reply) override;
    void errorEnd(const QString &text) override;

    // The rows of the current account (1..mailCount) that this run wants.
    QVector<int> wantedRows() const;

protected:
    // A marked message found: its number on the server now and its row in the table.
    struct Target {
        int n = 0;
        int row = 0;
    };

    virtual bool wanted(const MailEntry &entry) const = 0;
    // The marked messages are located (targets in row order): the run's own commands.
    virtual void act() = 0;
    // Replies to the run's own commands (RETR, DELE) and to QUIT.
    virtual void ownReply(const SentCommand &sent, Reply &reply) = 0;
    // The text shown when the mailbox changed and the messages cannot be found safely.
    virtual QString changedText() const = 0;
    virtual platform::Timer &driverTimer() = 0;

    void quit();

    CheckEngine &e;
    QVector<Target> m_targets;

private:
    void locateById(const QVector<QByteArray> &uids);
    void locateByNumber(const QVector<qint64> &sizes);
    void located(QVector<Target> targets, int gone);
};

} // namespace pop3
