// The engine against a real Dovecot on loopback: what a user's everyday server really says.
// Dovecot offers UIDL and PIPELINING, so these are the paths by unique id and in batches.

#include "pop3/engine_fixture.h"

#include "blocking_pop3_client.h"
#include "dovecot_server.h"
#include "mail_builder.h"

#include "filter/alchemy_run.h"
#include "filter/junk_log.h"
#include "filter/junk_rules.h"
#include "platform/codepage.h"
#include "settings/checker_options.h"
#include "settings/list_files.h"

#include <QDateTime>
#include <QFile>
#include <QThread>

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

    // Subjects of the user's mailbox as Dovecot has it now, by message number.
    QStringList serverSubjects(const QByteArray &user = "alice", const QByteArray &pass = "secret")
    {
        return testsupport::subjectsOnServer(dovecot.port(), user, pass);
    }
    QStringList listedSubjects(int a = 1) const
    {
        QStringList listed;
        for (int m = 1; m <= table.check(a).mailCount; ++m)
            listed.append(table.entry(m, a).subjectText);
        return listed;
    }
    // Another mail program deletes these message numbers.
    void otherClientDeletes(const QList<int> &numbers)
    {
        BlockingPop3Client other;
        ASSERT_TRUE(other.connectTo(dovecot.port()));
        ASSERT_TRUE(other.login("alice", "secret"));
        for (const int n : numbers)
            ASSERT_TRUE(other.command("DELE " + QByteArray::number(n)).startsWith("+OK"));
        ASSERT_TRUE(other.command("QUIT").startsWith("+OK"));
    }
    void markSubject(const QString &subject)
    {
        for (int m = 1; m <= table.check(1).mailCount; ++m)
            if (table.entry(m, 1).subjectText == subject)
                mark(m, 1);
    }
    // A delete run as the alchemy starts it, with the junk log; up to the end of the re-check.
    bool deleteWithJunkLog()
    {
        const int ends = host.checkEnds;
        engine->startDeleteRun(filter::JunkLogFile::forAlchemyRun());
        return run([&] { return host.checkEnds > ends; });
    }
    QString junkLog() const
    {
        QFile f(settings::dataFilePath(settings::kJunkLogFileName));
        return f.open(QIODevice::ReadOnly) ? platform::fromAnsi(f.readAll()) : QString();
    }

    DovecotServer dovecot;
};

TEST_F(DovecotTest, SecondCheckFetchesOnlyTheNewMessage)
{
    engine->options.Option8value = 1;
    dovecot.deliver("alice", testsupport::numberedMails(3, "Alice"));
    dovecot.deliver("bob", testsupport::numberedMails(2, "Bob"));
    addAccount(1, dovecot.port());
    addAccount(2, dovecot.port(), QStringLiteral("bob"), QStringLiteral("hunter2"));
    ASSERT_TRUE(check());
    EXPECT_EQ(sentCommands(), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "UIDL", "TOP 1 5", "TOP 2 5",
                                           "TOP 3 5", "QUIT", "CAPA", "USER bob", "PASS hunter2", "CAPA", "STAT", "UIDL",
                                           "TOP 1 5", "TOP 2 5", "QUIT"}));
    EXPECT_EQ(engine->newMailCount(), 5);
    table.entry(2, 1).bodyText = QStringLiteral("retrieved before");

    dovecot.deliver("alice", {rawMail("late@example.jp", "Alice 4", "new\n")});
    ASSERT_TRUE(check());
    EXPECT_EQ(sentCommands(), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "UIDL", "TOP 4 5", "QUIT",
                                           "CAPA", "USER bob", "PASS hunter2", "CAPA", "STAT", "UIDL", "QUIT"}));
    EXPECT_EQ(engine->sockLog().count(QStringLiteral("TOP ")), 1) << "the conversation log shows one TOP";
    EXPECT_EQ(listedSubjects(), QStringList({"Alice 1", "Alice 2", "Alice 3", "Alice 4"}));
    EXPECT_EQ(table.entry(2, 1).bodyText, QStringLiteral("retrieved before")) << "kept rows keep what they had";
    EXPECT_EQ(table.check(1).seenCount, 3) << "only the new row gets \"N\"";
    EXPECT_TRUE(table.check(1).hasNewMail);
    EXPECT_FALSE(table.check(2).hasNewMail);
    EXPECT_EQ(engine->newMailCount(), 6);
    EXPECT_EQ(host.caption(), QStringLiteral("6通のメールが届いてるぜ!"));
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dovecot.logText().toStdString();

    // Mail gone and mail come: the list is what a full check would give, nothing fetched twice.
    otherClientDeletes({1, 3});
    dovecot.deliver("alice", {rawMail("later@example.jp", "Alice 5", "newer\n")});
    ASSERT_TRUE(check());
    EXPECT_EQ(sentCommands().mid(0, 8), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "UIDL", "TOP 3 5", "QUIT"}));
    EXPECT_EQ(listedSubjects(), QStringList({"Alice 2", "Alice 4", "Alice 5"}));
    EXPECT_EQ(listedSubjects(), serverSubjects());
    EXPECT_EQ(table.check(1).seenCount, 2);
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
    EXPECT_EQ(sentCommands(), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "UIDL", "TOP 1 5", "TOP 2 5", "QUIT"}));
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
    EXPECT_EQ(sentCommands(), QStringList({"CAPA", "USER alice", "PASS wrong", "QUIT", "CAPA", "USER bob", "PASS hunter2", "CAPA", "STAT",
                                           "UIDL", "TOP 1 5", "QUIT"}));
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
    EXPECT_EQ(sentCommands(), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "UIDL", "RETR 2", "RETR 5", "QUIT"}));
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
    EXPECT_EQ(sentCommands(), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "UIDL", "DELE 1", "DELE 4", "DELE 7", "QUIT",
                                           "CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "UIDL", "QUIT"}))
        << "the re-check knows every id left";
    const QStringList left = {"Message 2", "Message 3", "Message 5", "Message 6", "Message 8"};
    EXPECT_EQ(serverSubjects(), left);
    EXPECT_EQ(listedSubjects(), left);
    EXPECT_FALSE(table.check(1).hasNewMail);
    EXPECT_EQ(engine->junkCounter(), 3);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(DovecotTest, MailAppendedBeforeTheDeleteRunIsLeftAlone)
{
    dovecot.deliver("alice", testsupport::numberedMails(5));
    addAccount(1, dovecot.port());
    ASSERT_TRUE(check());
    dovecot.deliver("alice", {rawMail("a@example.jp", "Arrived 1", "x\n"), rawMail("b@example.jp", "Arrived 2", "y\n")});
    mark(2, 1);
    mark(4, 1);
    ASSERT_TRUE(deleteWithJunkLog());
    EXPECT_EQ(serverSubjects(), QStringList({"Message 1", "Message 3", "Message 5", "Arrived 1", "Arrived 2"}));
    EXPECT_EQ(engine->junkCounter(), 2);
    const QString log = junkLog();
    EXPECT_EQ(log.count(QStringLiteral("From:")), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("Subject:Message 2\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("Subject:Message 4\r\n")));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// Another program deletes a marked message and new mail comes: every number moved. The run
// deletes the other marked message by its id, skips the gone one and says so; the log and the
// counter hold exactly what the server no longer has.
TEST_F(DovecotTest, MarkedMessageGoneElsewhereIsSkippedAndTheRestDeleted)
{
    dovecot.deliver("alice", testsupport::numberedMails(5));
    addAccount(1, dovecot.port());
    ASSERT_TRUE(check());
    mark(2, 1);
    mark(4, 1);
    otherClientDeletes({1, 2});
    dovecot.deliver("alice", {rawMail("a@example.jp", "Arrived", "x\n")});

    ASSERT_TRUE(deleteWithJunkLog());
    EXPECT_EQ(serverSubjects(), QStringList({"Message 3", "Message 5", "Arrived"}));
    EXPECT_EQ(engine->junkCounter(), 1);
    const QString log = junkLog();
    EXPECT_EQ(log.count(QStringLiteral("From:")), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Subject:Message 4\r\n")));
    EXPECT_TRUE(host.caption().endsWith(QStringLiteral(" (1通はもうサーバに無かったので飛ばしたぜ)"))) << host.caption().toStdString();
    EXPECT_EQ(listedSubjects(), QStringList({"Message 3", "Message 5", "Arrived"}));

    // Retrieval finds its message by id the same way.
    otherClientDeletes({1});
    mark(2, 1); // "Message 5", now number 1 on the server
    ASSERT_TRUE(retrieve());
    EXPECT_TRUE(table.entry(2, 1).bodyText.startsWith(QStringLiteral("Line one of 5"))) << table.entry(2, 1).bodyText.toStdString();
}

// The connection is lost just before QUIT: the server deletes nothing, so nothing is logged or
// counted; the next run deletes the message and logs it then.
TEST_F(DovecotTest, ConnectionCutBeforeQuitLogsAndCountsNothing)
{
    dovecot.deliver("alice", testsupport::numberedMails(4));
    addAccount(1, dovecot.port());
    ASSERT_TRUE(check());
    sentCommands();
    mark(3, 1);
    socket->cutAtSend = "QUIT";
    ASSERT_TRUE(deleteWithJunkLog());
    EXPECT_EQ(serverSubjects(), QStringList({"Message 1", "Message 2", "Message 3", "Message 4"}));
    EXPECT_EQ(engine->junkCounter(), 0);
    EXPECT_TRUE(junkLog().isEmpty()) << junkLog().toStdString();
    const QStringList sent = sentCommands();
    EXPECT_EQ(sent.mid(0, 8), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "UIDL", "DELE 3", "CAPA"}))
        << "the QUIT never left";

    mark(3, 1);
    ASSERT_TRUE(deleteWithJunkLog());
    EXPECT_EQ(serverSubjects(), QStringList({"Message 1", "Message 2", "Message 4"}));
    EXPECT_EQ(engine->junkCounter(), 1);
    EXPECT_EQ(junkLog().count(QStringLiteral("Subject:Message 3\r\n")), 1);
}

// A good message whose body has lines "-ERR ..." that each begin a receive, then more good
// mail and junk; the alchemy with the default rules deletes exactly the junk.
TEST_F(DovecotTest, ErrLinesInABodyNeverPassForTheServersStatus)
{
    const QList<QByteArray> mails = {
        rawMail(jisWord(QStringLiteral("田中")) + " <tanaka@example.jp>", jisWord(QStringLiteral("障害報告")),
                "-ERR at 4096 is what the log said\n-ERR again\n+OK and this\nend\n"),
        rawMail(jisWord(QStringLiteral("鈴木")) + " <suzuki@example.jp>", jisWord(QStringLiteral("議事録")), "ok\n"),
        rawMail("spam@example.com", "Cheap pills", "buy\n"),
        rawMail(jisWord(QStringLiteral("高橋")) + " <takahashi@example.jp>", jisWord(QStringLiteral("予定")), "ok\n"),
        rawMail("promo@example.com", "Win a prize", "click\n"),
    };
    dovecot.deliver("alice", mails);
    addAccount(1, dovecot.port());
    socket->cutBefore = "-ERR";
    ASSERT_TRUE(check());
    bool cut = false;
    for (const QByteArray &chunk : socket->received)
        cut = cut || chunk.startsWith("-ERR at 4096");
    EXPECT_TRUE(cut) << "a receive began with the body line";
    ASSERT_EQ(table.check(1).mailCount, 5);
    EXPECT_TRUE(dialogs.shown.isEmpty());

    const filter::JunkRules rules(settings::splitCrLf(settings::defaultFilterText()), {});
    const int junk = filter::markJunk(table, [](int) { return true; },
                                      [&rules](const pop3::MailEntry &e) { return rules.matchCount(e); });
    EXPECT_EQ(junk, 2);
    ASSERT_TRUE(deleteWithJunkLog());
    EXPECT_EQ(serverSubjects().size(), 3);
    EXPECT_EQ(listedSubjects(), QStringList({QStringLiteral("障害報告"), QStringLiteral("議事録"), QStringLiteral("予定")}));
    EXPECT_EQ(engine->junkCounter(), 2);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

} // namespace

namespace {

// An account edited in place (alice -> bob on the same server, the account count unchanged),
// with both mailboxes made in the same second so Dovecot gives them equal UIDL strings: the
// rows of alice's check are dropped before bob's mailbox is touched, so alice's marked junk
// never names one of bob's messages.
TEST_F(DovecotTest, AccountEditedInPlaceNeverDeletesTheOtherUsersMail)
{
    // Pairs of users, so one pair surely has its mailboxes first opened within one second.
    // A server as users run it: a new process per session, so no process carries the last
    // UIDVALIDITY it gave from one mailbox to the next.
    DovecotServer own;
    own.newProcessPerSession();
    const QList<QByteArray> users = {"a1", "b1", "a2", "b2", "a3", "b3"};
    for (const QByteArray &user : users)
        own.addUser(user, "pw");
    ASSERT_TRUE(own.start()) << own.error().toStdString();
    const auto open = [&](const QByteArray &user, const QByteArray &command) {
        BlockingPop3Client client;
        EXPECT_TRUE(client.connectTo(own.port()));
        EXPECT_TRUE(client.login(user, "pw"));
        const QByteArray reply = client.multiLine(command);
        client.command("QUIT");
        return reply;
    };
    const auto subjects = [&](const QByteArray &user) {
        QStringList out;
        for (const QByteArray &line : open(user, "UIDL").split('\n')) {
            const int n = line.split(' ').value(0).toInt();
            if (n <= 0)
                continue;
            const QByteArray top = open(user, "TOP " + QByteArray::number(n) + " 0");
            const qsizetype at = top.indexOf("\r\nSubject: ");
            out.append(QString::fromLatin1(top.mid(at + 11, top.indexOf("\r\n", at + 2) - at - 11)));
        }
        return out;
    };
    QByteArray alice;
    QByteArray bob;
    for (int pair = 0; pair < 3 && alice.isEmpty(); ++pair) {
        const QByteArray a = users[2 * pair];
        const QByteArray b = users[2 * pair + 1];
        own.deliver(a, {rawMail("a@example.jp", "Alice keeps", "a\n"), rawMail("spam@example.jp", "Alice junk", "j\n")});
        own.deliver(b, {rawMail("b@example.jp", "Bob one", "b\n"), rawMail("b@example.jp", "Bob two", "b\n")});
        while (QDateTime::currentDateTime().time().msec() > 100)
            QThread::msleep(10);
        // UIDVALIDITY is the second a mailbox is first opened; equal ones give equal ids.
        if (open(a, "UIDL") == open(b, "UIDL")) {
            alice = a;
            bob = b;
        }
    }
    ASSERT_FALSE(alice.isEmpty()) << "no pair of mailboxes with equal ids";

    addAccount(1, own.port(), QString::fromLatin1(alice), QStringLiteral("pw"));
    ASSERT_TRUE(check());
    markSubject(QStringLiteral("Alice junk"));
    settings::Account account = settings::loadadata(1);
    account.Uname = QString::fromLatin1(bob);
    settings::saveadata(1, account);

    ASSERT_TRUE(deleteWithJunkLog());
    EXPECT_EQ(subjects(bob), QStringList({"Bob one", "Bob two"}));
    EXPECT_EQ(subjects(alice), QStringList({"Alice keeps", "Alice junk"}));
    EXPECT_FALSE(junkLog().contains(QStringLiteral("junk"))) << junkLog().toStdString();
    EXPECT_EQ(engine->junkCounter(), 0);
    EXPECT_EQ(listedSubjects(), QStringList({"Bob one", "Bob two"}));
    EXPECT_EQ(table.entry(2, 1).junkMark, 0);
}

} // namespace
