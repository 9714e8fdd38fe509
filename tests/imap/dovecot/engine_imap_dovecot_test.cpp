// IMAP accounts in the checker's engine against a real Dovecot: the rows reach the same
// MailTable as POP3 rows, retrieve, delete and alchemy leave the server's folders right, the
// journal and counter follow what the server confirmed, and pushed mail is checked at once.

#include "pop3/engine_fixture.h"

#include "blocking_imap_client.h"
#include "dovecot_server.h"

#include "filter/junk_log.h"
#include "imap/engine_run.h"
#include "imap/push_watches.h"
#include "platform/codepage.h"
#include "settings/list_files.h"

#include <QFile>
#include <QRegularExpression>

using pop3test::EngineTest;
using testsupport::BlockingImapClient;

namespace {

QByteArray engineMessage(int n)
{
    return "From: sender" + QByteArray::number(n) + "@example.jp\r\n"
           "Subject: note " + QByteArray::number(n) + "\r\n"
           "Message-ID: <e" + QByteArray::number(n) + "@example.jp>\r\n"
           "\r\n"
           "body of " + QByteArray::number(n) + "\r\n";
}

// Keeps what it sends in a list that outlives it (each run's connection goes with the run).
class LoggedSocket : public pop3test::RecordingSocket {
public:
    explicit LoggedSocket(QList<QByteArray> &log) : m_log(log) {}
    qint64 send(const QByteArray &bytes, int *code) override
    {
        m_log.append(bytes);
        return RecordingSocket::send(bytes, code);
    }

private:
    QList<QByteArray> &m_log;
};

class EngineImapTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        server.addUser("alice", "secret");
        server.addUser("bob", "secret");
        server.enableImap();
        if (!server.start())
            GTEST_SKIP() << server.error().toStdString();
        // The IMAP connections are recorded like the POP3 one.
        engine->setAccountRunFactory(
            imap::EngineRun::factory([this] { return std::make_unique<LoggedSocket>(imapSent); }));
    }
    void TearDown() override
    {
        push.reset();
        EngineTest::TearDown();
    }

    void addImapAccount(int n, const QString &password = QStringLiteral("secret"),
                        const QString &user = QStringLiteral("alice"))
    {
        addAccount(n, server.imapPort(), user, password);
        settings::Account a = settings::loadadata(n);
        a.Proto = settings::kProtoImap;
        settings::saveadata(n, a);
    }
    // Every command line the IMAP connections sent, in order.
    QStringList imapCommands() const
    {
        QStringList out;
        for (const QByteArray &bytes : imapSent)
            for (const QByteArray &line : bytes.split('\n'))
                if (!line.trimmed().isEmpty())
                    out.append(QString::fromLatin1(line.trimmed()));
        return out;
    }
    QStringList listedSubjects(int a = 1) const
    {
        QStringList out;
        for (int m = 1; m <= table.check(a).mailCount; ++m)
            out.append(table.entry(m, a).subjectText);
        return out;
    }
    // The folder as another client sees it (UIDs and flags).
    QByteArray folderState(const QByteArray &folder = "INBOX", const QByteArray &user = "alice")
    {
        BlockingImapClient client;
        if (!client.connectTo(server.imapPort()) || !client.login(user, "secret"))
            return "no connection";
        client.command("EXAMINE " + folder);
        const QByteArray state = client.command("UID FETCH 1:* (FLAGS)");
        client.command("LOGOUT");
        return state;
    }
    QString junkLog() const
    {
        QFile f(settings::dataFilePath(settings::kJunkLogFileName));
        return f.open(QIODevice::ReadOnly) ? platform::fromAnsi(f.readAll()) : QString();
    }
    bool deleteRun(std::unique_ptr<pop3::DeletionLog> log)
    {
        const int ends = host.checkEnds;
        engine->startDeleteRun(std::move(log));
        return run([&] { return host.checkEnds > ends; });
    }

    testsupport::DovecotServer server;
    QList<QByteArray> imapSent; // every IMAP command sent, in order
    std::unique_ptr<imap::PushWatches> push;
};

TEST_F(EngineImapTest, CheckAndIncrementalCheckListTheFolderLikeAPop3Mailbox)
{
    server.deliver("alice", {engineMessage(1), engineMessage(2), engineMessage(3)});
    addImapAccount(1);
    ASSERT_TRUE(check());
    EXPECT_EQ(listedSubjects(), QStringList({"note 1", "note 2", "note 3"}));
    EXPECT_EQ(table.entry(1, 1).fromText, QStringLiteral("sender1@example.jp"));
    EXPECT_EQ(engine->newMailCount(), 3);
    EXPECT_TRUE(table.check(1).hasNewMail);
    EXPECT_EQ(table.check(1).seenCount, 0);
    EXPECT_EQ(host.count(QStringLiteral("startMailArrival")), 1);
    EXPECT_EQ(host.successes, QList<int>{1});
    EXPECT_TRUE(table.actionable(1));

    // Another client removes the first; one new message arrives.
    BlockingImapClient other;
    ASSERT_TRUE(other.connectTo(server.imapPort()) && other.login("alice", "secret"));
    ASSERT_TRUE(BlockingImapClient::ok(other.command("SELECT INBOX")));
    ASSERT_TRUE(BlockingImapClient::ok(other.command("UID MOVE 1 Trash")));
    other.command("LOGOUT");
    server.deliver("alice", {engineMessage(4)});
    imapSent.clear();
    table.entry(2, 1).bodyText = QStringLiteral("kept from before");
    ASSERT_TRUE(check());
    EXPECT_EQ(listedSubjects(), QStringList({"note 2", "note 3", "note 4"}));
    EXPECT_EQ(table.entry(1, 1).bodyText, QStringLiteral("kept from before")) << "a kept row stays as it was";
    EXPECT_EQ(table.check(1).seenCount, 2) << "only the new row gets N";
    EXPECT_EQ(engine->newMailCount(), 3);
    const QStringList fetches = imapCommands().filter(QStringLiteral("UID FETCH"));
    ASSERT_EQ(fetches.size(), 1);
    EXPECT_TRUE(fetches[0].contains(QStringLiteral("UID FETCH 4 "))) << fetches[0].toStdString();
    EXPECT_TRUE(imapCommands().filter(QStringLiteral("SELECT")).isEmpty()) << "a check only examines";

    // Nothing new: no arrival walk, and the mail is never marked read.
    const int walks = host.count(QStringLiteral("startMailArrival"));
    ASSERT_TRUE(check());
    EXPECT_EQ(host.count(QStringLiteral("startMailArrival")), walks);
    EXPECT_FALSE(table.check(1).hasNewMail);
    EXPECT_FALSE(folderState().contains("\\Seen")) << folderState().constData();
}

// While nothing left the folder, a check asks only for the UIDs from the last UIDNEXT on; when
// something went meanwhile, the whole folder is listed again so the gone row goes too.
TEST_F(EngineImapTest, IncrementalCheckSearchesOnlyNewUidsWhileNothingWent)
{
    struct Case {
        const char *what;
        QList<QByteArray> otherClient; // commands of another client on INBOX before the check
        int delivered;
        QStringList searches;          // the checker's searches
        QStringList subjects;          // the rows afterwards
    };
    const QList<Case> cases = {
        {"nothing new", {}, 0, {}, {"note 1", "note 2"}},
        {"one new", {}, 1, {"UID SEARCH UID 3:*"}, {"note 1", "note 2", "note 3"}},
        {"one new, one gone", {"UID MOVE 1 Trash"}, 2, {"UID SEARCH UID 4:*", "UID SEARCH RETURN (ALL) UNDELETED"},
         {"note 2", "note 3", "note 4", "note 5"}},
    };
    server.deliver("alice", {engineMessage(1), engineMessage(2)});
    addImapAccount(1);
    ASSERT_TRUE(check());
    EXPECT_EQ(table.check(1).uidNext, 3u);
    EXPECT_EQ(table.check(1).statCount, 2);
    int next = 3;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.otherClient.isEmpty()) {
            BlockingImapClient other;
            ASSERT_TRUE(other.connectTo(server.imapPort()) && other.login("alice", "secret"));
            ASSERT_TRUE(BlockingImapClient::ok(other.command("SELECT INBOX")));
            for (const QByteArray &command : c.otherClient)
                ASSERT_TRUE(BlockingImapClient::ok(other.command(command)));
            other.command("LOGOUT");
        }
        for (int n = 0; n < c.delivered; ++n)
            server.deliver("alice", {engineMessage(next++)});
        imapSent.clear();
        ASSERT_TRUE(check());
        EXPECT_EQ(imapCommands().filter(QStringLiteral("UID SEARCH")).replaceInStrings(QRegularExpression("^p\\d+ "), QString()),
                  c.searches);
        EXPECT_EQ(listedSubjects(), c.subjects);
    }
}

TEST_F(EngineImapTest, FailedCheckKeepsTheRowsStaleAndIsReported)
{
    server.deliver("alice", {engineMessage(1)});
    addImapAccount(1);
    ASSERT_TRUE(check());
    addImapAccount(1, QStringLiteral("wrong"));
    // Only the password changed: the same mailbox, whose rows stay in sight.
    ASSERT_TRUE(check());
    ASSERT_EQ(host.failures.size(), 1);
    EXPECT_EQ(host.failures[0].kind, pop3::CheckFailure::WrongPassword);
    EXPECT_EQ(listedSubjects(), QStringList{"note 1"});
    EXPECT_FALSE(table.actionable(1));
}

TEST_F(EngineImapTest, RetrieveFillsTheMarkedRowsOnly)
{
    server.deliver("alice", {engineMessage(1), engineMessage(2), engineMessage(3)});
    addImapAccount(1);
    ASSERT_TRUE(check());
    mark(2, 1);
    ASSERT_TRUE(retrieve());
    EXPECT_TRUE(table.entry(1, 1).bodyText.isEmpty());
    EXPECT_TRUE(table.entry(2, 1).bodyText.contains(QStringLiteral("body of 2"))) << table.entry(2, 1).bodyText.toStdString();
    EXPECT_TRUE(table.entry(3, 1).bodyText.isEmpty());
    EXPECT_EQ(imapCommands().filter(QStringLiteral("UID FETCH 2 (UID BODY.PEEK[])")).size(), 1)
        << imapCommands().join('\n').toStdString();
    EXPECT_FALSE(folderState().contains("\\Seen")) << folderState().constData();
}

// The user's delete goes to Trash, the alchemy to Junk with the junk log; neither touches
// another client's \Deleted message nor sends a plain EXPUNGE.
TEST_F(EngineImapTest, DeleteAndAlchemyMoveExactlyTheMarkedMessages)
{
    struct Case {
        const char *what;
        QByteArray user; // a mailbox of its own per case
        bool withJournal;
        QByteArray into;
        QByteArray notInto;
    };
    const Case cases[] = {
        {"delete", "alice", false, "Trash", "Junk"},
        {"alchemy", "bob", true, "Junk", "Trash"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(settings::dataFilePath(settings::kJunkLogFileName));
        engine->setJunkCounter(0);
        server.deliver(c.user, {engineMessage(1), engineMessage(2), engineMessage(3), engineMessage(4)});
        addImapAccount(1, QStringLiteral("secret"), QString::fromLatin1(c.user));
        ASSERT_TRUE(check());
        ASSERT_EQ(table.check(1).mailCount, 4);
        BlockingImapClient other;
        ASSERT_TRUE(other.connectTo(server.imapPort()) && other.login(c.user, "secret"));
        ASSERT_TRUE(BlockingImapClient::ok(other.command("SELECT INBOX")));
        ASSERT_TRUE(BlockingImapClient::ok(other.command("UID STORE 4 +FLAGS (\\Deleted)")));
        other.command("LOGOUT");
        imapSent.clear();
        mark(1, 1);
        mark(3, 1);
        ASSERT_TRUE(deleteRun(c.withJournal ? filter::JunkLogFile::forAlchemyRun() : nullptr));

        const QByteArray inbox = folderState("INBOX", c.user);
        EXPECT_EQ(inbox.count("FETCH ("), 2) << inbox.constData();
        EXPECT_TRUE(inbox.contains("UID 2 ") && inbox.contains("UID 4 ")) << inbox.constData();
        EXPECT_TRUE(inbox.contains("\\Deleted")) << "the other client's flag stays";
        EXPECT_FALSE(inbox.contains("\\Seen"));
        EXPECT_EQ(folderState(c.into, c.user).count("FETCH ("), 2);
        EXPECT_EQ(folderState(c.notInto, c.user).count("FETCH ("), 0);
        for (const QString &line : imapCommands())
            EXPECT_FALSE(line.endsWith(QStringLiteral(" EXPUNGE"))) << line.toStdString();
        // The re-check lists what is left; a message flagged \Deleted is on its way out.
        EXPECT_EQ(listedSubjects(), QStringList{"note 2"});
        EXPECT_EQ(engine->junkCounter(), 2);
        const QString log = junkLog();
        if (c.withJournal) {
            EXPECT_EQ(log.count(QStringLiteral("From:")), 2) << log.toStdString();
            EXPECT_TRUE(log.contains(QStringLiteral("Subject:note 1\r\n")));
            EXPECT_TRUE(log.contains(QStringLiteral("Subject:note 3\r\n")));
        } else {
            EXPECT_TRUE(log.isEmpty()) << log.toStdString();
        }
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('\n').toStdString();
    }
}

TEST_F(EngineImapTest, ChangedUidValidityDropsTheAccountsRows)
{
    server.deliver("alice", {engineMessage(1), engineMessage(2)});
    addImapAccount(1);
    ASSERT_TRUE(check());
    const quint32 before = table.check(1).uidValidity;
    ASSERT_NE(before, 0u);
    table.entry(1, 1).bodyText = QStringLiteral("old generation");
    QByteArray out;
    ASSERT_EQ(server.doveadm({QStringLiteral("mailbox"), QStringLiteral("update"), QStringLiteral("--uid-validity"),
                              QString::number(before + 1000), QStringLiteral("-u"), QStringLiteral("alice"),
                              QStringLiteral("INBOX")}, &out), 0) << out.constData();

    // A delete of an old UID would act on whatever has it now: nothing is removed, the rows go.
    mark(1, 1);
    ASSERT_TRUE(deleteRun(nullptr));
    EXPECT_EQ(server.messageFiles("alice").size(), 2);
    EXPECT_EQ(table.check(1).uidValidity, before + 1000) << "the re-check lists the new generation";
    EXPECT_EQ(listedSubjects(), QStringList({"note 1", "note 2"}));
    EXPECT_TRUE(table.entry(1, 1).bodyText.isEmpty());
    EXPECT_EQ(table.check(1).seenCount, 0);
}

// Mail delivered while the push connection idles reaches the list without a timed check,
// also after the server cut the connection and it was made again.
TEST_F(EngineImapTest, PushedMailReachesTheListAndACutConnectionIsReopened)
{
    server.deliver("alice", {engineMessage(1)});
    addImapAccount(1);
    ASSERT_TRUE(check());
    push = std::make_unique<imap::PushWatches>(table);
    QObject::connect(push.get(), &imap::PushWatches::checkAccount, push.get(),
                     [this](int a) { engine->checkAccounts({a}); });
    push->sync(1);
    ASSERT_EQ(push->watchCount(), 1);
    imap::IdleWatch *watch = push->watchOf(1);
    ASSERT_TRUE(run([&] { return watch->state() == imap::IdleWatch::State::Idling; }));

    const int walks = host.count(QStringLiteral("startMailArrival"));
    server.deliver("alice", {engineMessage(2)});
    ASSERT_TRUE(run([&] { return table.check(1).mailCount == 2; })) << "no check came of the push";
    ASSERT_TRUE(run([&] { return host.count(QStringLiteral("startMailArrival")) > walks; }));
    EXPECT_EQ(listedSubjects(), QStringList({"note 1", "note 2"}));

    QByteArray out;
    ASSERT_EQ(server.doveadm({QStringLiteral("kick"), QStringLiteral("alice")}, &out), 0) << out.constData();
    ASSERT_TRUE(run([&] { return watch->state() == imap::IdleWatch::State::Pausing; }));
    watch->pauseTimer().fire();
    ASSERT_TRUE(run([&] { return watch->state() == imap::IdleWatch::State::Idling; }));
    server.deliver("alice", {engineMessage(3)});
    ASSERT_TRUE(run([&] { return table.check(1).mailCount == 3; }));

    // Offline nothing connects; back online the connection is made at once.
    push->setOnline(false);
    EXPECT_EQ(watch->state(), imap::IdleWatch::State::Offline);
    push->setOnline(true);
    ASSERT_TRUE(run([&] { return watch->state() == imap::IdleWatch::State::Idling; }));

    // An account that leaves IMAP loses its watch.
    settings::Account a = settings::loadadata(1);
    a.Proto = settings::kProtoPop3;
    settings::saveadata(1, a);
    push->sync(1);
    EXPECT_EQ(push->watchCount(), 0);
}

} // namespace
