// The IMAP session against a real Dovecot: what the server's folders hold afterwards is the
// judge, read from outside with a plain client and from the maildir.

#include "blocking_imap_client.h"
#include "dovecot_server.h"
#include "imap/session_runner.h"

#include <gtest/gtest.h>

using namespace imap;
using imaptest::imapAccount;
using imaptest::rowsFor;
using imaptest::runSession;

namespace {

// Builds a small message numbered n, with an empty subject standing for "note n". For example,
// message(4) has subject "note 4" and a body starting "line one of 4", so tests can tell rows
// apart by number.
QByteArray message(int n, const QByteArray &subject = QByteArray())
{
    return "From: sender" + QByteArray::number(n) + "@example.jp\r\n"
           "To: alice@example.jp\r\n"
           "Subject: " + (subject.isEmpty() ? "note " + QByteArray::number(n) : subject) + "\r\n"
           "Message-ID: <m" + QByteArray::number(n) + "@example.jp>\r\n"
           "\r\n"
           "line one of " + QByteArray::number(n) + "\r\nline two\r\n";
}

class ImapDovecotTest : public ::testing::Test {
protected:
    // Each test gets a freshly started server holding alice. Where the server cannot start, the
    // test is skipped, not failed.
    void SetUp() override
    {
        server.addUser("alice", "secret");
        server.enableImap();
        if (!server.start())
            GTEST_SKIP() << server.error().toStdString();
        account = imapAccount(server.imapPort());
    }

    // A plain client logged in and with INBOX selected, as another mail program would be.
    bool otherClient(testsupport::BlockingImapClient &client)
    {
        // The && chain sends SELECT only after both the connection and the login succeeded.
        return client.connectTo(server.imapPort()) && client.login("alice", "secret")
            && testsupport::BlockingImapClient::ok(client.command("SELECT INBOX"));
    }

    QByteArray flagsOfInbox()
    {
        testsupport::BlockingImapClient client;
        if (!client.connectTo(server.imapPort()) || !client.login("alice", "secret"))
            return "no connection";
        client.command("EXAMINE INBOX");
        // EXAMINE opens INBOX read-only, so looking at the flags cannot itself set \Seen. The
        // reply holds one FETCH line per message.
        return client.command("FETCH 1:* (UID FLAGS)");
    }

    // Collects the subjects in the order rows() yields them.
    QList<QString> subjects(const MailboxRows &rows)
    {
        QList<QString> out;
        for (const pop3::MailEntry &e : rows.rows())
            out.append(e.subjectText);
        return out;
    }

    testsupport::DovecotServer server;
    settings::Account account;
};

TEST_F(ImapDovecotTest, CheckListsSenderAndSubjectAndNeverSetsSeen)
{
    // The first subject is a MIME encoded-word. The assertion below expects the check to hand back
    // the decoded text, not the raw header.
    server.deliver("alice", {message(1, "=?ISO-2022-JP?B?GyRCJUYlOSVIGyhC?="), message(2), message(3)});
    MailboxRows rows = rowsFor(account);
    const auto run = runSession(account, rows, {SessionTask::Kind::Check, {}});
    ASSERT_EQ(run.state, MailboxSession::State::Committed) << run.text.toStdString();
    EXPECT_TRUE(run.ended);
    ASSERT_EQ(rows.rows().size(), 3);
    EXPECT_EQ(subjects(rows), (QList<QString>{QStringLiteral("テスト"), QStringLiteral("note 2"), QStringLiteral("note 3")}));
    EXPECT_EQ(rows.rows().first().fromText, QStringLiteral("sender1@example.jp"));
    // All three count as new because the rows started empty. knownKey is set by the committed
    // check and carries a non-zero UIDVALIDITY.
    EXPECT_EQ(rows.newAtLastCheck().size(), 3);
    ASSERT_TRUE(rows.knownKey().has_value());
    EXPECT_NE(rows.knownKey()->uidValidity, 0u);

    // Read through a separate connection after the session ended. Three FETCH lines and no \Seen
    // show that the check listed every message without marking it read.
    const QByteArray flags = flagsOfInbox();
    EXPECT_EQ(flags.count("FETCH"), 3) << flags.constData();
    EXPECT_FALSE(flags.contains("\\Seen")) << flags.constData();
}

TEST_F(ImapDovecotTest, IncrementalCheckFetchesOnlyNewMessagesAndDropsVanishedOnes)
{
    server.deliver("alice", {message(1), message(2), message(3)});
    MailboxRows rows = rowsFor(account);
    ASSERT_EQ(runSession(account, rows, {SessionTask::Kind::Check, {}}).state, MailboxSession::State::Committed);
    ASSERT_EQ(rows.rows().size(), 3);
    // A note on the kept rows that a fetch of them again would wipe out.
    for (pop3::MailEntry &e : rows.rows())
        e.bodyText = QStringLiteral("kept");

    // Another client removes UID 2 for good, and then a fourth message is delivered. The next
    // check thus meets one vanished and one new message at once.
    testsupport::BlockingImapClient other;
    ASSERT_TRUE(otherClient(other));
    ASSERT_TRUE(other.ok(other.command("UID STORE 2 +FLAGS (\\Deleted)")));
    ASSERT_TRUE(other.ok(other.command("UID EXPUNGE 2")));
    other.command("LOGOUT");
    server.deliver("alice", {message(4)});

    // UID 2 is gone. Rows 1 and 3 keep the "kept" bodies, which a fetch of them again would have
    // emptied, and only UID 4 counts as new.
    ASSERT_EQ(runSession(account, rows, {SessionTask::Kind::Check, {}}).state, MailboxSession::State::Committed);
    EXPECT_EQ(rows.rows().keys(), (QList<Uid>{1, 3, 4}));
    EXPECT_EQ(rows.newAtLastCheck(), QList<Uid>{4});
    EXPECT_EQ(rows.rows()[1].bodyText, QStringLiteral("kept"));
    EXPECT_EQ(rows.rows()[3].bodyText, QStringLiteral("kept"));
    EXPECT_EQ(rows.rows()[4].subjectText, QStringLiteral("note 4"));

    // Nothing changed: nothing new, nothing gone.
    ASSERT_EQ(runSession(account, rows, {SessionTask::Kind::Check, {}}).state, MailboxSession::State::Committed);
    EXPECT_EQ(rows.rows().keys(), (QList<Uid>{1, 3, 4}));
    EXPECT_TRUE(rows.newAtLastCheck().isEmpty());
}

TEST_F(ImapDovecotTest, RetrieveFetchesTheMarkedBodiesWithoutSettingSeen)
{
    server.deliver("alice", {message(1), message(2)});
    MailboxRows rows = rowsFor(account);
    ASSERT_EQ(runSession(account, rows, {SessionTask::Kind::Check, {}}).state, MailboxSession::State::Committed);
    // Retrieve is asked for UID 2 only. Row 1 must stay without a body, and fetching the body must
    // not leave \Seen on the server.
    const auto run = runSession(account, rows, {SessionTask::Kind::Retrieve, {2}});
    ASSERT_EQ(run.state, MailboxSession::State::Committed) << run.text.toStdString();
    EXPECT_TRUE(rows.rows()[1].bodyText.isEmpty());
    EXPECT_TRUE(rows.rows()[2].bodyText.contains(QStringLiteral("line one of 2"))) << rows.rows()[2].bodyText.toStdString();
    EXPECT_FALSE(flagsOfInbox().contains("\\Seen"));
}

// Delete goes to the \Trash folder, alchemy to \Junk; another client's \Deleted message and
// the unmarked one stay in INBOX as they were.
TEST_F(ImapDovecotTest, RemovalMovesExactlyTheMarkedMessagesToTheSpecialUseFolder)
{
    struct Case {
        SessionTask::Kind kind;
        QString into;
        QString notInto;
        Disposal disposal;
    };
    const QList<Case> cases = {
        {SessionTask::Kind::Delete, QStringLiteral("Trash"), QStringLiteral("Junk"), Disposal::MovedToTrash},
        {SessionTask::Kind::Alchemy, QStringLiteral("Junk"), QStringLiteral("Trash"), Disposal::MovedToJunk},
    };
    int user = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.into.toStdString());
        // A fresh mailbox per case: another user on the same server.
        testsupport::DovecotServer own;
        // Each case starts a server of its own for bob, so the moves of the first case leave
        // nothing behind for the second.
        own.addUser("bob", "pw");
        own.enableImap();
        ASSERT_TRUE(own.start()) << own.error().toStdString();
        ++user;
        const settings::Account bob = imapAccount(own.imapPort(), QStringLiteral("bob"), QStringLiteral("pw"));
        own.deliver("bob", {message(1), message(2), message(3), message(4)});
        MailboxRows rows = rowsFor(bob);
        ASSERT_EQ(runSession(bob, rows, {SessionTask::Kind::Check, {}}).state, MailboxSession::State::Committed);

        testsupport::BlockingImapClient other;
        ASSERT_TRUE(other.connectTo(own.imapPort()) && other.login("bob", "pw"));
        ASSERT_TRUE(other.ok(other.command("SELECT INBOX")));
        // The other client flags UID 4 \Deleted and stays connected. The session must move only
        // UIDs 1 and 3, and UID 4 must outlive it, flag and all.
        ASSERT_TRUE(other.ok(other.command("UID STORE 4 +FLAGS (\\Deleted)")));

        const auto run = runSession(bob, rows, {c.kind, {1, 3}});
        ASSERT_EQ(run.state, MailboxSession::State::Committed) << run.text.toStdString();
        EXPECT_FALSE(run.flaggedOnly);
        // lastRemoved lists exactly the marked UIDs, and lastDisposal names the folder kind for
        // each case. The rows left are 2 and 4, because UID 4 is still in the folder.
        EXPECT_EQ(rows.lastRemoved(), (QList<Uid>{1, 3}));
        EXPECT_EQ(rows.lastDisposal(), c.disposal);
        EXPECT_EQ(rows.rows().keys(), (QList<Uid>{2, 4}));

        other.command("NOOP"); // takes in the other session's expunges
        const QByteArray inbox = other.command("UID FETCH 1:* (FLAGS)");
        EXPECT_TRUE(inbox.contains("UID 2 ")) << inbox.constData();
        EXPECT_TRUE(inbox.contains("UID 4 ")) << inbox.constData();
        EXPECT_EQ(inbox.count("FETCH ("), 2) << inbox.constData();
        EXPECT_TRUE(inbox.contains("\\Deleted")) << "the other client's flag stays";
        EXPECT_FALSE(inbox.contains("\\Seen"));
        // Counted in the maildir, apart from IMAP: two files in the target folder and none in the
        // other one.
        EXPECT_EQ(own.messageFiles("bob", c.into).size(), 2);
        EXPECT_EQ(own.messageFiles("bob", c.notInto).size(), 0);
        other.command("LOGOUT");
    }
}

TEST_F(ImapDovecotTest, MarkedMessageAlreadyGoneIsNotReportedRemoved)
{
    server.deliver("alice", {message(1), message(2)});
    MailboxRows rows = rowsFor(account);
    ASSERT_EQ(runSession(account, rows, {SessionTask::Kind::Check, {}}).state, MailboxSession::State::Committed);
    testsupport::BlockingImapClient other;
    ASSERT_TRUE(otherClient(other));
    // UID 1 is moved away before the delete, so of the marked UIDs 1 and 2 only 2 is still there
    // to remove.
    ASSERT_TRUE(other.ok(other.command("UID MOVE 1 Trash")));
    other.command("LOGOUT");

    ASSERT_EQ(runSession(account, rows, {SessionTask::Kind::Delete, {1, 2}}).state, MailboxSession::State::Committed);
    // Only UID 2 is reported. Trash then holds two files, the one moved by the other client and
    // the one moved by the session, and INBOX is empty.
    EXPECT_EQ(rows.lastRemoved(), QList<Uid>{2});
    EXPECT_EQ(server.messageFiles("alice", QStringLiteral("Trash")).size(), 2);
    EXPECT_TRUE(server.messageFiles("alice").isEmpty());
}

TEST_F(ImapDovecotTest, ChangedUidValidityDropsTheRowsAndStopsActionsOnOldUids)
{
    server.deliver("alice", {message(1), message(2)});
    MailboxRows rows = rowsFor(account);
    ASSERT_EQ(runSession(account, rows, {SessionTask::Kind::Check, {}}).state, MailboxSession::State::Committed);
    // doveadm raises UIDVALIDITY by 1000, so every UID the rows remember now belongs to a
    // different generation.
    const quint32 before = rows.knownKey()->uidValidity;
    for (pop3::MailEntry &e : rows.rows())
        e.bodyText = QStringLiteral("old generation");

    QByteArray out;
    ASSERT_EQ(server.doveadm({QStringLiteral("mailbox"), QStringLiteral("update"), QStringLiteral("--uid-validity"),
                              QString::number(before + 1000), QStringLiteral("-u"), QStringLiteral("alice"),
                              QStringLiteral("INBOX")}, &out), 0) << out.constData();

    // A delete or retrieve of the old rows' UIDs would act on whatever has them now.
    for (const SessionTask::Kind kind : {SessionTask::Kind::Delete, SessionTask::Kind::Retrieve}) {
        // Both kinds must end Abandoned with ValidityChanged. The maildir counts after the loop
        // show that neither one touched a message.
        const auto run = runSession(account, rows, {kind, {1}});
        EXPECT_EQ(run.state, MailboxSession::State::Abandoned);
        EXPECT_EQ(run.failure, Failure::ValidityChanged);
    }
    EXPECT_EQ(server.messageFiles("alice").size(), 2);
    EXPECT_TRUE(server.messageFiles("alice", QStringLiteral("Trash")).isEmpty());

    // Only a fresh check takes in the new generation. The key gets the new value, both messages
    // come back as new rows, and the bodies written earlier are gone.
    ASSERT_EQ(runSession(account, rows, {SessionTask::Kind::Check, {}}).state, MailboxSession::State::Committed);
    EXPECT_EQ(rows.knownKey()->uidValidity, before + 1000);
    EXPECT_EQ(rows.rows().size(), 2);
    EXPECT_EQ(rows.newAtLastCheck().size(), 2);
    for (const pop3::MailEntry &e : rows.rows())
        EXPECT_TRUE(e.bodyText.isEmpty());
}

TEST_F(ImapDovecotTest, WrongPasswordIsRefusedLogin)
{
    MailboxRows rows = rowsFor(account);
    // The password is changed after the rows were made. A refused login must leave the rows
    // without a known key.
    account.Passw = QStringLiteral("wrong");
    const auto run = runSession(account, rows, {SessionTask::Kind::Check, {}});
    EXPECT_EQ(run.state, MailboxSession::State::Abandoned);
    EXPECT_EQ(run.failure, Failure::LoginRefused);
    EXPECT_FALSE(rows.knownKey().has_value());
}

TEST_F(ImapDovecotTest, NonAsciiPasswordGoesAsALiteral)
{
    testsupport::DovecotServer own;
    // A server of its own holds a user whose password is not ASCII. The check must log in with it
    // and list the one message.
    own.addUser("carol", "ぱす");
    own.enableImap();
    ASSERT_TRUE(own.start()) << own.error().toStdString();
    const settings::Account carol = imapAccount(own.imapPort(), QStringLiteral("carol"), QStringLiteral("ぱす"));
    own.deliver("carol", {message(1)});
    MailboxRows rows = rowsFor(carol);
    const auto run = runSession(carol, rows, {SessionTask::Kind::Check, {}});
    EXPECT_EQ(run.state, MailboxSession::State::Committed) << run.text.toStdString();
    EXPECT_EQ(rows.rows().size(), 1);
}

} // namespace
