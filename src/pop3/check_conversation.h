#pragma once
// The check conversation: login, CAPA, STAT and, when the mailbox changed since the last
// check, the headers of the messages not yet listed ("TOP n 5", pipelined when the server
// offers it), QUIT. Nothing reaches mailTable before the server's "+OK" to QUIT.

#include "pop3/conversation.h"
#include "pop3/mail_table.h"

#include <QVector>

namespace pop3 {

class CheckEngine;

class CheckConversation : public Conversation {
public:
    explicit CheckConversation(CheckEngine &engine) : e(engine) {}
    void begin() override;
    void reply(const SentCommand &sent, Reply &reply) override;
    void errorEnd(const QString &text) override;
    void abandoned() override;
    void closedCleanly() override;

    qint32 statCount = 0; // message count of the last STAT reply
    qint64 statSize = 0;  // mailbox size of the last STAT reply
    qint32 topsSent = 0;  // TOP commands of the last changed check

private:
    // What the conversation will do with the table at its QUIT "+OK".
    enum class Outcome { Nothing, Empty, Unchanged, Changed };

    void loggedIn();
    void statDecision(const Reply &reply);
    // The rows of the mailbox as it is now: kept ones copied, new ones to fetch.
    void listById(const QVector<QByteArray> &uids);
    void listByNumber(const QVector<qint64> &sizes);
    void fetchMore();
    void topReply(const SentCommand &sent, Reply &reply);
    void quitReply(const Reply &reply);
    void commit();
    void quit();

    CheckEngine &e;
    Outcome m_outcome = Outcome::Nothing;
    bool m_complete = false;      // every row is in hand
    bool m_byId = false;          // the rows were matched by unique id
    QVector<MailEntry> m_rows;    // the account's rows being built, message 1 first
    QVector<int> m_toFetch;       // message numbers still to ask TOP for
    qsizetype m_nextFetch = 0;
    int m_topsAwaited = 0;
    qint32 m_keptLead = 0;        // rows before the first new one
};

} // namespace pop3
