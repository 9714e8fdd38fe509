// The push connection against a real Dovecot: mail delivered while idling is signalled, and a
// connection the server cuts is made again.

#include "dovecot_server.h"
#include "imap/idle_watch.h"
#include "imap/session_runner.h"

#include <gtest/gtest.h>

using namespace imap;
using testsupport::pumpUntil;

namespace {

// The number goes into the subject, so each delivery is a message of its own that the watch must
// notice.
QByteArray idleMessage(int n)
{
    return "From: a@example.jp\r\nSubject: push " + QByteArray::number(n) + "\r\n\r\nhello\r\n";
}

class IdleDovecotTest : public ::testing::Test {
protected:
    // Skips rather than fails where the server cannot start. Otherwise the account points at this
    // test's own IMAP port.
    void SetUp() override
    {
        server.addUser("alice", "secret");
        server.enableImap();
        if (!server.start())
            GTEST_SKIP() << server.error().toStdString();
        account = imaptest::imapAccount(server.imapPort());
    }

    testsupport::DovecotServer server;
    settings::Account account;
};

TEST_F(IdleDovecotTest, DeliveryWhileIdleIsSignalledAndACutConnectionIsMadeAgain)
{
    MailboxRows rows = imaptest::rowsFor(account);
    IdleWatch watch(account, rows);
    int checks = 0;
    // The watch only asks for a check through checkNow. The test counts those signals and runs the
    // check itself further down.
    QObject::connect(&watch, &IdleWatch::checkNow, [&] { ++checks; });
    watch.start();
    ASSERT_TRUE(pumpUntil([&] { return watch.state() == IdleWatch::State::Idling; }, 10000));

    server.deliver("alice", {idleMessage(1)});
    ASSERT_TRUE(pumpUntil([&] { return checks > 0; }, 10000)) << "no word of the new message";

    // The check it asks for finds the message.
    ASSERT_EQ(imaptest::runSession(account, rows, {SessionTask::Kind::Check, {}}).state, MailboxSession::State::Committed);
    EXPECT_EQ(rows.rows().size(), 1);

    QByteArray out;
    // Kicking alice cuts her connections from the server side. The watch should read this as
    // ServerBye and go to Pausing instead of reconnecting at once.
    ASSERT_EQ(server.doveadm({QStringLiteral("kick"), QStringLiteral("alice")}, &out), 0) << out.constData();
    ASSERT_TRUE(pumpUntil([&] { return watch.state() == IdleWatch::State::Pausing; }, 10000));
    EXPECT_EQ(watch.lastFailure(), Failure::ServerBye);
    // Firing the pause timer by hand ends the pause without waiting it out. Two connections made
    // means the first plus exactly one reconnect.
    watch.pauseTimer().fire();
    ASSERT_TRUE(pumpUntil([&] { return watch.state() == IdleWatch::State::Idling; }, 10000));
    EXPECT_EQ(watch.connectionsMade(), 2);

    // Counting from here proves that the reopened connection also signals a delivery.
    const int before = checks;
    server.deliver("alice", {idleMessage(2)});
    ASSERT_TRUE(pumpUntil([&] { return checks > before; }, 10000));
}

} // namespace
