#pragma once
// The junk log "ゴミメール.txt": code page 932, CR LF, appended to and never cut below what it
// held before a run. A delete run writes each account's block before the server is asked to
// delete anything, and keeps of it only what the server confirmed.

#include "pop3/deletion_log.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace filter {

// One delete run's log. The run's first block starts with the date line; each account's
// block is its name in brackets, then "From:", "Subject:" and an empty line per message.
class JunkLogFile : public pop3::DeletionLog {
public:
    JunkLogFile(QString path, QDateTime runStart);
    // The junk log in the data folder, the run starting now.
    static std::unique_ptr<JunkLogFile> forAlchemyRun();

    bool record(const settings::AccountIdentity &id, const QString &accountName,
                const QList<pop3::DeletedMessage> &messages) override;
    bool confirm(const settings::AccountIdentity &id, const QList<bool> &deleted) override;
    void withdraw(const settings::AccountIdentity &id) override;
    int settle(const settings::AccountIdentity &id, const std::optional<QSet<QByteArray>> &idsOnServer) override;

private:
    // Appends the block of these messages and makes it durable; the file is cut back to its
    // size before on failure.
    bool writeBlock(const QString &accountName, const QList<pop3::DeletedMessage> &messages);
    bool cutBack();

    QString m_path;
    QString m_accountName; // the pending block's account
    QDateTime m_runStart;
    bool m_dateLineWritten = false;       // a block of this run is in the file for good
    qint64 m_sizeBefore = -1;             // the file's size before the pending block
    QList<pop3::DeletedMessage> m_pending; // the pending block's messages
};

} // namespace filter
