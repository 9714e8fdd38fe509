#pragma once
// The junk log "ゴミメール.txt" (code page 932, CR LF, only ever appended to) and the pending
// journal beside it. A delete run's entries go to the journal, synced, before the first DELE;
// they move into the log once the server has confirmed the deletion, or are settled at the
// account's next check when that word never came. Each step is one durable write that a
// crash leaves either done or not done, and every step can be taken again, so an entry is
// never logged twice nor lost.

#include "filter/junk_journal.h"
#include "pop3/deletion_log.h"

#include <QDateTime>
#include <QList>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace filter {

// The journal's name in the data folder, beside the log.
inline const QString kJunkJournalFileName = QStringLiteral("ゴミメール削除待ち.txt");

// One delete run's view of the log. The files are the only state that matters: any number of
// these, in this process or a later one, can work over the same files one after another.
class JunkLogFile : public pop3::DeletionLog {
public:
    // The mailboxes the accounts name now. Entries of a mailbox no account names any more
    // (the account was removed, or edited into another mailbox) can never be settled by its
    // listing: a settlement moves them into the log marked unconfirmed.
    using CurrentMailboxes = std::function<QList<settings::AccountIdentity>()>;

    // `logPath` is the log; the journal lies beside it. A run's first block in the log starts
    // with the date line of `runStart`; each account's block is its name in brackets, then
    // "From:", "Subject:" and an empty line per message. Without `currentMailboxes` no
    // mailbox counts as gone.
    JunkLogFile(QString logPath, QDateTime runStart, CurrentMailboxes currentMailboxes = {});
    // The junk log in the data folder, the run starting now, the mailboxes those of the store.
    // Any number of these may work over the files, so this serves the check's settlement too.
    static std::unique_ptr<JunkLogFile> forAlchemyRun();

    QString journalPath() const { return m_journalPath; }

    bool record(const settings::AccountIdentity &id, const QString &accountName,
                const QList<pop3::DeletedMessage> &messages) override;
    bool confirm(const settings::AccountIdentity &id, const QList<bool> &deleted) override;
    void withdraw(const settings::AccountIdentity &id) override;
    int settle(const settings::AccountIdentity &id, const std::optional<QSet<QByteArray>> &idsOnServer) override;

private:
    std::optional<QList<JournalBlock>> readJournal() const;
    bool writeJournal(const QList<JournalBlock> &blocks) const;
    // Moves the settled entries of every block into the log, finishing any move that a crash
    // interrupted. False when the log or the journal could not be written.
    bool moveSettled(QList<JournalBlock> &blocks);
    bool moveBlock(QList<JournalBlock> &blocks, qsizetype index);

    QString m_logPath;
    QString m_journalPath;
    QDateTime m_runStart;
    CurrentMailboxes m_currentMailboxes;
    QHash<QString, QString> m_tokens;    // identity key -> this run's block for the account
    QSet<QString> m_ownTokens;           // every block this run recorded
    std::optional<qint64> m_runBlockEnd; // where this run's last block in the log ends
};

} // namespace filter
