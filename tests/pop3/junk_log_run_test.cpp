// The junk log of a delete run: each account's entries are on the disk before its first DELE,
// and stay only for what the server deleted. A log that cannot be written deletes nothing.

#include "pop3/engine_fixture.h"

#include "fake_pop3_server.h"
#include "mail_builder.h"

#include "filter/junk_log.h"
#include "platform/codepage.h"
#include "settings/account.h"
#include "settings/list_files.h"

#include <QFile>

#include <csignal>
#include <sys/resource.h>

using pop3test::EngineTest;
using testsupport::FakePop3Server;
using testsupport::FakeReply;

namespace {

const QByteArray kEarlierRuns = "2026/01/01 10:00:00 ---------------------------------------------\r\n"
                                "[Acct1]\r\nFrom:old\r\nSubject:old junk\r\n\r\n";

class JunkLogRunTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        server.messages = testsupport::numberedMails(4);
        server.capabilities = {"UIDL", "PIPELINING"};
        server.consumed = [this] { return socket->bytesReceived >= server.bytesSent; };
        addAccount(1, server.port());
        ASSERT_TRUE(check());
        settings::dataFolderPath();
        QFile log(logPath());
        ASSERT_TRUE(log.open(QIODevice::WriteOnly) && log.write(kEarlierRuns) == kEarlierRuns.size());
        server.commands.clear();
    }
    QString logPath() const { return settings::dataFilePath(settings::kJunkLogFileName); }
    QByteArray logBytes() const
    {
        QFile f(logPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool deleteWithLog()
    {
        const int ends = host.checkEnds;
        engine->startDeleteRun(filter::JunkLogFile::forAlchemyRun());
        return run([&] { return host.checkEnds > ends; });
    }
    QList<QByteArray> deles() const
    {
        QList<QByteArray> out;
        for (const QByteArray &c : server.commands)
            if (c.startsWith("DELE"))
                out.append(c);
        return out;
    }

    FakePop3Server server;
};

// The disk is full (a file-size limit just above the log's size): the entries cannot be
// written, so not one message is deleted, the log is as before and the user is told, even with
// error boxes switched off.
TEST_F(JunkLogRunTest, LogThatCannotBeWrittenDeletesNothing)
{
    engine->options.Option3value = 1;
    mark(2, 1);
    mark(3, 1);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails
    rlimit tight = saved;
    tight.rlim_cur = rlim_t(kEarlierRuns.size() + 16);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool ran = deleteWithLog();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    ASSERT_TRUE(ran);

    EXPECT_TRUE(deles().isEmpty());
    EXPECT_EQ(server.messages.size(), 4);
    EXPECT_EQ(logBytes(), kEarlierRuns);
    EXPECT_EQ(shownTexts(), QStringList({QStringLiteral("ゴミメールの記録が書けなかったので削除をやめたぜ")}));
    EXPECT_EQ(engine->junkCounter(), 0);

    // With room again, the same run deletes and logs both.
    dialogs.shown.clear();
    mark(2, 1);
    mark(3, 1);
    ASSERT_TRUE(deleteWithLog());
    EXPECT_EQ(deles(), QList<QByteArray>({"DELE 2", "DELE 3"}));
    const QString log = platform::fromAnsi(logBytes());
    EXPECT_TRUE(log.startsWith(QString::fromLatin1(kEarlierRuns)));
    EXPECT_EQ(log.mid(kEarlierRuns.size()).section(QStringLiteral("\r\n"), 1),
              QStringLiteral("[Acct1]\r\nFrom:sender2@example.jp\r\nSubject:Message 2\r\n\r\n"
                             "From:sender3@example.jp\r\nSubject:Message 3\r\n\r\n"));
    EXPECT_EQ(engine->junkCounter(), 2);
}

// The server refuses one DELE: after its QUIT the log keeps exactly the messages it deleted.
TEST_F(JunkLogRunTest, RefusedDeleLeavesTheLogWithWhatWasDeleted)
{
    server.script = [](const QByteArray &command) -> std::optional<FakeReply> {
        if (command == "DELE 3")
            return FakeReply::line("-ERR Message is locked\r\n");
        return std::nullopt;
    };
    mark(1, 1);
    mark(3, 1);
    mark(4, 1);
    ASSERT_TRUE(deleteWithLog());
    EXPECT_EQ(deles(), QList<QByteArray>({"DELE 1", "DELE 3", "DELE 4"})) << "one batch";
    EXPECT_EQ(server.messages.size(), 2) << "DELE 1 and DELE 4 went through";
    const QString added = platform::fromAnsi(logBytes()).mid(kEarlierRuns.size());
    EXPECT_TRUE(added.contains(QStringLiteral("Subject:Message 1\r\n")));
    EXPECT_TRUE(added.contains(QStringLiteral("Subject:Message 4\r\n")));
    EXPECT_FALSE(added.contains(QStringLiteral("Subject:Message 3\r\n")));
    EXPECT_EQ(added.count(QStringLiteral("From:")), 2);
    EXPECT_EQ(added.count(QStringLiteral(" ---")), 1) << "one date line";
    EXPECT_EQ(engine->junkCounter(), 2);
    EXPECT_EQ(shownTexts(), QStringList({QStringLiteral(" Message is locked\r\n")}));
}

// The server's word on QUIT never comes, or is "-ERR": nothing reaches the log then. At the
// account's next check the pending entries are settled by the ids the server still lists:
// the log names exactly what is gone, once, whether or not the server had deleted it.
TEST_F(JunkLogRunTest, UnansweredQuitLeavesTheEntriesToTheNextCheck)
{
    enum class AtQuit { CloseUndeleted, RefuseUndeleted, DeleteThenClose };
    const struct {
        const char *what;
        AtQuit quit;
        bool deleted;
    } cases[] = {
        {"closed before QUIT's reply", AtQuit::CloseUndeleted, false},
        {"QUIT -ERR", AtQuit::RefuseUndeleted, false},
        {"deleted, then closed before the reply", AtQuit::DeleteThenClose, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(settings::dataFilePath(filter::kJunkJournalFileName));
        QFile log(logPath());
        ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate) && log.write(kEarlierRuns) > 0);
        log.close();
        server.messages = testsupport::numberedMails(4);
        ASSERT_TRUE(check());
        server.script = [this, &c](const QByteArray &command) -> std::optional<FakeReply> {
            if (command != "QUIT")
                return std::nullopt;
            switch (c.quit) {
            case AtQuit::CloseUndeleted:
                return FakeReply::close();
            case AtQuit::RefuseUndeleted:
                return FakeReply{{"-ERR cannot commit\r\n"}, true};
            case AtQuit::DeleteThenClose:
                server.defaultReply(command); // the deletions take effect, the reply is lost
                return FakeReply::close();
            }
            return std::nullopt;
        };
        mark(2, 1);
        mark(4, 1);
        ASSERT_TRUE(deleteWithLog());
        server.script = nullptr;
        EXPECT_EQ(server.messages.size(), c.deleted ? 2 : 4);
        EXPECT_EQ(logBytes(), kEarlierRuns) << "no word from the server, nothing logged";

        // The next check of the account lists what the server holds now.
        QSet<QByteArray> onServer;
        for (int n = 1; n <= server.messages.size(); ++n)
            onServer.insert(server.uid(n));
        const settings::AccountIdentity id = settings::AccountIdentity::of(settings::loadadata(1));
        filter::JunkLogFile::forAlchemyRun()->settle(id, onServer);
        const QString added = platform::fromAnsi(logBytes()).mid(kEarlierRuns.size());
        if (c.deleted)
            EXPECT_EQ(added.section(QStringLiteral("\r\n"), 1),
                      QStringLiteral("[Acct1]\r\nFrom:sender2@example.jp\r\nSubject:Message 2\r\n\r\n"
                                     "From:sender4@example.jp\r\nSubject:Message 4\r\n\r\n"));
        else
            EXPECT_EQ(added, QString());
        EXPECT_FALSE(QFile::exists(settings::dataFilePath(filter::kJunkJournalFileName)));
    }
}

} // namespace
