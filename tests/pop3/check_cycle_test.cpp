// The check cycle and the check conversation against the scripted fake server: the commands on
// the wire, what lands in the message table, captions, the log, error boxes, time-up and the
// ways a server misbehaves.

#include "pop3/engine_fixture.h"

#include "fake_pop3_server.h"
#include "mail_builder.h"

#include "platform/codepage.h"

#include <QTcpServer>

using pop3test::EngineTest;
using testsupport::FakePop3Server;
using testsupport::FakeReply;
using testsupport::jisWord;
using testsupport::rawMail;

namespace {

// The caption shown while account 1 is being checked; tests look for it to tell that the check
// reached that account.
const QString kChecking1 = QStringLiteral("ポムク LAN -チェック中:Acct1-");

// Two messages carry JIS-encoded names and subjects made by jisWord, and one is plain ASCII, so
// the decoded table texts show that header decoding works.
QList<QByteArray> japaneseMails()
{
    return {
        rawMail(jisWord(QStringLiteral("山田太郎")) + " <yamada@example.jp>", jisWord(QStringLiteral("会議のお知らせ")),
                "body one\n"),
        rawMail("plain@example.com", "Hello World", "body two\nline 2\n"),
        rawMail(jisWord(QStringLiteral("佐藤")) + " <sato@example.jp>", jisWord(QStringLiteral("請求書の件")),
                "body three\n"),
    };
}

// Each test talks to this one fake server holding the three messages; tests that need more
// accounts make further servers locally.
class CheckCycleTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        server.messages = japaneseMails();
        // Holds when the engine's socket has received exactly as many bytes as the server has sent
        // so far.
        server.consumed = [this] { return socket->bytesReceived == server.bytesSent; };
    }
    FakePop3Server server;
};

TEST_F(CheckCycleTest, ChangedMailboxIsFetchedWithOneTopPerMessage)
{
    addAccount(1, server.port());
    ASSERT_TRUE(check());

    // CAPA is sent before USER and again after PASS. TOP n 5 asks for the headers plus five body
    // lines, one command per message numbered by STAT.
    EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 1 5", "TOP 2 5",
                                                   "TOP 3 5", "QUIT"}));
    EXPECT_EQ(table.entry(1, 1).fromText, QStringLiteral("山田太郎 <yamada@example.jp>"));
    EXPECT_EQ(table.entry(1, 1).subjectText, QStringLiteral("会議のお知らせ"));
    EXPECT_EQ(table.entry(2, 1).subjectText, QStringLiteral("Hello World"));
    EXPECT_EQ(table.entry(3, 1).subjectText, QStringLiteral("請求書の件"));
    // mailSize takes the octet total from the STAT reply, which matches the fake server's mailbox
    // size.
    EXPECT_EQ(table.check(1).mailCount, 3);
    EXPECT_EQ(table.check(1).mailSize, server.mailboxSize());
    EXPECT_TRUE(table.check(1).hasNewMail);
    EXPECT_EQ(engine->newMailCount(), 3);

    EXPECT_TRUE(host.captions.contains(kChecking1));
    EXPECT_EQ(host.caption(), QStringLiteral("3通のメールが届いてるぜ!"));
    // startMailArrival appears only when new mail is found; an unchanged check ends with
    // returnMascotToBase instead.
    EXPECT_EQ(host.calls, QStringList({"freezeMascot", "ClearMarks", "FillMailList", "startMailArrival", "SetListHeader"}));
    EXPECT_FALSE(host.retrBt);
    EXPECT_FALSE(host.delBt);
    EXPECT_TRUE(host.mailBox);
    EXPECT_TRUE(engine->checktimer.isEnabled());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // Tests that ended without a QUIT leave this to the teardown.
    EXPECT_FALSE(engine->socket().isOpen()) << "the teardown closes the connection";
}

// With PIPELINING advertised, STAT goes out without waiting for the reply to the second CAPA.
// Without it, STAT waits for that reply. Silencing that CAPA shows which of the two happened.
TEST_F(CheckCycleTest, StatGoesWithTheListingsCapaOnlyToAServerThatPipelines)
{
    addAccount(1, server.port());
    const struct {
        QList<QByteArray> capabilities;
        bool statBeforeCapaAnswer;
    } cases[] = {{{"UIDL", "PIPELINING"}, true}, {{"UIDL"}, false}, {{}, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.capabilities.join(' ').toStdString());
        server.capabilities = c.capabilities;
        server.commands.clear();
        int capas = 0;
        // The CAPA after the login is never answered.
        server.script = [&](const QByteArray &command) -> std::optional<FakeReply> {
            // The first CAPA, sent before login, is answered normally. Only the second one gets
            // silence.
            if (command == "CAPA" && ++capas == 2)
                return FakeReply::silence();
            return std::nullopt;
        };
        engine->checkmail(1);
        ASSERT_TRUE(run([&] { return capas == 2; }));
        // Gives a pipelined STAT time to reach the server before the check for it.
        testsupport::pumpFor(100);
        EXPECT_EQ(server.commands.contains("STAT"), c.statBeforeCapaAnswer) << texts(server.commands).join(u'|').toStdString();
        // Firing the time-up ends the silent session. The loop then waits for the run to finish so
        // the next case does not overlap it.
        engine->timeuptimer.fire(); // gives the silent session up
        ASSERT_TRUE(run([&] { return !engine->runUnderway(); }));
    }
}

// The second check finds the same STAT count and size, so it skips LIST and TOP and keeps the
// rows. The kept bodyText shows this. The three messages still count, but not as new mail.
TEST_F(CheckCycleTest, UnchangedMailboxCostsUserPassStatQuitAndStillCounts)
{
    addAccount(1, server.port());
    ASSERT_TRUE(check());
    server.commands.clear();
    host.calls.clear();
    table.entry(2, 1).bodyText = QStringLiteral("kept");

    ASSERT_TRUE(check());
    EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "QUIT"}));
    EXPECT_FALSE(table.check(1).hasNewMail);
    EXPECT_EQ(engine->newMailCount(), 3);
    EXPECT_EQ(engine->prevMailCount(), 3);
    EXPECT_EQ(table.entry(2, 1).bodyText, QStringLiteral("kept"));
    EXPECT_EQ(host.caption(), QStringLiteral("3通のメールが届いてるぜ!"));
    EXPECT_EQ(host.calls, QStringList({"freezeMascot", "ClearMarks", "FillMailList", "returnMascotToBase"}));
}

// STAT reports zero messages, so the engine quits at once and clears the list. mailSize keeps the
// previous check's value instead of taking the zero, and the caption falls back to the plain
// title.
TEST_F(CheckCycleTest, EmptyMailboxQuitsAfterStatAndKeepsTheOldSize)
{
    addAccount(1, server.port());
    ASSERT_TRUE(check());
    const qint32 oldSize = table.check(1).mailSize;
    server.messages.clear();
    server.commands.clear();

    ASSERT_TRUE(check());
    EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "QUIT"}));
    EXPECT_EQ(table.check(1).mailCount, 0);
    EXPECT_EQ(table.check(1).mailSize, oldSize);
    EXPECT_EQ(engine->newMailCount(), 0);
    EXPECT_EQ(host.caption(), QStringLiteral("ポムク LAN"));
    EXPECT_EQ(host.count(QStringLiteral("clearMailList")), 1);
}

// Three messages became two. The count differs from the stored one, so the mailbox is fetched
// again, and row 1 now holds what was message 2.
TEST_F(CheckCycleTest, ShrunkMailboxCountsAsChangedAndIsFetchedAgain)
{
    addAccount(1, server.port());
    ASSERT_TRUE(check());
    server.messages.removeFirst();
    server.commands.clear();

    ASSERT_TRUE(check());
    EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 1 5", "TOP 2 5", "QUIT"}));
    EXPECT_TRUE(table.check(1).hasNewMail);
    EXPECT_EQ(table.check(1).mailCount, 2);
    EXPECT_EQ(table.entry(1, 1).subjectText, QStringLiteral("Hello World"));
}

// The store is edited while the check is at account 2: account 1's rows keep showing the
// account its session loaded; the next session of account 1 shows the edit.
TEST_F(CheckCycleTest, RowsShowTheAccountAsItsSessionLoadedIt)
{
    addAccount(1, server.port());
    addAccount(2, server.port());
    settings::Account first = settings::loadadata(1);
    first.Scolor1 = 0x0000FF;
    first.Wavmode = 1;
    first.Wavdir2_ = QStringLiteral("/snd/first.wav");
    settings::saveadata(1, first);
    // This fires when the caption names Acct2, after account 1's session has loaded its settings.
    // The edit written here must not show in account 1's rows until a later session.
    host.onCaption = [](const QString &caption) {
        if (caption != QStringLiteral("ポムク LAN -チェック中:Acct2-"))
            return;
        settings::Account edited = settings::loadadata(1);
        edited.Aname = QStringLiteral("Edited");
        edited.Scolor1 = 0x00FF00;
        edited.Wavmode = 2;
        settings::saveadata(1, edited);
    };
    ASSERT_TRUE(check());
    host.onCaption = nullptr;
    const pop3::AccountLook &look = table.check(1).look;
    EXPECT_EQ(look.name, QStringLiteral("Acct1"));
    EXPECT_EQ(look.textColour, 0x0000FF);
    EXPECT_EQ(look.soundMode, 1);
    EXPECT_EQ(look.soundFile, QStringLiteral("/snd/first.wav"));
    EXPECT_EQ(table.check(2).look.name, QStringLiteral("Acct2"));
    EXPECT_EQ(table.check(1).mailCount, 3);

    // The next session of account 1 loads the edited store. Its mailbox is unchanged, so only the
    // look changes and the three rows stay.
    ASSERT_TRUE(check());
    EXPECT_EQ(table.check(1).look.name, QStringLiteral("Edited"));
    EXPECT_EQ(table.check(1).look.textColour, 0x00FF00);
    EXPECT_EQ(table.check(1).look.soundMode, 2);
    EXPECT_EQ(table.check(1).mailCount, 3) << "the same mailbox keeps its rows";
}

// Account 1 is not checked, yet its row 4 survives. The table grows to account 2's STAT count of
// 12.
TEST_F(CheckCycleTest, TableGrowsToTheStatCountKeepingEntries)
{
    addAccount(1, server.port());
    addAccount(2, server.port());
    setCheckFlag(1, 0);
    table.entry(4, 1).subjectText = QStringLiteral("kept");
    server.messages = testsupport::numberedMails(12);

    ASSERT_TRUE(check());
    EXPECT_EQ(table.capacity(), 12);
    EXPECT_EQ(table.check(2).statCount, 12);
    EXPECT_EQ(table.check(2).mailSize, server.mailboxSize());
    EXPECT_EQ(table.entry(12, 2).subjectText, QStringLiteral("Message 12"));
    EXPECT_EQ(table.entry(4, 1).subjectText, QStringLiteral("kept"));
}

// A response cut into chunks at places that matter: each cut must reach the engine as its own
// receive, and the result must be as if it came whole.
TEST_F(CheckCycleTest, TopResponsesSplitAtAwkwardPlaces)
{
    // Message 1: a raw Shift_JIS subject (a double-byte character can be cut in two) and a body
    // line that starts with "+OK"; message 2 is short.
    const QByteArray sjisSubject = platform::toAnsi(QStringLiteral("日本語の件名"));
    server.messages = {rawMail("a@example.jp", sjisSubject, "+OK this line is body text\nsecond\n"),
                       rawMail("b@example.jp", "Second", "x\n")};
    // The whole TOP 1 5 response exactly as the server sends it, ending in the multi-line
    // terminator.
    const QByteArray top1 = server.multiLine(1, 5);
    // top1 ends in the 5 bytes CR LF dot CR LF, and this is the index of that CR. For a 100-byte
    // response it is 95, so terminator + 3 = 98 cuts just after the dot.
    const int terminator = int(top1.size()) - 5; // "\r\n.\r\n"
    // One past the subject's first byte, so the cut falls between the lead byte and the trail byte
    // of the first Shift_JIS character.
    const int inKanji = int(top1.indexOf(sjisSubject)) + 1; // between lead and trail byte
    // A cut here makes a chunk start with a body line reading "+OK". The engine must not take it
    // for a status reply.
    const int beforeOk = int(top1.indexOf("+OK this line"));
    struct Case {
        const char *where;
        QList<int> cuts;
    };
    const QList<Case> cases = {
        {"after CR of the terminator", {terminator + 1}},
        {"after CR LF of the terminator", {terminator + 2}},
        {"after the dot", {terminator + 3}},
        {"before the last LF", {terminator + 4}},
        {"every byte of the terminator", {terminator + 1, terminator + 2, terminator + 3, terminator + 4}},
        {"inside a double-byte character", {inKanji}},
        {"+OK at the start of a later chunk", {beforeOk}},
        {"all of them", {inKanji, beforeOk, terminator + 2, terminator + 4}},
    };
    addAccount(1, server.port());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        // Each case starts from a table for one account, so the mailbox is fetched again and every
        // case sends TOP 1 5.
        table.create(1);
        server.commands.clear();
        // Only this case's receives are counted when the boundaries are checked below.
        socket->received.clear();
        server.script = [&](const QByteArray &command) -> std::optional<FakeReply> {
            if (command == "TOP 1 5")
                return FakeReply::split(top1, c.cuts);
            return std::nullopt;
        };
        ASSERT_TRUE(check());
        EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 1 5", "TOP 2 5", "QUIT"}));
        EXPECT_EQ(table.entry(1, 1).subjectText, QStringLiteral("日本語の件名"));
        EXPECT_EQ(table.entry(1, 1).fromText, QStringLiteral("a@example.jp"));
        EXPECT_EQ(table.entry(2, 1).subjectText, QStringLiteral("Second"));
        // The cuts really arrived as separate receives.
        QByteArray joined;
        for (const QByteArray &chunk : socket->received)
            joined += chunk;
        // Finds where the TOP 1 response starts in the joined stream, by its first 20 bytes.
        const qsizetype start = joined.indexOf(top1.left(20));
        ASSERT_GE(start, 0);
        qsizetype pos = 0;
        int boundaries = 0;
        // Walks the chunk ends, measured from the response start. Each one that lands on a
        // requested cut counts. With start 200 and cuts {5}, a chunk ending at 205 counts once.
        for (const QByteArray &chunk : socket->received) {
            if (pos > start && c.cuts.contains(int(pos - start)))
                ++boundaries;
            pos += chunk.size();
        }
        EXPECT_EQ(boundaries, c.cuts.size());
    }
}

// An account whose check ends early keeps the rows of its last good check, stale: rows half
// fetched would be acted on by a later deletion as if they were the mailbox.
TEST_F(CheckCycleTest, ErrInTheMiddleOfTheTopSeriesKeepsTheLastGoodRowsStale)
{
    // The first check stores 3 rows for account 1. Then a fourth message is added and TOP 2 5
    // fails, so account 1's second check stops partway.
    FakePop3Server second;
    second.messages = testsupport::numberedMails(2);
    addAccount(1, server.port());
    addAccount(2, second.port());
    ASSERT_TRUE(check());
    ASSERT_EQ(table.check(1).mailCount, 3);
    server.messages.append(rawMail("new@example.jp", "Fourth", "x\n"));
    server.commands.clear();
    second.commands.clear();
    server.script = [](const QByteArray &command) -> std::optional<FakeReply> {
        if (command == "TOP 2 5")
            return FakeReply::line("-ERR no such message\r\n");
        return std::nullopt;
    };

    ASSERT_TRUE(check());
    EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 1 5", "TOP 2 5", "QUIT"}));
    // The box shows the server's text after "-ERR", with its CR LF kept.
    EXPECT_EQ(shownTexts(), QStringList({" no such message\r\n"}));
    EXPECT_EQ(table.check(1).mailCount, 3) << "the last good check's rows stay";
    EXPECT_TRUE(table.check(1).stale);
    // Stale rows are kept for display but are not actionable, so a deletion cannot use them.
    EXPECT_FALSE(table.actionable(1));
    EXPECT_EQ(table.entry(2, 1).subjectText, QStringLiteral("Hello World"));
    EXPECT_TRUE(table.entry(4, 1).subjectText.isEmpty()) << "nothing of the failed check";
    EXPECT_EQ(texts(second.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "QUIT"}));
    // The 2 comes only from account 2; account 1's stale rows are left out of the new-mail count.
    EXPECT_EQ(engine->newMailCount(), 2) << "only what is listed";

    // The next check reads the mailbox again, whole.
    server.script = nullptr;
    server.commands.clear();
    // With the script removed, the whole mailbox is fetched again: TOP 4 5 goes out once and the
    // stale mark clears.
    ASSERT_TRUE(check());
    EXPECT_EQ(texts(server.commands).count(QStringLiteral("TOP 4 5")), 1);
    EXPECT_EQ(table.check(1).mailCount, 4);
    EXPECT_EQ(table.entry(4, 1).subjectText, QStringLiteral("Fourth"));
    EXPECT_FALSE(table.check(1).stale);
}

TEST_F(CheckCycleTest, ErrorBoxesFollowOption3value)
{
    // Option3value 0 shows the server's error in a critical box with one OK button. Option3value 1
    // shows none. Either way the failed login leaves no rows.
    for (const qint16 option3 : {qint16(0), qint16(1)}) {
        SCOPED_TRACE(option3);
        dialogs.shown.clear();
        server.commands.clear();
        engine->options.Option3value = option3;
        addAccount(1, server.port(), QStringLiteral("alice"), QStringLiteral("wrong"));
        ASSERT_TRUE(check());
        // A rejected PASS is followed straight by QUIT; there is no STAT.
        EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice", "PASS wrong", "QUIT"}));
        if (option3 == 0) {
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(dialogs.shown[0].text, QStringLiteral(" [AUTH] Authentication failed.\r\n"));
            EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("ポムク LAN"));
            EXPECT_EQ(dialogs.shown[0].icon, platform::MsgIcon::Critical);
            EXPECT_EQ(dialogs.shown[0].buttons, platform::MsgButtons::Ok);
        } else {
            EXPECT_TRUE(dialogs.shown.isEmpty());
        }
        EXPECT_EQ(table.check(1).mailCount, 0);
    }
}

// With Option8value 1 the log keeps each command, each followed by an empty line. The only server
// reply it keeps is the TOP response.
TEST_F(CheckCycleTest, LogHoldsCommandsAndTopResponsesWithThePasswordMasked)
{
    engine->options.Option8value = 1;
    server.messages = {rawMail("a@example.jp", "One", "b\n")};
    // The user name contains "PASS", and its USER line is masked too. That is why the expected log
    // has two masks and no USER line.
    server.user = "xPASSx";
    server.pass = "a-much-longer-password-than-thirty-characters";
    addAccount(1, server.port(), QString::fromLatin1(server.user), QString::fromLatin1(server.pass));
    ASSERT_TRUE(check());
    // The mask is a fixed 30 asterisks, even for this 45-character password.
    const QString mask = QStringLiteral("PASS ******************************\r\n");
    const QString top = QString::fromLatin1(server.multiLine(1, 5));
    EXPECT_EQ(engine->sockLog(), QStringLiteral("CAPA\r\n\r\n") + mask + mask + QStringLiteral("CAPA\r\n\r\nSTAT\r\n\r\nLIST\r\n\r\nTOP 1 5\r\n\r\n") + top
                                   + QStringLiteral("\r\n\r\nQUIT\r\n\r\n"));

    // Without the switch nothing is recorded, and the next run starts the log afresh.
    engine->options.Option8value = 0;
    ASSERT_TRUE(check());
    // The run with logging off starts with an empty log and records nothing.
    EXPECT_TRUE(engine->sockLog().isEmpty());
}

TEST_F(CheckCycleTest, NonAsciiPasswordIsSentInTheAnsiCodePage)
{
    const QString password = QStringLiteral("ﾊﾟｽ日本");
    // The fake server accepts only the password in its ANSI code-page bytes. A successful login
    // therefore shows that the engine sent those bytes.
    server.pass = platform::toAnsi(password);
    addAccount(1, server.port(), QStringLiteral("alice"), password);
    ASSERT_TRUE(check());
    EXPECT_TRUE(socket->sent.contains("PASS " + platform::toAnsi(password) + "\r\n"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(table.check(1).mailCount, 3);
}

// Account 2 is turned off. Its caption is still shown, but it gets no connection, keeps its old
// rows and count of 7, and adds nothing to the total.
TEST_F(CheckCycleTest, SkippedAccountIsNamedButNotConnected)
{
    FakePop3Server second;
    FakePop3Server third;
    third.messages = testsupport::numberedMails(2);
    addAccount(1, server.port());
    addAccount(2, second.port());
    addAccount(3, third.port());
    setCheckFlag(2, 0);
    table.check(2).mailCount = 7;
    table.entry(1, 2).subjectText = QStringLiteral("old");

    ASSERT_TRUE(check());
    EXPECT_EQ(second.connections, 0);
    EXPECT_EQ(third.connections, 1);
    EXPECT_TRUE(host.captions.contains(QStringLiteral("ポムク LAN -チェック中:Acct2-")));
    EXPECT_EQ(table.check(2).mailCount, 7);
    EXPECT_EQ(table.entry(1, 2).subjectText, QStringLiteral("old"));
    // 3 from account 1 plus 2 from account 3 makes 5; account 2's stored 7 is not counted.
    EXPECT_EQ(engine->newMailCount(), 5);
    EXPECT_EQ(host.caption(), QStringLiteral("5通のメールが届いてるぜ!"));
}

TEST_F(CheckCycleTest, NoAccountsEndsAtOnce)
{
    // With no accounts the check ends inside this call, before any event is pumped.
    engine->checkmail(1);
    EXPECT_EQ(host.checkEnds, 1);
    EXPECT_EQ(host.caption(), QStringLiteral("ポムク LAN"));
    EXPECT_EQ(host.calls, QStringList({"freezeMascot", "ClearMarks", "clearMailList", "returnMascotToBase"}));
}

// Mail a server pushed reaches the list at once: a check of pushed accounts ends as soon as
// none of them is left, without the step's second; between its accounts, and in a check of
// every account, the step stays.
TEST_F(CheckCycleTest, PushedCheckEndsWithoutTheStepOnceItsAccountsAreDone)
{
    // steps counts the one-second steps of logontimer that the check waited on. A full check of
    // two accounts waits between them and after the last. Two pushed accounts wait only between
    // them. A single pushed account waits for none.
    const struct {
        const char *what;
        QSet<int> pushed; // empty: a check of every account
        int steps;        // the step timer's seconds the check waits for
    } cases[] = {
        {"every account", {}, 2},
        {"the first pushed", {1}, 0},
        {"the last pushed", {2}, 0},
        {"both pushed", {1, 2}, 1},
    };
    addAccount(1, server.port());
    addAccount(2, server.port());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const int ends = host.checkEnds;
        if (c.pushed.isEmpty())
            engine->checkmail(1);
        else
            engine->checkAccounts(c.pushed);
        int steps = 0;
        while (host.checkEnds == ends) {
            // Waits until a step begins or the check has ended.
            ASSERT_TRUE(testsupport::pumpUntil([&] { return engine->logontimer.isEnabled() || host.checkEnds > ends; }));
            if (host.checkEnds > ends)
                break;
            // A step that passes by itself at once is none; a second's step is fired here.
            testsupport::pumpFor(100);
            // If the timer is still on with the socket closed after 100 ms, the check is really
            // waiting out a step, so the step is counted and fired here.
            if (engine->logontimer.isEnabled() && !engine->socket().isOpen()) {
                ++steps;
                engine->logontimer.fire();
            }
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(table.check(1).mailCount, 3);
        EXPECT_EQ(table.check(2).mailCount, 3);
    }
    // Each case connects once per account it checks: 2, 1, 1 and 2.
    EXPECT_EQ(server.connections, 2 + 1 + 1 + 2);
}

TEST_F(CheckCycleTest, RecheckAfterDeleteNeverFlagsNewMail)
{
    addAccount(1, server.port());
    // Nothing is marked, so the delete run goes straight to its re-check.
    ASSERT_TRUE(deleteMarked()) << "a delete run with nothing marked ends in the re-check";
    EXPECT_FALSE(table.check(1).hasNewMail);
    EXPECT_EQ(table.check(1).mailCount, 3);
    // The re-check only returns the mascot to base; it never freezes it as a normal check does.
    EXPECT_EQ(host.count(QStringLiteral("returnMascotToBase")), 1);
    EXPECT_EQ(host.count(QStringLiteral("freezeMascot")), 0);
    EXPECT_TRUE(engine->recheckAfterDelete()) << "only a check with mode 1 clears it";
}

// A connect that fails after it started ends the conversation at once with its text; port 0
// is not refused beforehand and fails the same way.
TEST_F(CheckCycleTest, RefusedConnectMovesOnWithoutTheTimeup)
{
    // Binds a free local port and closes it again, which gives a port known to refuse connections.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    addAccount(2, server.port());
    for (const quint16 port : {closedPort, quint16(0)}) {
        SCOPED_TRACE(port);
        dialogs.shown.clear();
        // Both accounts are set up again each time, so account 2 is checked on every pass.
        table.create(2);
        addAccount(1, port);
        ASSERT_TRUE(check());
        EXPECT_EQ(shownTexts(), QStringList({QStringLiteral("接続が拒否されました")}));
        EXPECT_EQ(table.check(2).mailCount, 3);
    }
    // Account 2 was reached once on each of the two passes, with no time-up in between.
    EXPECT_EQ(server.connections, 2);
}

TEST_F(CheckCycleTest, UnresolvableHostReportsHostNotFoundAndMovesOn)
{
    // The .invalid top-level domain never resolves, so the lookup fails without waiting.
    addAccount(1, 110, QStringLiteral("alice"), QStringLiteral("secret"), QStringLiteral("no-such-host.invalid"));
    addAccount(2, server.port());
    ASSERT_TRUE(check());
    EXPECT_EQ(shownTexts(), QStringList({QStringLiteral("ﾎｽﾄが見つかりません")}));
    EXPECT_EQ(table.check(2).mailCount, 3);
}

TEST_F(CheckCycleTest, EmptyHostIsReportedAndLeftToTheTimeup)
{
    // A host of spaces only counts as empty. The error box shows at once and no socket is made.
    addAccount(1, 110, QStringLiteral("alice"), QStringLiteral("secret"), QStringLiteral("   "));
    addAccount(2, server.port());
    engine->checkmail(1);
    EXPECT_EQ(shownTexts(), QStringList({QStringLiteral("相手先が指定されていません")}));
    EXPECT_EQ(socket->created, 0);
    EXPECT_FALSE(engine->logontimer.isEnabled());
    EXPECT_TRUE(engine->timeuptimer.isEnabled());

    // Only the time-up moves the check on to account 2, through the logon step.
    engine->timeuptimer.fire(); // "Timeupval" 1: the first silent minute
    EXPECT_TRUE(engine->logontimer.isEnabled());
    ASSERT_TRUE(run([&] { return host.checkEnds == 1; }));
    EXPECT_EQ(table.check(2).mailCount, 3);
}

TEST_F(CheckCycleTest, SilentServerIsGivenUpAtTheTimeupvalthSilentMinute)
{
    FakePop3Server second;
    second.messages = testsupport::numberedMails(1);
    // Account 1's server never greets. With Timeupval 2, the first time-up only counts a silent
    // minute, and the second abandons the session.
    server.greeting = FakeReply::silence();
    int closedBeforeNext = -1;
    second.script = [&](const QByteArray &command) -> std::optional<FakeReply> {
        // Records how many times account 1's server had been disconnected when account 2 logs in.
        if (command.startsWith("USER"))
            closedBeforeNext = server.disconnects;
        return std::nullopt;
    };
    engine->options.Timeupval = 2;
    addAccount(1, server.port());
    addAccount(2, second.port());
    engine->checkmail(1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return server.connections == 1 && engine->sockTag() == pop3::SockTag::SockReceiving; }));

    engine->timeuptimer.fire();
    EXPECT_EQ(engine->starvedMinutes(), 1);
    EXPECT_FALSE(engine->logontimer.isEnabled());
    testsupport::pumpFor(20);
    EXPECT_TRUE(server.commands.isEmpty());

    engine->timeuptimer.fire();
    EXPECT_EQ(engine->sessionState(), pop3::SessionState::Abandoned);
    EXPECT_EQ(engine->starvedMinutes(), 0);
    EXPECT_TRUE(engine->logontimer.isEnabled());
    // After a time-up the caption is left alone; the next account's session replaces it.
    EXPECT_EQ(host.caption(), kChecking1) << "a check's time-up leaves the caption to the next account";
    EXPECT_EQ(host.count(QStringLiteral("mascotAfterTimeup")), 1);
    EXPECT_EQ(host.count(QStringLiteral("controlsOn")), 1);
    // QUIT still goes out on the abandoned connection.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return server.commands.contains("QUIT"); }));

    ASSERT_TRUE(run([&] { return host.checkEnds == 1; }));
    EXPECT_EQ(table.check(2).mailCount, 1);
    EXPECT_EQ(closedBeforeNext, 1) << "the abandoned connection is closed before the next opens";
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(CheckCycleTest, TimeupvalZeroNeverGivesUp)
{
    server.greeting = FakeReply::silence();
    engine->options.Timeupval = 0;
    addAccount(1, server.port());
    engine->checkmail(1);
    // 40000 firings go past the largest qint16 value.
    for (int minute = 0; minute < 40000; minute += 1000) {
        for (int i = 0; i < 1000; ++i)
            engine->timeuptimer.fire();
    }
    EXPECT_FALSE(engine->logontimer.isEnabled());
    // The counter stops at 32767 instead of wrapping to a negative number.
    EXPECT_EQ(engine->starvedMinutes(), 32767) << "counts on without wrapping";
    EXPECT_EQ(engine->sessionState(), pop3::SessionState::Greeting);
}

TEST_F(CheckCycleTest, ServerThatClosesTheConnectionEndsItAtOnce)
{
    FakePop3Server second;
    second.messages = testsupport::numberedMails(1);
    addAccount(1, server.port());
    addAccount(2, second.port());
    // Closing the connection after USER ends account 1's session as soon as the close arrives. The
    // check then goes on to account 2.
    server.script = [](const QByteArray &command) -> std::optional<FakeReply> {
        if (command.startsWith("USER"))
            return FakeReply::close();
        return std::nullopt;
    };
    ASSERT_TRUE(check()) << "no time-up needed";
    EXPECT_EQ(shownTexts(), QStringList({QStringLiteral("サーバが途中で接続を切ったぜ")}));
    EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice"}));
    EXPECT_EQ(second.connections, 1);
    EXPECT_EQ(table.check(2).mailCount, 1);
}

// A reply whose first line is no status means the replies are out of step with the commands:
// nothing after it can be trusted, so the conversation ends at once.
TEST_F(CheckCycleTest, GarbageRepliesEndTheConversationAtOnce)
{
    // Each case puts garbage where the engine expects a status line. It may come in the greeting
    // or in the reply to a given command.
    const QList<std::pair<const char *, QByteArray>> cases = {
        {"greeting", "HELLO THERE\r\n"},
        {"USER", "\x01\x02\xff garbage\r\n"},
        {"PASS", "OK\r\n"},
        {"PASS", "  +OK too late\r\n"}, // "+OK" not within the first four characters
        {"STAT", "+OK 3 100\r\n+OK unasked\r\n"}, // a reply nobody asked for
    };
    addAccount(1, server.port());
    for (const auto &[when, garbage] : cases) {
        SCOPED_TRACE(garbage.constData());
        server.commands.clear();
        dialogs.shown.clear();
        server.greeting = FakeReply::line("+OK ready\r\n");
        server.script = nullptr;
        if (QByteArray(when) == "greeting")
            server.greeting = FakeReply::line(garbage);
        else
            server.script = [&, when = when, garbage = garbage](const QByteArray &command) -> std::optional<FakeReply> {
                if (command.startsWith(when))
                    return FakeReply::line(garbage);
                return std::nullopt;
            };
        ASSERT_TRUE(check());
        EXPECT_FALSE(server.commands.contains("LIST"));
        EXPECT_EQ(shownTexts(), QStringList({QStringLiteral("サーバの返事がおかしいので話をやめたぜ")}));
        EXPECT_EQ(table.check(1).mailCount, 0);
    }
}

TEST_F(CheckCycleTest, StatReplyWithoutTwoNumbersEndsWithTheServersLine)
{
    // None of these gives two usable numbers: no digits, a count too large for 32 bits, a missing
    // size, and a negative count.
    const QList<QByteArray> replies = {"+OK lots of mail\r\n", "+OK 9999999999 10\r\n", "+OK 3\r\n", "+OK -1 20\r\n"};
    FakePop3Server second;
    second.messages = testsupport::numberedMails(1);
    addAccount(1, server.port());
    addAccount(2, second.port());
    for (const QByteArray &reply : replies) {
        SCOPED_TRACE(reply.constData());
        dialogs.shown.clear();
        server.commands.clear();
        server.script = [&](const QByteArray &command) -> std::optional<FakeReply> {
            if (command == "STAT")
                return FakeReply::line(reply);
            return std::nullopt;
        };
        ASSERT_TRUE(check());
        // The box shows the server's line exactly as received. The engine then quits without LIST,
        // and account 2 is still checked.
        EXPECT_EQ(shownTexts(), QStringList({QString::fromLatin1(reply)}));
        EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "QUIT"}));
        EXPECT_EQ(table.check(1).mailCount, 0);
        EXPECT_EQ(table.check(2).mailCount, 1);
    }
}

TEST_F(CheckCycleTest, StatReplyMayCarryTextAfterTheSize)
{
    addAccount(1, server.port());
    server.script = [&](const QByteArray &command) -> std::optional<FakeReply> {
        if (command == "STAT")
            return FakeReply::line("+OK 3 " + QByteArray::number(server.mailboxSize()) + " messages\r\n");
        return std::nullopt;
    };
    ASSERT_TRUE(check());
    EXPECT_EQ(table.check(1).mailCount, 3);
    EXPECT_EQ(table.check(1).mailSize, server.mailboxSize());
}

TEST_F(CheckCycleTest, CheckStartedDuringAnotherTakesOver)
{
    FakePop3Server second;
    second.messages = testsupport::numberedMails(2);
    addAccount(1, server.port());
    addAccount(2, second.port());
    bool hold = true;
    // The first check stalls at account 1's STAT while hold is true. check() then starts a new
    // check, which ends the stalled session with QUIT and fetches the mailbox whole.
    server.script = [&](const QByteArray &command) -> std::optional<FakeReply> {
        if (command == "STAT" && hold)
            return FakeReply::silence();
        return std::nullopt;
    };
    engine->checkmail(1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return server.commands.contains("STAT"); }));

    hold = false;
    ASSERT_TRUE(check());
    EXPECT_EQ(texts(server.commands),
              QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "QUIT", "CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "LIST", "TOP 1 5",
                           "TOP 2 5", "TOP 3 5", "QUIT"}));
    EXPECT_EQ(server.connections, 2);
    // The replaced check never reports its end, even after more pumping below.
    EXPECT_EQ(host.checkEnds, 1) << "the interrupted check never reaches its end";
    // 3 messages from account 1 plus 2 from account 2.
    EXPECT_EQ(engine->newMailCount(), 5);
    EXPECT_EQ(host.captions.count(kChecking1), 2);
    testsupport::pumpFor(50);
    EXPECT_EQ(host.checkEnds, 1);
}

// The options editor runs while a timed check goes on; an account removed there leaves the
// table before the conversation of that account has its STAT reply.
TEST_F(CheckCycleTest, AccountRemovedFromTheTableDuringItsCheckIsNotListed)
{
    FakePop3Server second;
    second.messages = testsupport::numberedMails(2);
    second.consumed = [&] { return socket->bytesReceived == second.bytesSent; };
    // At account 2's STAT the table is cut back to one account, as if removed in the options
    // editor. The engine then sends QUIT without LIST.
    second.script = [&](const QByteArray &command) -> std::optional<FakeReply> {
        if (command == "STAT") {
            engine->options.accountno = 1;
            table.create(1);
        }
        return std::nullopt;
    };
    addAccount(1, server.port());
    addAccount(2, second.port());

    ASSERT_TRUE(check());
    EXPECT_EQ(texts(second.commands), QStringList({"CAPA", "USER alice", "PASS secret", "CAPA", "STAT", "QUIT"}));
    EXPECT_EQ(table.accountCount(), 1);
    EXPECT_EQ(engine->newMailCount(), 3) << "only the mail of the account still listed";
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(CheckCycleTest, ChecktimerChecksEveryChecktimervalthMinute)
{
    addAccount(1, server.port());
    engine->options.Checktimerval = 5;
    // With Checktimerval 5, each firing counts a minute, and the first four start nothing.
    for (int minute = 1; minute <= 4; ++minute)
        engine->checktimer.fire();
    EXPECT_EQ(server.connections, 0);
    // The manual check leaves the count of minutes alone, so the fifth firing below still starts a
    // timed check.
    engine->checkmail(1); // a manual check does not move the timed one
    ASSERT_TRUE(run([&] { return host.checkEnds == 1; }));
    engine->checktimer.fire();
    ASSERT_TRUE(run([&] { return host.checkEnds == 2; }));
    EXPECT_EQ(server.connections, 2);
    EXPECT_TRUE(engine->checktimer.isEnabled());

    // With Checktimerval 0, timed checks never start, however often the timer fires.
    engine->options.Checktimerval = 0; // no timed checks at all
    for (int minute = 0; minute < 10; ++minute)
        engine->checktimer.fire();
    testsupport::pumpFor(20);
    EXPECT_EQ(server.connections, 2);
}

TEST_F(CheckCycleTest, ClosetimerHidesTheListAtTheClosetimervalthSecond)
{
    engine->options.Closetimerval = 10;
    engine->closetimer.start();
    // Each firing counts one second. The list is hidden at the tenth, and the timer stops.
    for (int second = 1; second <= 9; ++second)
        engine->closetimer.fire();
    EXPECT_EQ(host.count(QStringLiteral("hideMailform")), 0);
    engine->closetimer.fire();
    EXPECT_EQ(host.count(QStringLiteral("hideMailform")), 1);
    EXPECT_FALSE(engine->closetimer.isEnabled());

    engine->options.Closetimerval = 0; // stays until closed by hand
    engine->closetimer.start();
    // With Closetimerval 0 the first firing only stops the timer, without hiding the list.
    engine->closetimer.fire();
    EXPECT_EQ(host.count(QStringLiteral("hideMailform")), 1);
    EXPECT_FALSE(engine->closetimer.isEnabled()) << "nothing to count: it rests";
}

TEST_F(CheckCycleTest, SettleTimerRunsFromEachResetUntilItsTick)
{
    EXPECT_FALSE(engine->Timer1.isEnabled());
    // subReset starts Timer1 for 300 ms. It stops after one tick.
    engine->subReset();
    EXPECT_TRUE(engine->Timer1.isEnabled());
    EXPECT_EQ(engine->Timer1.interval(), 300);
    engine->Timer1.fire();
    EXPECT_FALSE(engine->Timer1.isEnabled());
}

} // namespace
