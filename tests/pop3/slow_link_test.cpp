// The time-up judges progress, not the time a reply takes: a large message on a slow link that
// keeps delivering is never given up, while silence or a trickle below the floor is, after
// "Timeupval" minutes. Each fired tick of the time-up stands for one minute of the link.

#include "pop3/engine_fixture.h"

#include "fake_pop3_server.h"
#include "mail_builder.h"
#include "pop3/account_run.h"
#include "pop3/session_port.h"

#include <memory>

using pop3test::EngineTest;
using testsupport::FakePop3Server;
using testsupport::FakeReply;

namespace {

class SlowLinkTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // About 400 KB of body.
        server.messages = {testsupport::rawMail("big@example.jp", "Large", (QByteArray(6400, 'x') + '\n').repeated(64))};
        server.consumed = [this] { return socket->bytesReceived >= server.bytesSent && server.bytesSent < m_allowed; };
        addAccount(1, server.port());
        m_allowed = std::numeric_limits<qint64>::max();
        EXPECT_TRUE(check());
        const QByteArray response = server.multiLine(1, -1);
        QList<int> cuts;
        for (int at = 256; at < response.size(); at += 256)
            cuts.append(at);
        server.script = [response, cuts](const QByteArray &c) -> std::optional<FakeReply> {
            if (c == "RETR 1")
                return FakeReply::split(response, cuts);
            return std::nullopt;
        };
        mark(1, 1);
    }
    // Lets `perMinute` bytes through, then a minute passes; until the run ends or `minutes`.
    int minutesUntilTheEnd(qint64 perMinute, int minutes)
    {
        const int clears = host.count(QStringLiteral("ClearMarks"));
        m_allowed = server.bytesSent;
        engine->startRetrieve();
        EXPECT_TRUE(testsupport::pumpUntil([&] { return server.commands.contains("RETR 1"); }));
        for (int minute = 1; minute <= minutes; ++minute) {
            m_allowed = server.bytesSent + perMinute;
            testsupport::pumpUntil([&] { return socket->bytesReceived >= server.bytesSent && server.bytesSent >= qMin(m_allowed, server.bytesSent + 1); }, 2000);
            testsupport::pumpFor(20);
            if (host.count(QStringLiteral("ClearMarks")) > clears || !table.entry(1, 1).bodyText.isEmpty())
                return minute;
            engine->timeuptimer.fire();
            if (engine->sessionState() == pop3::SessionState::Abandoned)
                return -minute;
        }
        return 0;
    }

    FakePop3Server server;
    qint64 m_allowed = 0;
};

TEST_F(SlowLinkTest, ALinkThatKeepsDeliveringIsNeverGivenUp)
{
    engine->options.Timeupval = 1;
    // 5 KB a second is 300 KB a minute; slower still, 20 KB a minute, takes 20 minutes.
    const int minutes = minutesUntilTheEnd(20 * 1024, 40);
    EXPECT_GT(minutes, 15);
    ASSERT_TRUE(run([&] { return !table.entry(1, 1).bodyText.isEmpty(); }));
    EXPECT_TRUE(table.entry(1, 1).bodyText.startsWith(QStringLiteral("xxxx")));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(SlowLinkTest, ATrickleBelowTheFloorIsGivenUpAfterTimeupval)
{
    engine->options.Timeupval = 2;
    EXPECT_EQ(minutesUntilTheEnd(pop3::CheckEngine::kProgressFloor / 2, 10), -2);
    EXPECT_TRUE(table.entry(1, 1).bodyText.isEmpty());
    EXPECT_EQ(host.count(QStringLiteral("mascotAfterTimeup")), 1);
}

// An account's run whose login waits for a keyring prompt or a token command (an IMAP run's),
// owing nothing to the time-up meanwhile; what it says of itself is all the engine sees.
class RunWaitingForItsSecret : public pop3::AccountRun {
public:
    explicit RunWaitingForItsSecret(pop3::SessionPort &port) : m_port(port) {}
    void start() override { m_running = true; }
    bool running() const override { return m_running; }
    void cutShort() override
    {
        ++cutShorts;
        m_running = false;
        pop3::SessionOutcome outcome;
        outcome.failure = pop3::CheckFailure::NoConnection;
        m_port.sessionEnded(outcome);
    }
    qint64 bytesReceived() const override { return 0; }
    bool waitingForSecret() const override { return waiting; }

    bool waiting = true;
    int cutShorts = 0;

private:
    pop3::SessionPort &m_port;
    bool m_running = false;
};

TEST_F(SlowLinkTest, ALoginWaitingForItsSecretIsNoSilenceButWhatFollowsIs)
{
    RunWaitingForItsSecret *accountRun = nullptr;
    engine->setAccountRunFactory([&](pop3::SockMode, pop3::SessionPort &port) {
        auto made = std::make_unique<RunWaitingForItsSecret>(port);
        accountRun = made.get();
        return made;
    });
    settings::Account a = settings::loadadata(1);
    a.Proto = settings::kProtoImap;
    settings::saveadata(1, a);
    engine->options.Timeupval = 1;
    engine->checkmail(1);
    ASSERT_TRUE(run([&] { return accountRun && accountRun->running(); }));
    // The user takes minutes over the keyring's prompt.
    for (int minute = 0; minute < 5; ++minute)
        engine->timeuptimer.fire();
    EXPECT_EQ(accountRun->cutShorts, 0);
    EXPECT_TRUE(accountRun->running());

    // The secret came; the server then says nothing for "Timeupval" minutes.
    accountRun->waiting = false;
    engine->timeuptimer.fire();
    EXPECT_EQ(accountRun->cutShorts, 1);
    EXPECT_EQ(host.count(QStringLiteral("mascotAfterTimeup")), 1);
}

} // namespace
