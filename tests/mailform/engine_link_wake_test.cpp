// The wiring between the machine's wake-ups and the engine: nothing before the start sequence
// is over, push connections told and reopened, and a wake held back while the user has
// paused the timed checks (the menu, the list held open) until they run again, as pushed mail is.
// Without a network, the runs of marked messages are held too.

#include "mailform_fixture.h"

#include "fake_pop3_server.h"
#include "mail_builder.h"
#include "mailform/engine_link.h"
#include "pump.h"

using testsupport::pumpFor;
using testsupport::pumpUntil;

namespace {

class EngineLinkWakeTest : public MailformTest {
protected:
    void SetUp() override
    {
        MailformTest::SetUp();
        server.messages = testsupport::numberedMails(2);
        addAccount(1, QStringLiteral("自宅"));
        settings::Account a = settings::loadadata(1);
        a.Portno = qint16(server.port());
        a.Uname = QStringLiteral("alice");
        a.Passw = QStringLiteral("secret");
        settings::saveadata(1, a);
        makeForm(false);
        link = std::make_unique<mailform::EngineLink>(*form, dialogs);
        link->setMascot(mascot);
        form->attach(*link, mascot);
        form->loadoption();
        link->pushOnline = [this](bool online) { pushStates.append(online); };
        link->reopenPush = [this] { ++reopened; };
    }
    void TearDown() override
    {
        // As in the program: the engine goes before the window it reports to.
        link.reset();
        form.reset();
        MailformTest::TearDown();
    }

    // A whole check ended: the engine's caption is at rest with the two messages.
    bool checkEnded()
    {
        return pumpUntil([&] { return form->engineCaption() == QStringLiteral("2通のメールが届いてるぜ!"); }, 10000);
    }

    testsupport::FakePop3Server server;
    std::unique_ptr<mailform::EngineLink> link;
    QList<bool> pushStates;
    int reopened = 0;
};

} // namespace

TEST_F(EngineLinkWakeTest, NothingWakesBeforeTheStartSequenceIsOver)
{
    link->wake();
    pumpFor(200);
    EXPECT_EQ(server.connections, 0);
    EXPECT_EQ(reopened, 0);
    EXPECT_FALSE(link->engine().checkWaiting());

    form->finishLoad();
    link->wake();
    ASSERT_TRUE(checkEnded()) << form->windowTitle().toStdString();
    EXPECT_EQ(server.connections, 1);
    EXPECT_EQ(reopened, 1);
}

// A wake and new mail a server pushed alike.
TEST_F(EngineLinkWakeTest, PausedTimedChecksHoldTheWakeAndPushedMailUntilTheyRunAgain)
{
    const struct {
        const char *what;
        std::function<void()> news;
    } cases[] = {
        {"wake", [&] { link->wake(); }},
        {"pushed mail", [&] { link->engine().checkAccounts({1}); }},
    };
    form->finishLoad();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const int before = server.connections;
        form->setEngineCaption(QString());
        link->stopCheckTimer();
        c.news();
        pumpFor(200);
        EXPECT_EQ(server.connections, before) << "the user is choosing rows";

        link->startCheckTimer();
        ASSERT_TRUE(checkEnded()) << form->windowTitle().toStdString();
        EXPECT_EQ(server.connections, before + 1);
    }
}

TEST_F(EngineLinkWakeTest, TheNetworksStateReachesTheEngineThePushWatchesAndTheWords)
{
    form->finishLoad();
    link->setOffline(true);
    link->checkmail(1);
    pumpFor(200);
    EXPECT_EQ(server.connections, 0);
    EXPECT_TRUE(form->checkNotices().noNetwork());
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // The return alone runs the check that waited, and takes the words back.
    link->setOffline(false);
    ASSERT_TRUE(checkEnded()) << form->windowTitle().toStdString();
    EXPECT_EQ(server.connections, 1);
    EXPECT_FALSE(form->checkNotices().noNetwork());
    EXPECT_EQ(pushStates, (QList<bool>{false, true}));
}

TEST_F(EngineLinkWakeTest, FetchDeleteAndAlchemyWithoutANetworkAreHeldAndTheMarksStay)
{
    form->finishLoad();
    link->checkmail(1);
    ASSERT_TRUE(checkEnded()) << form->windowTitle().toStdString();
    form->lvwMailBox()->setCurrentDesignRow(1);
    form->lvwMailBoxClick();
    ASSERT_TRUE(link->mailTable().entry(1, 1).junkMark);
    ASSERT_TRUE(form->RetrBt()->isEnabled());

    // Each button reaches no server, asks nothing and shows no box; the user hears why.
    link->setOffline(true);
    const int connections = server.connections;
    for (QToolButton *button : {form->RetrBt(), form->DelBt(), form->AlcBt()}) {
        button->click();
        pumpFor(100);
        EXPECT_EQ(server.connections, connections) << button->toolTip().toStdString();
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.value(0).text.toStdString();
        EXPECT_TRUE(form->checkNotices().noNetwork());
        EXPECT_FALSE(link->engine().runUnderway());
        EXPECT_TRUE(link->mailTable().entry(1, 1).junkMark) << "the mark stays for later";
    }

    // With the network back the same click fetches the marked message.
    link->setOffline(false);
    EXPECT_FALSE(form->checkNotices().noNetwork());
    form->RetrBt()->click();
    ASSERT_TRUE(pumpUntil([&] { return !link->mailTable().entry(1, 1).bodyText.isEmpty(); }, 10000));
    EXPECT_TRUE(server.commands.contains("RETR 1"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}
