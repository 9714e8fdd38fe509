// The checker process killed (SIGKILL) in the middle of a delete run against a real Dovecot,
// then started again: the restart's check settles the pending journal by what the server
// really did, and nothing is logged or counted that did not happen, nor twice.
//
// The delete run runs in a forked copy of the test process (the real engine, the real junk
// log and journal files, the real socket) that kills itself at a named send, so the point of
// the crash is exact.

#include "pop3/engine_fixture.h"

#include "blocking_pop3_client.h"
#include "dovecot_server.h"
#include "mail_builder.h"

#include "filter/junk_journal.h"
#include "filter/junk_log.h"
#include "platform/codepage.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"

#include <QFile>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using pop3test::EngineTest;
using testsupport::BlockingPop3Client;
using testsupport::DovecotServer;

namespace {

struct KillPoint {
    const char *name;
    QByteArray beforeSend; // killed just before the send holding this
    QByteArray afterSend;  // killed once the send holding this went out
    QStringList sent;      // the killed session's commands that went out
    const char *sessionEnd; // how Dovecot logs the killed session's end
    bool serverDeletes;     // whether Dovecot reached its UPDATE state
};

void PrintTo(const KillPoint &point, std::ostream *os)
{
    *os << point.name;
}

class KilledDeleteRunTest : public EngineTest, public ::testing::WithParamInterface<KillPoint> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        dovecot.addUser("alice", "secret");
        ASSERT_TRUE(dovecot.start()) << dovecot.error().toStdString();
        engine->setJournalFactory([] { return filter::JunkLogFile::forAlchemyRun(); });
    }

    // The delete run of the marked rows in a child process that dies at the kill point.
    // True when it died by SIGKILL, as planned; `sent` gets the command lines it sent.
    bool deleteRunKilledAt(const KillPoint &point, QStringList *sent)
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return false;
        const pid_t child = fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            socket->sentCopyFd = pipeFds[1];
            socket->killBeforeSend = point.beforeSend;
            socket->killAfterSend = point.afterSend;
            engine->startDeleteRun(filter::JunkLogFile::forAlchemyRun());
            run([] { return false; }, 10000);
            _exit(3); // the kill point was never reached
        }
        ::close(pipeFds[1]);
        QByteArray bytes;
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        ::close(pipeFds[0]);
        for (const QByteArray &line : bytes.split('\n'))
            if (!line.isEmpty())
                sent->append(QString::fromLatin1(line.chopped(1)));
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child)
            return false;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // A new checker process: an empty table, the counter and the options from the store.
    void restartChecker()
    {
        engine.reset();
        settings::reloadStore();
        table.create(1);
        auto sock = std::make_unique<pop3test::RecordingSocket>();
        socket = sock.get();
        engine = std::make_unique<pop3::CheckEngine>(table, host, dialogs, std::move(sock));
        engine->options = pop3::EngineOptions::fromStore();
        engine->options.Option3value = 0;
        engine->setJournalFactory([] { return filter::JunkLogFile::forAlchemyRun(); });
        engine->setJunkCounter(settings::readInt32(QStringLiteral("Pomkucnt"), 0));
    }

    QStringList serverSubjects() { return testsupport::subjectsOnServer(dovecot.port(), "alice", "secret"); }
    static QByteArray fileBytes(const QString &name)
    {
        QFile f(settings::dataFilePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QList<filter::JournalEntry> journalEntries()
    {
        QList<filter::JournalEntry> entries;
        for (const filter::JournalBlock &block : filter::parseJournal(fileBytes(filter::kJunkJournalFileName)))
            entries += block.entries;
        return entries;
    }
    // Dovecot's word on the n-th POP3 session of alice (from 1), e.g. "Connection closed
    // top=0/0, retr=0/0, del=2/5, ...": how it ended and how many DELEs it had taken.
    QString sessionEnd(int n)
    {
        QStringList ends;
        testsupport::pumpUntil([&] {
            ends.clear();
            for (const QString &line : dovecot.logText().split(QLatin1Char('\n')))
                if (line.contains(QStringLiteral("pop3(alice)")) && line.contains(QStringLiteral("Disconnected: ")))
                    ends.append(line.mid(line.indexOf(QStringLiteral("Disconnected: ")) + 14));
            return ends.size() >= n;
        });
        return ends.value(n - 1);
    }
    static qint32 storedCounter()
    {
        settings::reloadStore();
        return settings::readInt32(QStringLiteral("Pomkucnt"), 0);
    }

    DovecotServer dovecot;
};

TEST_P(KilledDeleteRunTest, RestartSettlesTheLogByWhatTheServerDid)
{
    const KillPoint point = GetParam();
    dovecot.deliver("alice", testsupport::numberedMails(5));
    addAccount(1, dovecot.port());
    ASSERT_TRUE(check());
    for (const int m : {2, 4})
        mark(m, 1);

    QStringList sent;
    ASSERT_TRUE(deleteRunKilledAt(point, &sent)) << "the driver did not die at its kill point";
    EXPECT_EQ(sent, point.sent);
    // Dovecot saw the session end at the kill point: closed without QUIT, or logged out.
    const QString killedSession = sessionEnd(2);
    EXPECT_TRUE(killedSession.startsWith(QString::fromLatin1(point.sessionEnd))) << killedSession.toStdString();
    // The crash came after the journal was made durable and before anything reached the log.
    const QList<filter::JournalEntry> pending = journalEntries();
    ASSERT_EQ(pending.size(), 2);
    for (const filter::JournalEntry &entry : pending)
        EXPECT_EQ(entry.state, filter::JournalState::Pending);
    EXPECT_TRUE(fileBytes(settings::kJunkLogFileName).isEmpty());
    EXPECT_EQ(storedCounter(), 0);

    const QStringList kept = {"Message 1", "Message 3", "Message 5"};
    const QStringList all = {"Message 1", "Message 2", "Message 3", "Message 4", "Message 5"};
    if (point.serverDeletes) {
        // Dovecot's UPDATE runs after the client is gone; the restart comes after it.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return dovecot.messageFiles("alice").size() == kept.size(); }));
    }
    EXPECT_EQ(serverSubjects(), point.serverDeletes ? kept : all);

    restartChecker();
    ASSERT_TRUE(check());
    EXPECT_TRUE(journalEntries().isEmpty()) << "the restart's check settled every pending entry";
    const QString log = platform::fromAnsi(fileBytes(settings::kJunkLogFileName));
    const int logged = point.serverDeletes ? 1 : 0;
    EXPECT_EQ(log.count(QStringLiteral("Subject:Message 2\r\n")), logged) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Subject:Message 4\r\n")), logged) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("From:")), 2 * logged);
    EXPECT_EQ(storedCounter(), 2 * logged);
    EXPECT_EQ(table.check(1).mailCount, point.serverDeletes ? 3 : 5);

    // Started once more: everything was settled, so nothing is logged or counted again.
    const QByteArray logBytes = fileBytes(settings::kJunkLogFileName);
    restartChecker();
    ASSERT_TRUE(check());
    EXPECT_EQ(fileBytes(settings::kJunkLogFileName), logBytes);
    EXPECT_EQ(storedCounter(), 2 * logged);
    EXPECT_EQ(engine->junkCounter(), 2 * logged);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

const QStringList kListing = {"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "UIDL"};
const QStringList kDeles = {"DELE 2", "DELE 4"};

INSTANTIATE_TEST_SUITE_P(
    Dovecot, KilledDeleteRunTest,
    ::testing::Values(KillPoint{"BeforeTheFirstDele", "DELE", {}, kListing, "Connection closed", false},
                      KillPoint{"AfterTheDelesBeforeQuit", "QUIT", {}, kListing + kDeles, "Connection closed", false},
                      KillPoint{"AfterQuitBeforeItsReply", {}, "QUIT", kListing + kDeles + QStringList{"QUIT"}, "Logged out", true}),
    [](const ::testing::TestParamInfo<KillPoint> &info) { return std::string(info.param.name); });

} // namespace
