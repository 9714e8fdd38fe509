// The push connection against the scripted fake server: idling, renewal, the signal for new
// mail, reconnecting with growing pauses, servers without IDLE, and offline.

#include "fake_imap_server.h"
#include "imap/idle_watch.h"
#include "imap/session_runner.h"

#include <gtest/gtest.h>

using namespace imap;
using imaptest::imapAccount;
using imaptest::rowsFor;
using testsupport::FakeImapReply;
using testsupport::FakeImapServer;
using testsupport::pumpUntil;

namespace {

class IdleWatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.messages.insert(1, "Subject: a\r\n\r\nx\r\n");
        account = imapAccount(server.port());
    }

    FakeImapServer server;
    settings::Account account;
    MailboxRows rows{settings::AccountIdentity{}, QString()};
};

TEST_F(IdleWatchTest, IdlesSignalsNewMailAndRenewsBeforeTheServerGivesUp)
{
    IdleWatch watch(account, rows);
    int checks = 0;
    QObject::connect(&watch, &IdleWatch::checkNow, [&] { ++checks; });
    watch.start();
    ASSERT_TRUE(pumpUntil([&] { return watch.state() == IdleWatch::State::Idling; }));
    EXPECT_TRUE(server.commands.contains("EXAMINE \"INBOX\""));
    EXPECT_TRUE(watch.renewTimer().isEnabled());
    EXPECT_LT(watch.renewTimer().interval(), 29 * 60 * 1000);
    EXPECT_EQ(checks, 0);

    server.push("* 2 EXISTS\r\n");
    ASSERT_TRUE(pumpUntil([&] { return checks == 1; }));
    server.push("* 1 EXPUNGE\r\n");
    ASSERT_TRUE(pumpUntil([&] { return checks == 2; }));
    // A flood of lines asks for one check, not one each.
    server.push(QByteArray("* 3 EXISTS\r\n").repeated(500));
    ASSERT_TRUE(pumpUntil([&] { return checks == 3; }));
    testsupport::pumpFor(50);
    EXPECT_EQ(checks, 3);
    // Flag changes and keep-alives are no reason to check.
    server.push("* 1 FETCH (FLAGS (\\Seen))\r\n* OK Still here\r\n");
    testsupport::pumpFor(50);
    EXPECT_EQ(checks, 3);

    const qsizetype before = server.commands.size();
    watch.renewTimer().fire();
    ASSERT_TRUE(pumpUntil([&] { return server.commands.size() >= before + 2 && server.idling(); }));
    EXPECT_EQ(server.commands.mid(before), (QList<QByteArray>{"DONE", "IDLE"}));
    EXPECT_EQ(watch.state(), IdleWatch::State::Idling);
    EXPECT_EQ(server.connections, 1);
}

// A connection that died without a word (a suspend, a NAT that forgot it) is found out at
// the renewal: no answer to DONE within its bound, and a new connection follows.
TEST_F(IdleWatchTest, RenewalWithoutAnswerCountsTheConnectionDead)
{
    IdleWatch watch(account, rows);
    watch.start();
    ASSERT_TRUE(pumpUntil([&] { return watch.state() == IdleWatch::State::Idling; }));
    server.script = [](const QByteArray &, const QByteArray &line) -> std::optional<FakeImapReply> {
        if (line == "DONE")
            return FakeImapReply{}; // silence
        return std::nullopt;
    };
    watch.renewTimer().fire();
    ASSERT_TRUE(pumpUntil([&] { return server.commands.contains("DONE"); }));
    EXPECT_EQ(watch.state(), IdleWatch::State::Idling);
    // The link's silence bound is what runs out; its tick is fired here instead of waited for.
    platform::Timer *silence = watch.silenceTimer();
    ASSERT_NE(silence, nullptr);
    EXPECT_TRUE(silence->isEnabled());
    EXPECT_EQ(silence->interval(), IdleWatch::kRenewReplyMs);
    silence->fire();
    ASSERT_TRUE(pumpUntil([&] { return watch.state() == IdleWatch::State::Pausing; }));
    EXPECT_EQ(watch.lastFailure(), Failure::TimeUp);
}

TEST_F(IdleWatchTest, LostConnectionComesBackAfterGrowingPauses)
{
    IdleWatch watch(account, rows);
    watch.start();
    ASSERT_TRUE(pumpUntil([&] { return watch.state() == IdleWatch::State::Idling; }));

    // The server cuts the connection: a pause, then a new one.
    server.dropConnection();
    ASSERT_TRUE(pumpUntil([&] { return watch.state() == IdleWatch::State::Pausing; }));
    EXPECT_EQ(watch.pauseTimer().interval(), IdleWatch::kFirstPauseMs);
    EXPECT_TRUE(watch.pauseTimer().isEnabled());

    // While the server turns connections away, each pause is twice the last, up to a bound.
    server.greeting = "* BYE busy\r\n";
    QList<int> pauses;
    for (int i = 0; i < 10; ++i) {
        watch.pauseTimer().fire();
        ASSERT_TRUE(pumpUntil([&] { return watch.state() == IdleWatch::State::Pausing && watch.pauseTimer().isEnabled(); }));
        pauses.append(watch.pauseTimer().interval());
    }
    EXPECT_EQ(pauses.mid(0, 4), (QList<int>{4000, 8000, 16000, 32000}));
    EXPECT_EQ(pauses.last(), IdleWatch::kLongestPauseMs);

    // Back to normal: idling again, and the pauses start over.
    server.greeting = "* OK ready\r\n";
    watch.pauseTimer().fire();
    ASSERT_TRUE(pumpUntil([&] { return watch.state() == IdleWatch::State::Idling; }));
    EXPECT_EQ(watch.nextPauseMs(), IdleWatch::kFirstPauseMs);
    EXPECT_EQ(server.connections, 12);
}

TEST_F(IdleWatchTest, ServerWithoutIdleIsReportedOnceAndLeftToTheCheckTimer)
{
    server.capabilities = {"IMAP4rev1", "UIDPLUS"};
    IdleWatch watch(account, rows);
    int unavailable = 0;
    QObject::connect(&watch, &IdleWatch::unavailable, [&] { ++unavailable; });
    watch.start();
    ASSERT_TRUE(pumpUntil([&] { return watch.state() == IdleWatch::State::Unavailable; }));
    testsupport::pumpFor(50);
    EXPECT_EQ(unavailable, 1);
    EXPECT_FALSE(watch.pauseTimer().isEnabled());
    EXPECT_EQ(server.connections, 1);
    EXPECT_FALSE(server.commands.contains("IDLE"));
}

TEST_F(IdleWatchTest, OfflineTriesNothingAndOnlineOrResumeConnectsAtOnce)
{
    IdleWatch watch(account, rows);
    watch.setOnline(false);
    watch.start();
    EXPECT_EQ(watch.state(), IdleWatch::State::Offline);
    testsupport::pumpFor(50);
    EXPECT_EQ(server.connections, 0);

    watch.setOnline(true);
    ASSERT_TRUE(pumpUntil([&] { return watch.state() == IdleWatch::State::Idling; }));
    EXPECT_EQ(server.connections, 1);

    // After a resume the old connection may be dead without anyone knowing: a new one.
    watch.reopen();
    ASSERT_TRUE(pumpUntil([&] { return server.connections == 2 && watch.state() == IdleWatch::State::Idling; }));

    watch.setOnline(false);
    EXPECT_EQ(watch.state(), IdleWatch::State::Offline);
    EXPECT_FALSE(watch.pauseTimer().isEnabled());
    EXPECT_FALSE(watch.renewTimer().isEnabled());
}

// A folder made anew while the rows are the old one's: the check must run and drop them.
TEST_F(IdleWatchTest, OtherUidValidityThanTheRowsAsksForACheck)
{
    MailboxRows held = rowsFor(account);
    CheckOutcome outcome;
    outcome.key = AccountSnapshot::of(account).keyWith(server.uidValidity - 1);
    held.checked(outcome);
    IdleWatch watch(account, held);
    int checks = 0;
    QObject::connect(&watch, &IdleWatch::checkNow, [&] { ++checks; });
    watch.start();
    ASSERT_TRUE(pumpUntil([&] { return watch.state() == IdleWatch::State::Idling; }));
    EXPECT_EQ(checks, 1);
}

} // namespace
