// The engine against a real Dovecot on loopback: what a user's everyday server really says.

#include "pop3/engine_fixture.h"

#include "blocking_pop3_client.h"
#include "dovecot_server.h"
#include "mail_builder.h"

using pop3test::EngineTest;
using testsupport::BlockingPop3Client;
using testsupport::DovecotServer;
using testsupport::jisWord;
using testsupport::rawMail;

namespace {

class DovecotTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        dovecot.addUser("alice", "secret");
        dovecot.addUser("bob", "hunter2");
        ASSERT_TRUE(dovecot.start()) << dovecot.error().toStdString();
    }

    // The command lines the engine sent since the last call, without their line ends.
    QStringList sentCommands()
    {
        QStringList out;
        for (const QByteArray &bytes : socket->sent)
            out.append(QString::fromLatin1(bytes.chopped(2)));
        socket->sent.clear();
        return out;
    }
    // Subjects of the user's mailbox as Dovecot has it now, by message number.
    QStringList serverSubjects(const QByteArray &user, const QByteArray &pass)
    {
        BlockingPop3Client client;
        EXPECT_TRUE(client.connectTo(dovecot.port()));
        EXPECT_TRUE(client.login(user, pass));
        QStringList subjects;
        const int count = client.stat().first;
        for (int n = 1; n <= count; ++n) {
            const QByteArray top = client.multiLine("TOP " + QByteArray::number(n) + " 0");
            const qsizetype at = top.indexOf("\r\nSubject: ");
            subjects.append(QString::fromLatin1(top.mid(at + 11, top.indexOf("\r\n", at + 2) - at - 11)));
        }
        client.command("QUIT");
        return subjects;
    }

    DovecotServer dovecot;
};

TEST_F(DovecotTest, SecondAccountUnchangedCostsNoTop)
{
    dovecot.deliver("alice", testsupport::numberedMails(3, "Alice"));
    dovecot.deliver("bob", testsupport::numberedMails(2, "Bob"));
    addAccount(1, dovecot.port());
    addAccount(2, dovecot.port(), QStringLiteral("bob"), QStringLiteral("hunter2"));
    ASSERT_TRUE(check());
    EXPECT_EQ(sentCommands(), QStringList({"USER alice", "PASS secret", "STAT", "TOP 1 5", "TOP 2 5", "TOP 3 5", "QUIT",
                                           "USER bob", "PASS hunter2", "STAT", "TOP 1 5", "TOP 2 5", "QUIT"}));
    EXPECT_EQ(engine->newMailCount, 5);

    dovecot.deliver("alice", {rawMail("late@example.jp", "Alice 4", "new\n")});
    ASSERT_TRUE(check());
    EXPECT_EQ(sentCommands(), QStringList({"USER alice", "PASS secret", "STAT", "TOP 1 5", "TOP 2 5", "TOP 3 5", "TOP 4 5",
                                           "QUIT", "USER bob", "PASS hunter2", "STAT", "QUIT"}));
    EXPECT_TRUE(table.check(1).hasNewMail);
    EXPECT_FALSE(table.check(2).hasNewMail);
    EXPECT_EQ(table.entry(4, 1).subjectText, QStringLiteral("Alice 4"));
    EXPECT_EQ(table.entry(2, 2).subjectText, QStringLiteral("Bob 2"));
    EXPECT_EQ(engine->newMailCount, 6);
    EXPECT_EQ(host.caption(), QStringLiteral("6通のメールが届いてるぜ!"));
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dovecot.logText().toStdString();
}

TEST_F(DovecotTest, ChangedMailboxGivesDecodedEntries)
{
    const QByteArray multipart =
        "From: " + jisWord(QStringLiteral("経理部")) + " <keiri@example.jp>\r\n"
        "Subject: " + jisWord(QStringLiteral("請求書")) + "\r\n"
        "\t" + jisWord(QStringLiteral("のご送付")) + "\r\n"
        "MIME-Version: 1.0\r\n"
        "Content-Type: multipart/mixed; boundary=\"b1\"\r\n"
        "\r\n"
        "--b1\r\nContent-Type: text/plain; charset=ISO-2022-JP\r\n\r\n" + testsupport::toIso2022jp(QStringLiteral("本文です"))
        + "\r\n--b1\r\nContent-Type: application/pdf; name=\"a.pdf\"\r\n\r\nJVBERi0=\r\n--b1--\r\n";
    dovecot.deliver("alice", {rawMail(jisWord(QStringLiteral("山田 花子")) + " <hanako@example.jp>",
                                      jisWord(QStringLiteral("明日の会議について")), "よろしく\n"),
                              multipart});
    addAccount(1, dovecot.port());
    ASSERT_TRUE(check());
    EXPECT_EQ(sentCommands(), QStringList({"USER alice", "PASS secret", "STAT", "TOP 1 5", "TOP 2 5", "QUIT"}));
    EXPECT_EQ(table.entry(1, 1).fromText, QStringLiteral("山田 花子 <hanako@example.jp>"));
    EXPECT_EQ(table.entry(1, 1).subjectText, QStringLiteral("明日の会議について"));
    EXPECT_EQ(table.entry(1, 1).hasAttach, 0);
    EXPECT_EQ(table.entry(2, 1).fromText, QStringLiteral("経理部 <keiri@example.jp>"));
    EXPECT_EQ(table.entry(2, 1).subjectText, QStringLiteral("請求書のご送付"));
    EXPECT_EQ(table.entry(2, 1).hasAttach, -1);
    EXPECT_EQ(table.check(1).mailCount, 2);
    EXPECT_TRUE(table.check(1).hasNewMail);

    // Retrieving the multipart one stores the text part and the attachment's name.
    mark(2, 1);
    ASSERT_TRUE(retrieve());
    EXPECT_TRUE(table.entry(2, 1).bodyText.contains(QStringLiteral("本文です")));
    EXPECT_FALSE(table.entry(2, 1).bodyText.contains(QStringLiteral("JVBERi0=")));
    EXPECT_EQ(table.entry(2, 1).attachNames, QStringLiteral("\"a.pdf\" "));
}

TEST_F(DovecotTest, ErrOnPassIsShownAndTheNextAccountFollows)
{
    dovecot.deliver("bob", testsupport::numberedMails(1, "Bob"));
    addAccount(1, dovecot.port(), QStringLiteral("alice"), QStringLiteral("wrong"));
    addAccount(2, dovecot.port(), QStringLiteral("bob"), QStringLiteral("hunter2"));
    ASSERT_TRUE(check());
    EXPECT_EQ(sentCommands(), QStringList({"USER alice", "PASS wrong", "QUIT", "USER bob", "PASS hunter2", "STAT",
                                           "TOP 1 5", "QUIT"}));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral(" [AUTH] Authentication failed.\r\n"));
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("ポムク LAN"));
    EXPECT_EQ(table.check(1).mailCount, 0);
    EXPECT_EQ(table.check(2).mailCount, 1);
}

TEST_F(DovecotTest, RetrieveOfMarkedTwoAndFiveUsesOneConnection)
{
    dovecot.deliver("alice", testsupport::numberedMails(6));
    addAccount(1, dovecot.port());
    ASSERT_TRUE(check());
    sentCommands();
    const int connections = socket->created;
    mark(2, 1);
    mark(5, 1);
    ASSERT_TRUE(retrieve());
    EXPECT_EQ(sentCommands(), QStringList({"USER alice", "PASS secret", "STAT", "RETR 2", "RETR 5", "QUIT"}));
    EXPECT_EQ(socket->created, connections + 1);
    EXPECT_TRUE(table.entry(2, 1).bodyText.startsWith(QStringLiteral("Line one of 2\r\nLine two")));
    EXPECT_TRUE(table.entry(5, 1).bodyText.startsWith(QStringLiteral("Line one of 5\r\nLine two")));
    EXPECT_TRUE(table.entry(5, 1).bodyText.contains(QStringLiteral("Line seven")));
    EXPECT_TRUE(table.entry(3, 1).bodyText.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(DovecotTest, DeleteOfMarkedOneFourSevenLeavesExactlyTheOthers)
{
    dovecot.deliver("alice", testsupport::numberedMails(8));
    addAccount(1, dovecot.port());
    ASSERT_TRUE(check());
    sentCommands();
    mark(1, 1);
    mark(4, 1);
    mark(7, 1);
    ASSERT_TRUE(deleteMarked());
    EXPECT_EQ(sentCommands(), QStringList({"USER alice", "PASS secret", "STAT", "DELE 1", "DELE 4", "DELE 7", "QUIT",
                                           "USER alice", "PASS secret", "STAT", "TOP 1 5", "TOP 2 5", "TOP 3 5",
                                           "TOP 4 5", "TOP 5 5", "QUIT"}));
    const QStringList left = {"Message 2", "Message 3", "Message 5", "Message 6", "Message 8"};
    EXPECT_EQ(serverSubjects("alice", "secret"), left);
    QStringList listed;
    for (int m = 1; m <= table.check(1).mailCount; ++m)
        listed.append(table.entry(m, 1).subjectText);
    EXPECT_EQ(listed, left);
    EXPECT_FALSE(table.check(1).hasNewMail);
    EXPECT_EQ(engine->junkCounter, 3);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(DovecotTest, ChangedMailboxStopsDeletionAndRetrieval)
{
    dovecot.deliver("alice", testsupport::numberedMails(5));
    addAccount(1, dovecot.port());
    ASSERT_TRUE(check());
    sentCommands();

    // Another mail program removes message 1: the list's 4 is the server's 3 now.
    BlockingPop3Client other;
    ASSERT_TRUE(other.connectTo(dovecot.port()));
    ASSERT_TRUE(other.login("alice", "secret"));
    ASSERT_TRUE(other.command("DELE 1").startsWith("+OK"));
    ASSERT_TRUE(other.command("QUIT").startsWith("+OK"));

    mark(4, 1);
    ASSERT_TRUE(retrieve());
    EXPECT_EQ(sentCommands(), QStringList({"USER alice", "PASS secret", "STAT", "QUIT"}));
    EXPECT_TRUE(table.entry(4, 1).bodyText.isEmpty());

    mark(4, 1);
    ASSERT_TRUE(deleteMarked());
    const QStringList deleteRun = sentCommands().mid(0, 4);
    EXPECT_EQ(deleteRun, QStringList({"USER alice", "PASS secret", "STAT", "QUIT"}));
    EXPECT_EQ(serverSubjects("alice", "secret"), QStringList({"Message 2", "Message 3", "Message 4", "Message 5"}));
    EXPECT_EQ(shownTexts(), QStringList({QStringLiteral("サーバのメールが変わっていたので取得を中止したぜ"),
                                         QStringLiteral("サーバのメールが変わっていたので削除を中止したぜ")}));
}

} // namespace
