/*
 * Converts the pending journal between a list of blocks and code page 932 bytes, and renders the
 * log's own text for settled entries. serializeJournal writes each block's date line, bracketed
 * name and prefixed key lines, then five lines per entry. parseJournal reads them back line by
 * line: it opens a block at each date line and an entry at each "From:" line. Every text read back
 * passes through journalSafeText, and unknown or misplaced lines are dropped.
 */
#include "filter/junk_journal.h"

#include "platform/codepage.h"

#include <QRegularExpression>

#include <algorithm>
#include <QStringList>

namespace filter {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kServerPrefix = QStringLiteral("ｻｰﾊﾞ:");
const QString kTokenPrefix = QStringLiteral("記録:");
const QString kMovePrefix = QStringLiteral("ログ移動:");
const QString kWithDate = QStringLiteral("日付行あり");
const QString kWithoutDate = QStringLiteral("日付行なし");
const QString kFromPrefix = QStringLiteral("From:");
const QString kSubjectPrefix = QStringLiteral("Subject:");
const QString kUidPrefix = QStringLiteral("UIDL:");
const QString kStatePrefix = QStringLiteral("状態:");
const QString kHeading = QStringLiteral("# ｻｰﾊﾞに削除を頼んで、まだ消えたのを確かめていないゴミメールだぜ。"
                                        "確かめたら「ゴミメール.txt」に移すから、書き換えないでくれよな");
// Written under an entry the server's listing could not vouch for.
const QString kUnconfirmedNote = QStringLiteral("(ｻｰﾊﾞで本当に消えたかは確かめられなかったぜ)");

QString stateText(JournalState state)
{
    switch (state) {
    case JournalState::Pending:
        return QStringLiteral("削除待ち");
    case JournalState::Deleted:
        return QStringLiteral("削除済み");
    case JournalState::Unconfirmed:
        return QStringLiteral("未確認");
    }
    return {};
}

JournalState stateOf(const QString &text)
{
    // Pending is the fallback: any text other than the two settled wordings, a misspelt or empty
    // one included, leaves the entry pending.
    for (JournalState s : {JournalState::Deleted, JournalState::Unconfirmed})
        if (text == stateText(s))
            return s;
    return JournalState::Pending;
}

// UIDL ids are 0x21-0x7E; anything else (and "%") is written percent-encoded.
QByteArray uidText(const QByteArray &uid)
{
    // The bytes left unencoded are printable ASCII without "%", so e.g. a space in an id becomes
    // "%20" and the UIDL line stays one line.
    QByteArray keep;
    for (char c = 0x21; c < 0x7F; ++c)
        if (c != '%')
            keep.append(c);
    return uid.toPercentEncoding(keep);
}

bool isDateLine(const QString &line)
{
    // Anchored to the whole line: a bare "$" would also take a line ending in a lone LF,
    // and that LF would reach the log.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d -{45}")));
    // Only a whole line of 19 characters of time, a blank and exactly 45 dashes counts, the form
    // dateLineText writes.
    return pattern.match(line).hasMatch();
}

std::optional<LogMove> moveOf(const QString &text)
{
    // The text is "offset,flag". A missing comma or an unparsable or negative offset drops the
    // move, and any flag other than the without-date wording means with date line.
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    bool ok = false;
    const qint64 offset = text.left(comma).toLongLong(&ok);
    if (!ok || offset < 0)
        return std::nullopt;
    return LogMove{offset, text.mid(comma + 1) != kWithoutDate};
}

} // namespace

bool JournalBlock::hasMovable() const
{
    return std::ranges::any_of(entries, &JournalEntry::movable);
}

QString journalSafeText(const QString &text)
{
    QString safe = text;
    // Controls and the two Unicode separators become blanks, so no text can break its line in
    // either file. The round trip through code page 932 leaves the text as a later read of the
    // file would return it.
    for (QChar &c : safe) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return platform::fromAnsi(platform::toAnsi(safe));
}

QString dateLineText(const QDateTime &runStart)
{
    return runStart.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) + QLatin1Char(' ') + QString(45, QLatin1Char('-'));
}

QByteArray logBlockBytes(const JournalBlock &block, bool withDateLine)
{
    QString text;
    if (withDateLine)
        text = block.dateLine + kCrLf;
    text += QLatin1Char('[') + block.accountName + QLatin1Char(']') + kCrLf;
    for (const JournalEntry &e : block.entries) {
        // Pending entries are left out; they stay in the journal until they are settled.
        if (!e.movable())
            continue;
        text += kFromPrefix + e.fromText + kCrLf + kSubjectPrefix + e.subjectText + kCrLf;
        if (e.state == JournalState::Unconfirmed)
            text += kUnconfirmedNote + kCrLf;
        text += kCrLf;
    }
    return platform::toAnsi(text);
}

QByteArray serializeJournal(const QList<JournalBlock> &blocks)
{
    QString text = kHeading + kCrLf;
    for (const JournalBlock &b : blocks) {
        text += b.dateLine + kCrLf;
        text += QLatin1Char('[') + b.accountName + QLatin1Char(']') + kCrLf;
        text += kServerPrefix + b.identityKey + kCrLf;
        text += kTokenPrefix + b.token + kCrLf;
        // The move line sits between the token line and the entries, where parseJournal still
        // takes block lines.
        if (b.move)
            text += kMovePrefix + QString::number(b.move->logOffset) + QLatin1Char(',')
                    + (b.move->withDateLine ? kWithDate : kWithoutDate) + kCrLf;
        for (const JournalEntry &e : b.entries) {
            text += kFromPrefix + e.fromText + kCrLf;
            text += kSubjectPrefix + e.subjectText + kCrLf;
            text += kUidPrefix + QString::fromLatin1(uidText(e.uid)) + kCrLf;
            text += kStatePrefix + stateText(e.state) + kCrLf;
            text += kCrLf;
        }
    }
    return platform::toAnsi(text);
}

QList<JournalBlock> parseJournal(const QByteArray &bytes)
{
    QList<JournalBlock> blocks;
    // Both pointers are reset to the newest element after each append, since appending may move
    // the elements they pointed at.
    JournalBlock *block = nullptr;
    JournalEntry *entry = nullptr;
    const QStringList lines = platform::fromAnsi(bytes).split(kCrLf);
    for (const QString &line : lines) {
        if (isDateLine(line)) {
            blocks.append(JournalBlock{line, {}, {}, {}, std::nullopt, {}});
            block = &blocks.last();
            entry = nullptr;
            continue;
        }
        // Lines before the first date line, the heading among them, belong to no block.
        if (!block)
            continue;
        if (line.startsWith(kFromPrefix)) {
            block->entries.append(
                JournalEntry{journalSafeText(line.mid(kFromPrefix.size())), {}, {}, JournalState::Pending});
            entry = &block->entries.last();
        } else if (entry && line.startsWith(kSubjectPrefix)) {
            entry->subjectText = journalSafeText(line.mid(kSubjectPrefix.size()));
        } else if (entry && line.startsWith(kUidPrefix)) {
            entry->uid = QByteArray::fromPercentEncoding(line.mid(kUidPrefix.size()).toLatin1());
        } else if (entry && line.startsWith(kStatePrefix)) {
            entry->state = stateOf(line.mid(kStatePrefix.size()));
        } else if (!entry && line.startsWith(kServerPrefix)) {
            block->identityKey = journalSafeText(line.mid(kServerPrefix.size()));
        } else if (!entry && line.startsWith(kTokenPrefix)) {
            block->token = journalSafeText(line.mid(kTokenPrefix.size()));
        } else if (!entry && line.startsWith(kMovePrefix)) {
            block->move = moveOf(line.mid(kMovePrefix.size()));
        } else if (!entry && block->accountName.isNull() && line.size() >= 2 && line.startsWith(u'[')
                   && line.endsWith(u']')) {
            // Only the first bracketed line names the account, because accountName starts null and
            // is checked for that.
            block->accountName = journalSafeText(line.mid(1, line.size() - 2));
        }
    }
    return blocks;
}

} // namespace filter
