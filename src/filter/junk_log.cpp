/*
 * Keeps the pending journal and the junk log in step across crashes. record adds a session's
 * pending entries; confirm or withdraw then resolves that block through the token kept for the
 * account, and settle resolves an account's pending entries against the server's id listing.
 * record, confirm, withdraw and settle each reread the journal and write it back whole.
 * moveSettled and moveBlock carry settled entries into the log, fixing the target offset in the
 * journal before writing, so that a restart can check or repeat the write.
 */
#include "filter/junk_log.h"

#include "filter/durable_file.h"
#include "settings/account.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace filter {
namespace {

qsizetype blockWithToken(const QList<JournalBlock> &blocks, const QString &token)
{
    for (qsizetype i = 0; i < blocks.size(); ++i)
        if (blocks[i].token == token)
            return i;
    return -1;
}

void dropEmptyBlocks(QList<JournalBlock> &blocks)
{
    blocks.removeIf([](const JournalBlock &b) { return b.entries.isEmpty(); });
}

} // namespace

JunkLogFile::JunkLogFile(QString logPath, QDateTime runStart, CurrentMailboxes currentMailboxes)
    : m_logPath(std::move(logPath)),
      m_journalPath(QFileInfo(m_logPath).dir().filePath(kJunkJournalFileName)),
      m_runStart(std::move(runStart)), m_currentMailboxes(std::move(currentMailboxes))
{
}

std::unique_ptr<JunkLogFile> JunkLogFile::forAlchemyRun()
{
    settings::dataFolderPath(); // creates the folder on first use
    return std::make_unique<JunkLogFile>(settings::dataFilePath(settings::kJunkLogFileName),
                                         QDateTime::currentDateTime(), [] {
                                             QList<settings::AccountIdentity> mailboxes;
                                             const int count = settings::readInt16(QStringLiteral("accountno"), 0);
                                             for (int n = 1; n <= count; ++n)
                                                 mailboxes.append(settings::AccountIdentity::of(settings::loadadata(n)));
                                             return mailboxes;
                                         });
}

std::optional<QList<JournalBlock>> JunkLogFile::readJournal() const
{
    const std::optional<QByteArray> bytes = readWhole(m_journalPath);
    if (!bytes)
        return std::nullopt;
    return parseJournal(*bytes);
}

bool JunkLogFile::writeJournal(const QList<JournalBlock> &blocks) const
{
    return replaceDurably(m_journalPath, blocks.isEmpty() ? QByteArray() : serializeJournal(blocks));
}

bool JunkLogFile::record(const settings::AccountIdentity &id, const QString &accountName,
                         const QList<pop3::DeletedMessage> &messages)
{
    if (messages.isEmpty())
        return true;
    // A journal that exists but cannot be read stops the record, so the rewrite below cannot drop
    // blocks it failed to read.
    std::optional<QList<JournalBlock>> blocks = readJournal();
    if (!blocks)
        return false;
    JournalBlock block{dateLineText(m_runStart), journalSafeText(accountName), id.key(),
                       QUuid::createUuid().toString(QUuid::WithoutBraces), std::nullopt, {}};
    for (const pop3::DeletedMessage &m : messages)
        block.entries.append(JournalEntry{journalSafeText(m.fromText), journalSafeText(m.subjectText), m.uid,
                                          JournalState::Pending});
    const QString token = block.token;
    blocks->append(std::move(block));
    if (!writeJournal(*blocks))
        return false;
    // The token is kept only after the journal holds the block; m_ownTokens marks the block as
    // this run's for moveBlock.
    m_tokens.insert(id.key(), token);
    m_ownTokens.insert(token);
    return true;
}

bool JunkLogFile::confirm(const settings::AccountIdentity &id, const QList<bool> &deleted)
{
    // An empty token means nothing was recorded through this object for the account, so there is
    // nothing to confirm.
    const QString token = m_tokens.take(id.key());
    if (token.isEmpty())
        return true; // nothing recorded
    std::optional<QList<JournalBlock>> blocks = readJournal();
    if (!blocks)
        return false;
    const qsizetype at = blockWithToken(*blocks, token);
    if (at < 0)
        return moveSettled(*blocks); // settled meanwhile
    QList<JournalEntry> &entries = (*blocks)[at].entries;
    // The engine confirms what it recorded, one flag per entry; anything else is not a
    // confirmation of these entries, which then wait for the next check.
    if (entries.size() != deleted.size())
        return false;
    QList<JournalEntry> kept;
    // E.g. entries pending, pending, deleted with flags true, false, false: the first becomes
    // Deleted, the second is dropped, and the third, already settled, is kept whatever its flag.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        JournalEntry e = entries[i];
        if (e.state == JournalState::Pending) {
            if (!deleted[i])
                continue; // still on the server: never logged
            e.state = JournalState::Deleted;
        }
        kept.append(e);
    }
    entries = kept;
    dropEmptyBlocks(*blocks);
    // The journal is written before the move, so after a crash in between, a later moveSettled
    // finds the Deleted entries still there.
    return writeJournal(*blocks) && moveSettled(*blocks);
}

void JunkLogFile::withdraw(const settings::AccountIdentity &id)
{
    const QString token = m_tokens.take(id.key());
    if (token.isEmpty())
        return;
    std::optional<QList<JournalBlock>> blocks = readJournal();
    if (!blocks)
        return;
    const qsizetype at = blockWithToken(*blocks, token);
    if (at < 0)
        return;
    (*blocks)[at].entries.removeIf([](const JournalEntry &e) { return e.state == JournalState::Pending; });
    dropEmptyBlocks(*blocks);
    // Should this fail, the entries stay pending and the next check drops them, their ids
    // being still on the server.
    writeJournal(*blocks);
}

int JunkLogFile::settle(const settings::AccountIdentity &id, const std::optional<QSet<QByteArray>> &idsOnServer)
{
    std::optional<QList<JournalBlock>> blocks = readJournal();
    if (!blocks)
        return 0;
    const QString key = id.key();
    int confirmed = 0;
    bool changed = false;
    for (JournalBlock &b : *blocks) {
        if (b.identityKey != key)
            continue;
        QList<JournalEntry> kept;
        for (JournalEntry e : b.entries) {
            if (e.state == JournalState::Pending) {
                changed = true;
                // Without a listing or an id nothing can be checked, so the entry goes to the log
                // with the note instead of staying pending.
                if (!idsOnServer || e.uid.isEmpty()) {
                    e.state = JournalState::Unconfirmed;
                } else if (idsOnServer->contains(e.uid)) {
                    continue; // the server kept it: it was not deleted
                } else {
                    e.state = JournalState::Deleted;
                    ++confirmed;
                }
            }
            kept.append(e);
        }
        b.entries = kept;
    }
    // Entries of a mailbox that no account names any more wait for a listing that never comes.
    if (m_currentMailboxes && std::ranges::any_of(*blocks, [&](const JournalBlock &b) { return b.identityKey != key; })) {
        QSet<QString> current;
        for (const settings::AccountIdentity &mailbox : m_currentMailboxes())
            current.insert(mailbox.key());
        for (JournalBlock &b : *blocks) {
            if (b.identityKey == key || current.contains(b.identityKey))
                continue;
            for (JournalEntry &e : b.entries) {
                if (e.state == JournalState::Pending) {
                    e.state = JournalState::Unconfirmed;
                    changed = true;
                }
            }
        }
    }
    if (changed) {
        dropEmptyBlocks(*blocks);
        if (!writeJournal(*blocks))
            return 0;
    }
    moveSettled(*blocks); // what cannot be moved now stays settled in the journal for later
    return confirmed;
}

bool JunkLogFile::moveSettled(QList<JournalBlock> &blocks)
{
    qsizetype i = 0;
    while (i < blocks.size()) {
        if (!blocks[i].hasMovable()) {
            ++i;
            continue;
        }
        const qsizetype before = blocks.size();
        if (!moveBlock(blocks, i))
            return false;
        // moveBlock removes a block it empties; the index advances only when the count did not
        // drop, so the block that slid into place i is looked at next.
        if (blocks.size() == before)
            ++i;
    }
    return true;
}

bool JunkLogFile::moveBlock(QList<JournalBlock> &blocks, qsizetype index)
{
    JournalBlock &block = blocks[index];
    const bool ownBlock = m_ownTokens.contains(block.token);
    if (!block.move) {
        // Where the block will start, and whether it continues this run's last block under
        // its date line, are fixed in the journal first: a restart then rebuilds the very
        // same bytes and can tell whether they reached the log.
        const qint64 end = fileSize(m_logPath);
        // Only a block of this run continues the run's last block under one date line, and only
        // when the log still ends exactly where that block ended.
        const bool continuesRun = ownBlock && m_runBlockEnd && *m_runBlockEnd == end;
        block.move = LogMove{end, !continuesRun};
        if (!writeJournal(blocks))
            return false;
    }
    const QByteArray bytes = logBlockBytes(block, block.move->withDateLine);
    const qint64 offset = block.move->logOffset;
    const qint64 size = fileSize(m_logPath);
    bool written = false;
    qint64 writeAt = size;
    // If the log already holds the block's bytes at the offset, nothing is written. If it ends
    // inside the block and holds the block's start, the block is written again from the offset.
    // Otherwise writeAt stays at the log's end and the block is appended. E.g. offset 100, a
    // 40-byte block and a 120-byte log holding its first 20 bytes: the log is cut to 100 and the
    // block written there.
    if (size >= offset + bytes.size()) {
        const std::optional<QByteArray> there = readAt(m_logPath, offset, bytes.size());
        if (!there)
            return false;
        written = *there == bytes;
    } else if (size >= offset) {
        // A write cut short by a crash leaves the start of the block: it is written again whole.
        const std::optional<QByteArray> tail = readAt(m_logPath, offset, size - offset);
        if (!tail)
            return false;
        if (bytes.startsWith(*tail))
            writeAt = offset;
    }
    if (!written && !writeDurablyAt(m_logPath, writeAt, bytes))
        return false;
    // m_runBlockEnd keeps where this run's last block ends, which the next own block compares with
    // the log's end.
    if (ownBlock)
        m_runBlockEnd = (written ? offset : writeAt) + bytes.size();
    // Once the log holds the block, its movable entries and its move leave the journal. A crash
    // before this write makes the next pass find the bytes already in the log and leave them as
    // they are.
    block.entries.removeIf([](const JournalEntry &e) { return e.movable(); });
    block.move.reset();
    dropEmptyBlocks(blocks);
    return writeJournal(blocks);
}

} // namespace filter
