// Waking and the network in the engine, against two scripted servers: a wake checks every
// account once more without cutting short the run in hand; without a network nothing
// connects and nothing is said, and the network's return checks at once.

#include "pop3/engine_fixture.h"

#include "fake_pop3_server.h"
#include "mail_builder.h"

using pop3test::EngineTest;
using testsupport::FakePop3Server;
using testsupport::FakeReply;
using testsupport::pumpFor;

namespace {

class WakeTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        first.messages = testsupport::numberedMails(2, "First");
        second.messages = testsupport::numberedMails(3, "Second");
        addAccount(1, first.port());
        addAccount(2, second.port());
        // Which server each logon reached, in order.
        first.script = [this](const QByteArray &command) { return onCommand(QStringLiteral("first"), command); };
        second.script = [this](const QByteArray &command) { return onCommand(QStringLiteral("second"), command); };
    }

    std::optional<FakeReply> onCommand(const QString &server, const QByteArray &command)
    {
        if (command.startsWith("USER "))
            logons.append(server);
        if (atCommand && command == atCommand->first) {
            auto action = std::move(atCommand->second);
            atCommand.reset();
            return action();
        }
        return std::nullopt;
    }

    // Runs `action` when a server next receives `command`; its reply replaces the default.
    void when(const QByteArray &command, std::function<std::optional<FakeReply>()> action)
    {
        atCommand = std::make_pair(command, std::move(action));
    }

    // Runs the engine's step timers for a while, to show that nothing more happens.
    void settle()
    {
        const int ends = host.checkEnds;
        run([&] { return host.checkEnds != ends; }, 300);
    }

    void expectNothingSaid() const
    {
        EXPECT_TRUE(host.failures.isEmpty()) << host.failures.first().detail.toStdString();
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.first().text.toStdString();
    }

    FakePop3Server first;
    FakePop3Server second;
    QStringList logons;
    std::optional<std::pair<QByteArray, std::function<std::optional<FakeReply>()>>> atCommand;
};

TEST_F(WakeTest, AWakeWhileIdleChecksEveryAccountOnce)
{
    engine->wakeCheck();
    ASSERT_TRUE(run([&] { return host.checkEnds == 1; }));
    settle();

    EXPECT_EQ(logons, QStringList({"first", "second"}));
    EXPECT_EQ(host.checkEnds, 1);
    EXPECT_EQ(table.check(1).mailCount, 2);
    EXPECT_EQ(table.check(2).mailCount, 3);
    EXPECT_EQ(host.calls.first(), QStringLiteral("freezeMascot")) << "a check of its own, as a timed one";
    EXPECT_FALSE(engine->checkWaiting());
    expectNothingSaid();
}

TEST_F(WakeTest, AWakeDuringACheckLetsItFinishThenChecksEveryAccountAgain)
{
    when("STAT", [&] {
        engine->wakeCheck();
        return std::nullopt;
    });
    ASSERT_TRUE(check());
    ASSERT_TRUE(run([&] { return host.checkEnds == 2; }));
    settle();

    // The first cycle went through both accounts before the second began.
    EXPECT_EQ(logons, QStringList({"first", "second", "first", "second"}));
    EXPECT_EQ(host.checkEnds, 2);
    EXPECT_EQ(first.commands.count("QUIT"), 2) << "no session was cut short";
    EXPECT_EQ(second.commands.count("QUIT"), 2);
    // The mail the first cycle found is still being told when the second ends: the arrival
    // plays again instead of being taken back.
    EXPECT_EQ(host.count(QStringLiteral("startMailArrival")), 2);
    EXPECT_EQ(host.count(QStringLiteral("returnMascotToBase")), 0);
    EXPECT_TRUE(table.check(1).hasNewMail);
    expectNothingSaid();
}

TEST_F(WakeTest, AWakeDuringARetrieveRunLetsItFinishThenChecks)
{
    ASSERT_TRUE(check());
    logons.clear();
    mark(2, 1);
    when("RETR 2", [&] {
        engine->wakeCheck();
        return std::nullopt;
    });
    ASSERT_TRUE(retrieve());
    ASSERT_TRUE(run([&] { return host.checkEnds == 2; }));

    EXPECT_TRUE(table.entry(2, 1).bodyText.startsWith(QStringLiteral("Line one of 2"))) << "the retrieve went through";
    EXPECT_EQ(logons, QStringList({"first", "first", "second"}));
    const qsizetype retr = first.commands.indexOf("RETR 2");
    ASSERT_GE(retr, 0);
    EXPECT_EQ(first.commands.mid(retr), QList<QByteArray>({"RETR 2", "QUIT", "CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "QUIT"}));
    // The mail the first check told of is old news by now: no second arrival.
    EXPECT_EQ(host.count(QStringLiteral("startMailArrival")), 1);
    EXPECT_EQ(host.calls.last(), QStringLiteral("returnMascotToBase"));
    expectNothingSaid();
}

TEST_F(WakeTest, PausedTimedChecksHoldAWakeBackUntilTheyRunAgain)
{
    // An open menu or the list held open stop the check timer: the user is choosing rows.
    engine->checktimer.stop();
    engine->wakeCheck();
    settle();
    EXPECT_TRUE(logons.isEmpty());
    EXPECT_TRUE(engine->checkWaiting());

    engine->checktimer.start();
    engine->wakeCheckIfDue();
    ASSERT_TRUE(run([&] { return host.checkEnds == 1; }));
    EXPECT_EQ(logons, QStringList({"first", "second"}));
    EXPECT_FALSE(engine->checkWaiting());
}

TEST_F(WakeTest, OfflineADueCheckConnectsToNothingAndSaysNothingThenRunsWhenTheNetworkIsBack)
{
    engine->options.Checktimerval = 1;
    engine->setOffline(true);
    engine->checktimer.fire();
    engine->wakeCheck();
    settle();

    EXPECT_EQ(socket->created, 0);
    EXPECT_TRUE(logons.isEmpty());
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(u' ').toStdString();
    EXPECT_TRUE(host.captions.isEmpty()) << "the caption stays as it was";
    EXPECT_TRUE(engine->checktimer.isEnabled());
    EXPECT_TRUE(engine->checkWaiting());
    expectNothingSaid();

    engine->setOffline(false);
    ASSERT_TRUE(run([&] { return host.checkEnds == 1; }));
    settle();
    EXPECT_EQ(logons, QStringList({"first", "second"})) << "one check, though both waited";
    EXPECT_FALSE(engine->checkWaiting());
}

// The network goes while the first account is being checked; the server then answers on,
// or its connection is lost. Either way the second account is not tried, nothing is said,
// and the network's return checks both.
TEST_F(WakeTest, TheNetworkLostDuringACheckLeavesTheRestWaitingQuietly)
{
    struct Case {
        const char *name;
        std::optional<FakeReply> statReply;
        bool firstListed;
    };
    const Case cases[] = {
        {"the connection in hand goes on", std::nullopt, true},
        {"the connection in hand is lost", FakeReply::reset(QByteArray()), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        table.create(2);
        logons.clear();
        host.failures.clear();
        host.captions.clear();
        const int ends = host.checkEnds;
        when("STAT", [&] {
            engine->setOffline(true);
            return c.statReply;
        });
        engine->checkmail(1);
        ASSERT_TRUE(run([&] { return host.checkEnds == ends + 1; }));
        settle();

        EXPECT_EQ(logons, QStringList({"first"}));
        EXPECT_EQ(table.check(1).mailCount, c.firstListed ? 2 : 0);
        EXPECT_EQ(table.check(1).stale, !c.firstListed);
        EXPECT_TRUE(table.check(2).stale) << "not reached: nothing acts on its old rows";
        EXPECT_FALSE(host.captions.contains(QStringLiteral("ポムク LAN -チェック中:Acct2-")));
        EXPECT_TRUE(engine->checkWaiting());
        expectNothingSaid();

        engine->setOffline(false);
        ASSERT_TRUE(run([&] { return host.checkEnds == ends + 2; }));
        EXPECT_EQ(logons, QStringList({"first", "first", "second"}));
        EXPECT_FALSE(table.check(1).stale);
        EXPECT_FALSE(table.check(2).stale);
        EXPECT_EQ(table.check(2).mailCount, 3);
        expectNothingSaid();
    }
}

} // namespace
