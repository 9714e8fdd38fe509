// The retrieve and delete runs against the scripted fake server: the commands on the wire,
// bodies stored, marks, captions, the counter, the guard against changed mailboxes, time-up.

#include "pop3/engine_fixture.h"

#include "fake_pop3_server.h"
#include "mail_builder.h"

using pop3test::EngineTest;
using testsupport::FakePop3Server;
using testsupport::FakeReply;

namespace {

// A fake server holding seven numbered mails, registered as account 1 on its port.
class RunTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        server.messages = testsupport::numberedMails(7);
        // The fake server counts its output as consumed once the engine's socket has received as
        // many bytes as the server sent.
        server.consumed = [this] { return socket->bytesReceived == server.bytesSent; };
        addAccount(1, server.port());
    }
    // A check first, so the table and the counts are those of the mailbox.
    void checked()
    {
        // A check runs first so the table holds this mailbox. The recorders are then cleared, so
        // each test sees only its own run.
        ASSERT_TRUE(check());
        server.commands.clear();
        host.calls.clear();
        host.captions.clear();
        dialogs.shown.clear();
    }
    FakePop3Server server;
};

TEST_F(RunTest, RetrieveFetchesTheMarkedMessagesOverOneConnection)
{
    checked();
    // The caption set here must come back when the run ends, as checked below.
    host.setCaption(QStringLiteral("7通のメールが届いてるぜ!"));
    mark(2, 1);
    mark(5, 1);
    ASSERT_TRUE(retrieve());

    // The first CAPA … LIST is the check's connection; the retrieve run adds one more. Each marked
    // message is proved with TOP n 0 before RETR n, and QUIT comes once at the end.
    EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 2 0", "RETR 2", "TOP 5 0", "RETR 5", "QUIT"}));
    EXPECT_EQ(server.connections, 2);
    EXPECT_TRUE(table.entry(2, 1).bodyText.startsWith(QStringLiteral("Line one of 2\r\n")));
    EXPECT_TRUE(table.entry(5, 1).bodyText.startsWith(QStringLiteral("Line one of 5\r\n")));
    EXPECT_TRUE(table.entry(5, 1).bodyText.contains(QStringLiteral("Line seven")));
    EXPECT_TRUE(table.entry(1, 1).bodyText.isEmpty());
    EXPECT_TRUE(host.captions.contains(QStringLiteral("ポムク LAN -メール取得中:Acct1-")));
    EXPECT_EQ(host.caption(), QStringLiteral("7通のメールが届いてるぜ!")) << "savedCaption back";
    EXPECT_EQ(host.count(QStringLiteral("ClearMarks")), 1);
    EXPECT_TRUE(host.mailBox);
    EXPECT_FALSE(host.busy);
    // The count stays at the 7 left by the check.
    EXPECT_EQ(engine->newMailCount(), 7) << "a retrieve run leaves the count alone";
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(RunTest, RetrievedOrUncheckedAccountsAreServedOnlyForWhatIsWanted)
{
    FakePop3Server second;
    second.messages = testsupport::numberedMails(3, "Other");
    addAccount(2, second.port());
    checked();
    second.commands.clear();
    // Account 2's Check flag is cleared, yet it is still served. Account 1's only marked message
    // already has a body, so account 1 gets no connection at all.
    setCheckFlag(2, 0); // retrieval does not consult Check
    mark(1, 1);
    table.entry(1, 1).bodyText = QStringLiteral("already here");
    mark(3, 2);
    ASSERT_TRUE(retrieve());
    EXPECT_TRUE(server.commands.isEmpty()) << "everything marked there is retrieved already";
    EXPECT_EQ(texts(second.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 3 0", "RETR 3", "QUIT"}));
    EXPECT_EQ(table.entry(1, 1).bodyText, QStringLiteral("already here"));
    EXPECT_TRUE(table.entry(3, 2).bodyText.startsWith(QStringLiteral("Line one of 3")));
}

TEST_F(RunTest, RetrieveResponseSplitInsideTheTerminator)
{
    checked();
    const QByteArray retr = server.multiLine(3, -1);
    server.script = [&](const QByteArray &command) -> std::optional<FakeReply> {
        if (command == "RETR 3")
            return FakeReply::split(retr, {int(retr.size()) - 4, int(retr.size()) - 2});
        return std::nullopt;
    };
    engine->options.Option8value = 1;
    mark(3, 1);
    mark(4, 1);
    ASSERT_TRUE(retrieve());
    EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 3 0", "RETR 3", "TOP 4 0", "RETR 4", "QUIT"}));
    EXPECT_TRUE(table.entry(3, 1).bodyText.startsWith(QStringLiteral("Line one of 3")));
    EXPECT_TRUE(engine->sockLog().contains(QStringLiteral("Subject: Message 3\r\n")));
    // The log records each command followed by an extra CR LF, with the password replaced by
    // asterisks.
    EXPECT_TRUE(engine->sockLog().startsWith(QStringLiteral("CAPA\r\n\r\nUSER alice\r\n\r\nPASS ******************************\r\n")));
}

// Without UIDL a marked message is taken at its number only when TOP n 0 proves it there.
TEST_F(RunTest, RetrieveOnAChangedMailboxSkipsWhatItCannotProve)
{
    FakePop3Server second;
    second.messages = testsupport::numberedMails(2);
    addAccount(2, second.port());
    checked();
    second.commands.clear();
    // After message 1 is removed, number 2 holds what was message 3. TOP 2 0 reveals the change,
    // so no RETR is sent, QUIT follows, and the caption gets a suffix counting one skipped
    // message. Account 2 is unchanged and is served normally.
    server.messages.removeAt(0); // another program took message 1: the numbers moved
    mark(2, 1);
    mark(1, 2);
    ASSERT_TRUE(retrieve());
    EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 2 0", "QUIT"}));
    EXPECT_TRUE(table.entry(2, 1).bodyText.isEmpty()) << "message 3 is at number 2 now";
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_TRUE(host.caption().endsWith(QStringLiteral(" (1通はもうサーバに無かったので飛ばしたぜ)"))) << host.caption().toStdString();
    EXPECT_EQ(texts(second.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 1 0", "RETR 1", "QUIT"}));
    EXPECT_FALSE(table.entry(1, 2).bodyText.isEmpty());
}

TEST_F(RunTest, RetrieveErrEndsTheAccountWithItsText)
{
    checked();
    server.script = [](const QByteArray &command) -> std::optional<FakeReply> {
        if (command == "RETR 6")
            return FakeReply::line("-ERR Message is gone\r\n");
        return std::nullopt;
    };
    mark(6, 1);
    ASSERT_TRUE(retrieve());
    EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 6 0", "RETR 6", "QUIT"}));
    EXPECT_EQ(shownTexts(), QStringList({" Message is gone\r\n"}));
    EXPECT_TRUE(host.captions.contains(QStringLiteral("ポムク LAN")));
}

TEST_F(RunTest, DeleteRemovesTheMarkedMessagesThenChecksAgain)
{
    checked();
    // The counter starts at 10 and grows by one for each acknowledged DELE, giving 13 after three.
    engine->setJunkCounter(10);
    mark(1, 1);
    mark(4, 1);
    mark(7, 1);
    ASSERT_TRUE(deleteMarked());

    EXPECT_EQ(texts(server.commands),
              QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 1 0", "DELE 1", "TOP 4 0", "DELE 4", "TOP 7 0", "DELE 7", "QUIT",
                           // the re-check
                           "CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 1 5", "TOP 2 5", "TOP 3 5", "TOP 4 5", "QUIT"}));
    EXPECT_EQ(engine->junkCounter(), 13);
    EXPECT_TRUE(host.captions.contains(QStringLiteral("ポムク LAN -メール削除中:Acct1-")));
    EXPECT_TRUE(engine->recheckAfterDelete());
    EXPECT_FALSE(table.check(1).hasNewMail);
    EXPECT_EQ(table.check(1).mailCount, 4);
    QStringList subjects;
    for (int m = 1; m <= 4; ++m)
        subjects.append(table.entry(m, 1).subjectText);
    EXPECT_EQ(subjects, QStringList({"Message 2", "Message 3", "Message 5", "Message 6"}));
    // The re-check after deletion does not start the mail-arrival sequence.
    EXPECT_EQ(host.count(QStringLiteral("startMailArrival")), 0);
    EXPECT_EQ(host.count(QStringLiteral("returnMascotToBase")), 1);
    EXPECT_EQ(host.caption(), QStringLiteral("4通のメールが届いてるぜ!"));
}

TEST_F(RunTest, JunkCounterStopsAt99999)
{
    checked();
    // 99998 plus three deletions would be 100001; the counter stops at 99999.
    engine->setJunkCounter(99998);
    mark(2, 1);
    mark(3, 1);
    mark(5, 1);
    ASSERT_TRUE(deleteMarked());
    EXPECT_EQ(engine->junkCounter(), 99999);
}

TEST_F(RunTest, DeleteOnAChangedMailboxSkipsWhatItCannotProve)
{
    checked();
    // With message 3 gone, TOP 4 0 shows the former message 5. DELE 4 is therefore withheld, and
    // six messages remain.
    server.messages.removeAt(2); // message 3 went away: 4 is now what the list calls 5
    mark(4, 1);
    ASSERT_TRUE(deleteMarked());
    EXPECT_EQ(server.commands.mid(0, 8), QList<QByteArray>({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 4 0", "QUIT"}));
    EXPECT_FALSE(server.commands.contains("DELE 4"));
    EXPECT_EQ(server.messages.size(), 6) << "nothing deleted";
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_TRUE(host.caption().endsWith(QStringLiteral(" (1通はもうサーバに無かったので飛ばしたぜ)"))) << host.caption().toStdString();
    EXPECT_EQ(table.check(1).mailCount, 6) << "the re-check lists the mailbox as it is now";
}

// The options editor re-created the table without the account whose deletion was under way.
TEST_F(RunTest, DeleteForAnAccountThatLeftTheTableIsAbandoned)
{
    FakePop3Server second;
    second.messages = testsupport::numberedMails(3, "Other");
    addAccount(2, second.port());
    checked();
    second.commands.clear();
    second.script = [&](const QByteArray &command) -> std::optional<FakeReply> {
        // While account 2's session is at STAT, the table is re-created with one account. The
        // session then sends QUIT without LIST or DELE.
        if (command == "STAT" && table.accountCount() == 2) {
            engine->options.accountno = 1;
            table.create(1);
        }
        return std::nullopt;
    };
    mark(2, 2);
    ASSERT_TRUE(deleteMarked());
    EXPECT_EQ(second.commands.mid(0, 6), QList<QByteArray>({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "QUIT"}));
    EXPECT_FALSE(second.commands.contains("DELE 2"));
    EXPECT_EQ(second.messages.size(), 3) << "nothing deleted";
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_EQ(table.accountCount(), 1);
}

TEST_F(RunTest, DeleErrKeepsWhatWasAcknowledgedAndMovesOn)
{
    checked();
    // After the -ERR to DELE 5, QUIT follows at once, so DELE 6 is never sent. DELE 2, already
    // acknowledged, takes effect at QUIT.
    server.script = [](const QByteArray &command) -> std::optional<FakeReply> {
        if (command == "DELE 5")
            return FakeReply::line("-ERR No such message\r\n");
        return std::nullopt;
    };
    mark(2, 1);
    mark(5, 1);
    mark(6, 1);
    ASSERT_TRUE(deleteMarked());
    EXPECT_EQ(server.commands.mid(0, 11), QList<QByteArray>({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 2 0",
                                                             "DELE 2", "TOP 5 0", "DELE 5", "QUIT"}));
    EXPECT_EQ(shownTexts(), QStringList({" No such message\r\n"}));
    EXPECT_EQ(table.check(1).mailCount, 6) << "message 2 went at QUIT, 6 stayed";
    // Only DELE 2 counts toward the junk counter.
    EXPECT_EQ(engine->junkCounter(), 1) << "only what the server deleted counts";
}

// A deletion cut short is ended without QUIT: the server then deletes nothing, which is the
// one outcome the log and the counter can be sure of.
TEST_F(RunTest, TimeupDuringTheDeletionsDeletesNothing)
{
    checked();
    // Silence on DELE 7 keeps the session in Deleting until the test fires the time-up by hand.
    server.script = [](const QByteArray &command) -> std::optional<FakeReply> {
        if (command == "DELE 7")
            return FakeReply::silence();
        return std::nullopt;
    };
    engine->setJunkCounter(5);
    mark(3, 1);
    mark(7, 1);
    // The run is started through these two calls rather than deleteMarked, so the test can step in
    // while DELE 7 waits.
    engine->subReset();
    engine->deleNext();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return server.commands.contains("DELE 7"); }));
    EXPECT_EQ(engine->sessionState(), pop3::SessionState::Deleting);
    EXPECT_EQ(host.caption(), QStringLiteral("ポムク LAN -メール削除中:Acct1-"));

    // Firing the time-up drops the connection without QUIT, restores the plain caption and enables
    // deltimer, which leads to the re-check. checkEnds of 2 counts the earlier check and this
    // re-check.
    engine->timeuptimer.fire();
    EXPECT_EQ(host.caption(), QStringLiteral("ポムク LAN"));
    EXPECT_TRUE(engine->deltimer.isEnabled());
    EXPECT_FALSE(engine->socket().isOpen());
    ASSERT_TRUE(run([&] { return host.checkEnds == 2; }));
    EXPECT_EQ(server.commands.value(server.commands.indexOf("DELE 7") + 1), "CAPA")
        << "no QUIT on the deleting connection: the re-check comes next";
    EXPECT_EQ(table.check(1).mailCount, 7) << "DELE 3 was never carried out";
    EXPECT_EQ(engine->junkCounter(), 5);
}

TEST_F(RunTest, CheckDuringARetrieveRunTakesOverForGood)
{
    checked();
    bool hold = true;
    // The first RETR 2 gets no answer. Clearing hold afterwards means a resumed retrieve run would
    // be answered, so a single RETR 2 proves the run did not resume.
    server.script = [&](const QByteArray &command) -> std::optional<FakeReply> {
        if (command == "RETR 2" && hold)
            return FakeReply::silence();
        return std::nullopt;
    };
    mark(2, 1);
    engine->startRetrieve();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return server.commands.contains("RETR 2"); }));
    hold = false;
    ASSERT_TRUE(check());
    testsupport::pumpFor(50);
    // The step timers are fired by hand to give the interrupted run every chance to continue.
    fireStepTimers();
    testsupport::pumpFor(50);
    EXPECT_EQ(server.commands.count("RETR 2"), 1) << "the interrupted retrieve run does not resume";
    EXPECT_FALSE(engine->retrtimer.isEnabled());
    EXPECT_EQ(host.count(QStringLiteral("ClearMarks")), 1) << "only the check's end";
}

} // namespace
