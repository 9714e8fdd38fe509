// The junk log and its pending journal, driven through the files: every step a crash can
// interrupt is left behind on purpose and a new JunkLogFile (a restart) takes over from there.

#include "filter/junk_journal.h"
#include "filter/junk_log.h"
#include "platform/codepage.h"

#include "file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using filter::JunkLogFile;
using pop3::DeletedMessage;

namespace {

const settings::AccountIdentity kHome{QStringLiteral("pop.example.jp"), 110, QStringLiteral("alice"), 0};
const settings::AccountIdentity kWork{QStringLiteral("pop.example.jp"), 110, QStringLiteral("bob"), 0};
const QDateTime kRunStart(QDate(2026, 12, 13), QTime(9, 40, 5));
const QString kDateLine = QStringLiteral("2026/12/13 09:40:05 ---------------------------------------------\r\n");
// Big enough that a limit just above its size still lets the journal be written.
const QByteArray kEarlierRuns = QByteArray("2026/01/01 10:00:00 ---------------------------------------------\r\n"
                                           "[Home]\r\nFrom:old\r\nSubject:old junk\r\n\r\n")
                                    .repeated(50);

QList<DeletedMessage> junk(std::initializer_list<int> numbers)
{
    QList<DeletedMessage> out;
    for (int n : numbers)
        out.append({QStringLiteral("spammer%1@example.com").arg(n), QStringLiteral("広告 %1").arg(n),
                    QByteArray("uid-") + QByteArray::number(n)});
    return out;
}

QString entryText(int n, bool unconfirmed = false)
{
    return QStringLiteral("From:spammer%1@example.com\r\nSubject:広告 %1\r\n").arg(n)
           + (unconfirmed ? QStringLiteral("(ｻｰﾊﾞで本当に消えたかは確かめられなかったぜ)\r\n") : QString())
           + QStringLiteral("\r\n");
}

QSet<QByteArray> ids(std::initializer_list<int> numbers)
{
    QSet<QByteArray> out;
    for (int n : numbers)
        out.insert(QByteArray("uid-") + QByteArray::number(n));
    return out;
}

class JunkLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeBytes(logPath(), kEarlierRuns);
    }
    QString logPath() const { return dir.filePath(QStringLiteral("ゴミメール.txt")); }
    QString journalPath() const { return dir.filePath(filter::kJunkJournalFileName); }
    // A new process over the same files.
    std::unique_ptr<JunkLogFile> restart(QDateTime start = kRunStart.addDays(1)) const
    {
        return std::make_unique<JunkLogFile>(logPath(), start);
    }
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // What the runs added to the log after the earlier runs, as text.
    QString added() const
    {
        const QByteArray all = bytesOf(logPath());
        EXPECT_TRUE(all.startsWith(kEarlierRuns)) << "the log is only ever appended to";
        return platform::fromAnsi(all.mid(kEarlierRuns.size()));
    }
    bool noJournal() const { return !QFile::exists(journalPath()); }
    // The disk fills up just past the log's size: the journal can still be rewritten, the
    // log cannot grow.
    bool confirmOnFullDisk(const settings::AccountIdentity &id, const QList<bool> &deleted)
    {
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = saved;
        tight.rlim_cur = rlim_t(bytesOf(logPath()).size() + 10);
        ::setrlimit(RLIMIT_FSIZE, &tight);
        const bool confirmed = log.confirm(id, deleted);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
        return confirmed;
    }
    // Nothing but the log (and a journal when asked) in the folder: no temporary file left.
    QStringList folderFiles() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    JunkLogFile log{logPath(), kRunStart};
};

TEST_F(JunkLogTest, RecordedEntriesWaitInAReadableJournalNotInTheLog)
{
    ASSERT_TRUE(log.record(kHome, QStringLiteral("Home"), junk({1, 2})));
    EXPECT_EQ(bytesOf(logPath()), kEarlierRuns);
    const QByteArray journal = bytesOf(journalPath());
    EXPECT_EQ(platform::toAnsi(platform::fromAnsi(journal)), journal) << "code page 932";
    const QString text = platform::fromAnsi(journal);
    EXPECT_TRUE(text.contains(kDateLine + QStringLiteral("[Home]\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("From:spammer2@example.com\r\nSubject:広告 2\r\nUIDL:uid-2\r\n"
                                             "状態:削除待ち\r\n\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), text.count(u'\n')) << "CR LF line ends only";
    EXPECT_EQ(text.count(u'\r'), text.count(u'\n'));
}

TEST_F(JunkLogTest, ConfirmMovesOnlyWhatTheServerDeleted)
{
    ASSERT_TRUE(log.record(kHome, QStringLiteral("Home"), junk({1, 2, 3})));
    ASSERT_TRUE(log.record(kWork, QStringLiteral("仕事"), junk({7})));
    ASSERT_TRUE(log.confirm(kHome, {true, false, true}));
    ASSERT_TRUE(log.confirm(kWork, {true}));
    EXPECT_EQ(added(), kDateLine + QStringLiteral("[Home]\r\n") + entryText(1) + entryText(3)
                           + QStringLiteral("[仕事]\r\n") + entryText(7))
        << "one date line for the run";
    EXPECT_TRUE(noJournal());
    EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("ゴミメール.txt")});

    // A later run appends its own block; nothing before it changes.
    const QByteArray before = bytesOf(logPath());
    JunkLogFile later(logPath(), kRunStart.addSecs(3600));
    ASSERT_TRUE(later.record(kHome, QStringLiteral("Home"), junk({4})));
    ASSERT_TRUE(later.confirm(kHome, {true}));
    EXPECT_EQ(bytesOf(logPath()), before + platform::toAnsi(QStringLiteral(
                                              "2026/12/13 10:40:05 ---------------------------------------------\r\n"
                                              "[Home]\r\n") + entryText(4)));
}

TEST_F(JunkLogTest, FirstMoveCreatesTheLog)
{
    ASSERT_TRUE(QFile::remove(logPath()));
    ASSERT_TRUE(log.record(kHome, QStringLiteral("Home"), junk({1})));
    ASSERT_TRUE(log.confirm(kHome, {true}));
    EXPECT_EQ(platform::fromAnsi(bytesOf(logPath())), kDateLine + QStringLiteral("[Home]\r\n") + entryText(1));
}

TEST_F(JunkLogTest, WithdrawnAndRefusedEntriesNeverReachTheLog)
{
    ASSERT_TRUE(log.record(kHome, QStringLiteral("Home"), junk({1, 2})));
    log.withdraw(kHome);
    EXPECT_TRUE(noJournal());
    ASSERT_TRUE(log.record(kHome, QStringLiteral("Home"), junk({3})));
    ASSERT_TRUE(log.confirm(kHome, {false}));
    EXPECT_EQ(bytesOf(logPath()), kEarlierRuns);
    EXPECT_TRUE(noJournal());
    // A confirmation that does not fit what was recorded confirms nothing.
    ASSERT_TRUE(log.record(kHome, QStringLiteral("Home"), junk({5, 6})));
    EXPECT_FALSE(log.confirm(kHome, {true}));
    EXPECT_EQ(bytesOf(logPath()), kEarlierRuns);
    EXPECT_EQ(restart()->settle(kHome, ids({5, 6})), 0);
    EXPECT_TRUE(noJournal());
}

// Entries left pending (the line went down before QUIT's reply, QUIT "-ERR", the process was
// killed) are settled at the account's next check, in a later process.
TEST_F(JunkLogTest, PendingEntriesAreSettledByTheNextListing)
{
    const struct {
        const char *what;
        std::optional<QSet<QByteArray>> onServer;
        int confirmed;
        QString added;
    } cases[] = {
        {"all gone", ids({9}), 3,
         QStringLiteral("2026/12/13 09:40:05 ---------------------------------------------\r\n[Home]\r\n") + entryText(1)
             + entryText(2) + entryText(3)},
        {"all still there", ids({1, 2, 3}), 0, QString()},
        {"one gone", ids({1, 3}), 1,
         QStringLiteral("2026/12/13 09:40:05 ---------------------------------------------\r\n[Home]\r\n")
             + entryText(2)},
        {"no UIDL", std::nullopt, 0,
         QStringLiteral("2026/12/13 09:40:05 ---------------------------------------------\r\n[Home]\r\n")
             + entryText(1, true) + entryText(2, true) + entryText(3, true)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(logPath(), kEarlierRuns);
        {
            JunkLogFile run(logPath(), kRunStart);
            ASSERT_TRUE(run.record(kHome, QStringLiteral("Home"), junk({1, 2, 3})));
        } // the process ends without the server's word
        EXPECT_EQ(restart()->settle(kWork, std::nullopt), 0) << "another mailbox's check leaves them";
        EXPECT_FALSE(noJournal());
        const std::unique_ptr<JunkLogFile> next = restart();
        EXPECT_EQ(next->settle(kHome, c.onServer), c.confirmed);
        EXPECT_EQ(added(), c.added);
        EXPECT_TRUE(noJournal());
        EXPECT_EQ(next->settle(kHome, c.onServer), 0) << "settled once";
        EXPECT_EQ(added(), c.added);
    }
}

// The same user on another server, or another user on the same server, is another mailbox.
TEST_F(JunkLogTest, SettleKeepsToTheAccountsIdentity)
{
    ASSERT_TRUE(log.record(kHome, QStringLiteral("Home"), junk({1})));
    settings::AccountIdentity otherPort = kHome;
    otherPort.port = 995;
    settings::AccountIdentity otherTls = kHome;
    otherTls.tlsMode = 1;
    for (const settings::AccountIdentity &other : {kWork, otherPort, otherTls})
        EXPECT_EQ(restart()->settle(other, QSet<QByteArray>()), 0);
    EXPECT_EQ(bytesOf(logPath()), kEarlierRuns);
    EXPECT_EQ(restart()->settle(kHome, QSet<QByteArray>()), 1);
    EXPECT_EQ(added().count(QStringLiteral("From:")), 1);
}

// An account removed, or edited into another mailbox (alice became bob), before its pending
// entries were settled: no listing will ever vouch for them, so the next settlement of any
// mailbox logs them as unconfirmed rather than keep them for ever.
TEST_F(JunkLogTest, EntriesOfAMailboxNoAccountNamesGoToTheLogUnconfirmed)
{
    ASSERT_TRUE(log.record(kHome, QStringLiteral("Home"), junk({1})));
    ASSERT_TRUE(log.record(kWork, QStringLiteral("仕事"), junk({2})));
    QList<settings::AccountIdentity> accounts{kHome, kWork};
    const auto current = [&accounts] { return accounts; };
    JunkLogFile next(logPath(), kRunStart.addDays(1), current);
    EXPECT_EQ(next.settle(kHome, ids({1})), 0) << "the other mailbox still has its account";
    EXPECT_EQ(bytesOf(logPath()), kEarlierRuns);

    settings::AccountIdentity renamed = kWork;
    renamed.user = QStringLiteral("carol");
    accounts = {kHome, renamed};
    EXPECT_EQ(next.settle(renamed, QSet<QByteArray>()), 0) << "unconfirmed entries are not counted";
    EXPECT_EQ(added(), kDateLine + QStringLiteral("[仕事]\r\n") + entryText(2, true));
    EXPECT_TRUE(noJournal()) << "Home's entry was dropped by its listing";
}

// A move into the log is three steps: the journal notes where the block goes, the log gets
// it, the journal lets the entries go. A process that dies between any two of them leaves
// files from which the next one logs every entry exactly once.
class InterruptedMoveTest : public JunkLogTest {
protected:
    // The first step done, the log not yet written (it could not grow while confirming).
    QByteArray journalAfterFirstStep()
    {
        EXPECT_TRUE(log.record(kHome, QStringLiteral("Home"), junk({1, 2})));
        EXPECT_FALSE(confirmOnFullDisk(kHome, {true, true}));
        EXPECT_EQ(bytesOf(logPath()), kEarlierRuns);
        const QByteArray journal = bytesOf(journalPath());
        EXPECT_TRUE(platform::fromAnsi(journal).contains(QStringLiteral("ログ移動:%1,日付行あり").arg(kEarlierRuns.size())))
            << journal.toStdString();
        EXPECT_TRUE(platform::fromAnsi(journal).contains(QStringLiteral("状態:削除済み")));
        return journal;
    }
    const QString expected = kDateLine + QStringLiteral("[Home]\r\n") + entryText(1) + entryText(2);
};

TEST_F(InterruptedMoveTest, DiedAfterNotingTheMoveBeforeWritingTheLog)
{
    journalAfterFirstStep();
    // Whichever account is checked next finishes the move; the entries were counted when
    // the server confirmed them, not again.
    EXPECT_EQ(restart()->settle(kWork, std::nullopt), 0);
    EXPECT_EQ(added(), expected);
    EXPECT_TRUE(noJournal());
}

TEST_F(InterruptedMoveTest, DiedAfterWritingTheLogBeforeLettingTheEntriesGo)
{
    const QByteArray journal = journalAfterFirstStep();
    ASSERT_EQ(restart()->settle(kHome, ids({1, 2})), 0);
    ASSERT_EQ(added(), expected);
    writeBytes(journalPath(), journal); // as if the last step had never happened
    EXPECT_EQ(restart()->settle(kHome, ids({1, 2})), 0);
    EXPECT_EQ(added(), expected) << "recognised in the log, not written twice";
    EXPECT_TRUE(noJournal());
}

TEST_F(InterruptedMoveTest, DiedHalfWayThroughTheLogWrite)
{
    journalAfterFirstStep();
    QFile f(logPath());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(platform::toAnsi(expected).left(30)); // the start of the block reached the disk
    f.close();
    EXPECT_EQ(restart()->settle(kHome, std::nullopt), 0);
    EXPECT_EQ(added(), expected) << "the cut-off start is replaced by the whole block";
    EXPECT_TRUE(noJournal());
}

TEST_F(InterruptedMoveTest, LogEditedByTheUserMeanwhileGetsTheBlockAtItsEnd)
{
    journalAfterFirstStep();
    const QByteArray edited = "my own notes\r\n";
    writeBytes(logPath(), edited);
    EXPECT_EQ(restart()->settle(kHome, std::nullopt), 0);
    EXPECT_EQ(bytesOf(logPath()), edited + platform::toAnsi(expected));
}

// kill -9 at any moment of a stream of delete runs (each run recording one entry that the
// server then deletes): after the restart's settlement every recorded entry is in the log
// exactly once, in order, and nothing else is. The kills land at different steps each time.
TEST_F(JunkLogTest, KilledAtAnyMomentLogsEveryEntryOnce)
{
    int next = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int n = next;; ++n) {
                JunkLogFile run(logPath(), kRunStart.addSecs(n));
                if (!run.record(kHome, QStringLiteral("Home"), junk({n})) || !run.confirm(kHome, {true}))
                    ::_exit(3);
            }
        }
        // Once a run of this round has reached the log, the kill comes a little later each round.
        const qint64 before = QFileInfo(logPath()).size();
        for (int waited = 0; QFileInfo(logPath()).size() == before && waited < 30000; ++waited)
            ::usleep(1000);
        ::usleep(useconds_t(round * 7000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the runs never failed on their own";

        restart()->settle(kHome, QSet<QByteArray>()); // every recorded message is gone
        EXPECT_TRUE(noJournal());
        const QStringList lines = added().split(QStringLiteral("\r\n"));
        QStringList senders;
        for (const QString &line : lines)
            if (line.startsWith(QStringLiteral("From:")))
                senders.append(line);
        ASSERT_GE(senders.size(), next) << "an entry was lost";
        for (int n = 0; n < senders.size(); ++n)
            ASSERT_EQ(senders[n].toStdString(), QStringLiteral("From:spammer%1@example.com").arg(n).toStdString())
                << "twice, or out of order";
        EXPECT_EQ(lines.count(QString()), senders.size() + 1) << "no cut-off block";
        next = int(senders.size());
    }
    EXPECT_GE(next, 12) << "every round got at least one run into the log";
}

// A full disk: the journal cannot be written, so record says no (no DELE may follow) and
// leaves no part of it; with room again everything works as before.
TEST_F(JunkLogTest, FullDiskRefusesTheRecordAndLeavesNothing)
{
    {
        FileSizeLimit full;
        EXPECT_FALSE(log.record(kHome, QStringLiteral("Home"), junk({1, 2})));
    }
    EXPECT_TRUE(noJournal());
    EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("ゴミメール.txt")});
    EXPECT_EQ(bytesOf(logPath()), kEarlierRuns);
    log.withdraw(kHome); // nothing was recorded: nothing to withdraw
    EXPECT_TRUE(log.confirm(kHome, {true, true}));
    EXPECT_EQ(bytesOf(logPath()), kEarlierRuns);

    ASSERT_TRUE(log.record(kHome, QStringLiteral("Home"), junk({1})));
    ASSERT_TRUE(log.confirm(kHome, {true}));
    EXPECT_EQ(added(), kDateLine + QStringLiteral("[Home]\r\n") + entryText(1));
}

// The disk fills up after the record: the confirmation cannot be written, the entries stay
// in the journal, and the next check after room is made logs them once.
TEST_F(JunkLogTest, FullDiskAtConfirmKeepsTheEntriesForLater)
{
    ASSERT_TRUE(log.record(kHome, QStringLiteral("Home"), junk({1, 2})));
    ASSERT_LT(bytesOf(journalPath()).size() * 2, kEarlierRuns.size());
    EXPECT_FALSE(confirmOnFullDisk(kHome, {true, false}));
    EXPECT_EQ(bytesOf(logPath()), kEarlierRuns) << "no part of the block stays";
    EXPECT_EQ(restart()->settle(kHome, ids({1, 2})), 0) << "known deleted already, not judged again";
    EXPECT_EQ(added(), kDateLine + QStringLiteral("[Home]\r\n") + entryText(1));
    EXPECT_TRUE(noJournal());
}

// A data folder the user cannot write to (a child process without root's rights): nothing
// can be recorded, so nothing may be deleted.
TEST_F(JunkLogTest, UnwritableFolderRefusesTheRecord)
{
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(logPath()).constData(), 0666), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        JunkLogFile child(logPath(), kRunStart);
        ::_exit(child.record(kHome, QStringLiteral("Home"), junk({1})) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(noJournal());
    EXPECT_EQ(bytesOf(logPath()), kEarlierRuns);
}

// Mail texts are hostile: a line break in a subject must not add lines of its own to the
// journal (such as a state) or to the log.
TEST_F(JunkLogTest, LineBreaksInMailTextsStayInsideTheirLine)
{
    QList<DeletedMessage> hostile{{QStringLiteral("a\r\n状態:削除済み"), QStringLiteral("b\n[Other]\rUIDL:x\x85y"),
                                   QByteArray("uid 1\t%")}};
    ASSERT_TRUE(log.record(kHome, QStringLiteral("Ho\r\nme"), hostile));
    const QList<filter::JournalBlock> blocks = filter::parseJournal(bytesOf(journalPath()));
    ASSERT_EQ(blocks.size(), 1);
    ASSERT_EQ(blocks[0].entries.size(), 1);
    EXPECT_EQ(blocks[0].entries[0].state, filter::JournalState::Pending);
    EXPECT_EQ(blocks[0].entries[0].uid, QByteArray("uid 1\t%"));
    EXPECT_EQ(blocks[0].accountName, QStringLiteral("Ho  me"));
    EXPECT_EQ(restart()->settle(kHome, QSet<QByteArray>{"uid 1\t%"}), 0) << "still listed: dropped";
    ASSERT_TRUE(log.record(kHome, QStringLiteral("Home"), hostile));
    ASSERT_TRUE(log.confirm(kHome, {true}));
    EXPECT_EQ(added(), kDateLine + QStringLiteral("[Home]\r\nFrom:a  状態:削除済み\r\nSubject:b [Other] UIDL:x y\r\n\r\n"));
}

} // namespace
