#pragma once
// Where a delete run records what it removes, written before the server is asked to delete
// anything and corrected to what the server confirmed. The junk log implements it.

#include <QList>
#include <QString>

namespace pop3 {

struct DeletedMessage {
    QString fromText;
    QString subjectText;
};

class DeletionLog {
public:
    virtual ~DeletionLog() = default;
    // Writes the entries of account `account` about to be deleted and makes them durable. False
    // when that failed: then nothing of the account may be deleted (and nothing stays written).
    virtual bool record(int account, const QList<DeletedMessage> &messages) = 0;
    // After the server's "+OK" to QUIT: of the recorded entries only those deleted[i] stay.
    // False when the log could not be corrected.
    virtual bool confirm(int account, const QList<bool> &deleted) = 0;
    // The deletion was cut short before its QUIT: the recorded entries go again.
    virtual void withdraw(int account) = 0;
};

} // namespace pop3
