#pragma once
// The pending journal beside the junk log: what a delete run asked the server to delete and
// the server has not yet been seen to delete. It reads like the log itself (code page 932,
// CR LF, the run's date line, "[account name]", "From:", "Subject:", an empty line) with a few
// lines more per block and entry, so a person can read it and the checker can finish what a
// crash interrupted:
//
//   2026/12/13 09:40:00 ---------------------------------------------
//   [Home]
//   ｻｰﾊﾞ:pop.example.jp:110:alice:0
//   記録:8c1f...
//   ログ移動:1234,日付行あり          (only while the block is being moved into the log)
//   From:sender
//   Subject:subject
//   UIDL:id
//   状態:削除待ち
//   (empty line)

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace filter {

enum class JournalState {
    Pending,     // DELE may have been sent; the server's word is still missing
    Deleted,     // the server confirmed it: goes into the log
    Unconfirmed, // could not be confirmed (no UIDL): goes into the log with a note
};

struct JournalEntry {
    QString fromText;
    QString subjectText;
    QByteArray uid; // empty: the session had no UIDL
    JournalState state = JournalState::Pending;

    bool movable() const { return state != JournalState::Pending; }
    bool operator==(const JournalEntry &) const = default;
};

// Where a block's move into the log began: the log's size then, and whether the block
// written there starts with its date line.
struct LogMove {
    qint64 logOffset = 0;
    bool withDateLine = true;
    bool operator==(const LogMove &) const = default;
};

// One session's entries: one account's part of one delete run.
struct JournalBlock {
    QString dateLine;    // the run's date line, as the log gets it
    QString accountName; // as shown in brackets
    QString identityKey; // settings::AccountIdentity::key()
    QString token;       // tells this session from every other
    std::optional<LogMove> move;
    QList<JournalEntry> entries;

    bool hasMovable() const;
    bool operator==(const JournalBlock &) const = default;
};

// Text as both files can hold it: no line break or other control character inside a line,
// and only what code page 932 can write (so reading the journal back gives the same text).
QString journalSafeText(const QString &text);

// The bytes the log gets for the movable entries of `block` (date line if `withDateLine`).
QByteArray logBlockBytes(const JournalBlock &block, bool withDateLine);

// The run's date line for a run that started at `runStart`.
QString dateLineText(const QDateTime &runStart);

QByteArray serializeJournal(const QList<JournalBlock> &blocks);
// Lines the reader does not know are skipped; an entry with no readable state stays pending,
// so nothing of the file can make an entry count as deleted. Texts come back as
// journalSafeText makes them, whatever a hand edit put there.
QList<JournalBlock> parseJournal(const QByteArray &bytes);

} // namespace filter
