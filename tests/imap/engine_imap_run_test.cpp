// IMAP runs in the checker's engine against the scripted server: a silent or cut connection
// ends through the engine's time-up and failure path like a POP3 one, and a removal reaches
// the journal in the order that keeps it true (recorded before the command, confirmed only by
// the server's OK, withdrawn when refused, left pending when the answer never came).

#include "pop3/engine_fixture.h"

#include "fake_imap_server.h"
#include "imap/engine_run.h"
#include "pop3/deletion_log.h"

#include <utility>

using testsupport::FakeImapReply;
using testsupport::FakeImapServer;

namespace {

// Message n carries "Subject: fake n". The journal lines expect that subject, and so does the log
// test's search for "Subject: fake 2". It is inserted under UID n, so the journal shows message 1
// as "fake 1/1".
QByteArray runMessage(int n)
{
    return "From: s" + QByteArray::number(n) + "@example.jp\r\nSubject: fake " + QByteArray::number(n)
           + "\r\n\r\ntext " + QByteArray::number(n) + "\r\n";
}

// Each call as one line, in order.
class RecordingJournal : public pop3::DeletionLog {
public:
    explicit RecordingJournal(QStringList &calls) : m_calls(calls) {}
    // Writes one line with each message as subject/UID, comma-joined in the order given; marking 1
    // and 3 gives "record fake 1/1,fake 3/3". It returns true so the removal goes ahead.
    bool record(const settings::AccountIdentity &, const QString &, const QList<pop3::DeletedMessage> &messages) override
    {
        QStringList subjects;
        for (const pop3::DeletedMessage &m : messages)
            subjects.append(m.subjectText + QLatin1Char('/') + QString::fromLatin1(m.uid));
        m_calls.append(QStringLiteral("record ") + subjects.join(QLatin1Char(',')));
        return true;
    }
    // One digit per message, 1 where it was deleted: two removed messages give "confirm 11".
    bool confirm(const settings::AccountIdentity &, const QList<bool> &deleted) override
    {
        QString flags;
        for (const bool d : deleted)
            flags += d ? QLatin1Char('1') : QLatin1Char('0');
        m_calls.append(QStringLiteral("confirm ") + flags);
        return true;
    }
    void withdraw(const settings::AccountIdentity &) override { m_calls.append(QStringLiteral("withdraw")); }
    // Settling writes no line and answers 0, so no expected journal contains it.
    int settle(const settings::AccountIdentity &, const std::optional<QSet<QByteArray>> &) override { return 0; }

private:
    // Held by reference: the test's list must outlive every call made through this journal.
    QStringList &m_calls;
};

class EngineImapRunTest : public pop3test::EngineTest {
protected:
    // The account is added before loadadata reads it back as number 1. Only its protocol is then
    // switched to IMAP, keeping the port on the fake server.
    void SetUp() override
    {
        EngineTest::SetUp();
        engine->setAccountRunFactory(imap::EngineRun::factory());
        for (int n = 1; n <= 3; ++n)
            server.messages.insert(quint32(n), runMessage(n));
        addAccount(1, server.port());
        settings::Account a = settings::loadadata(1);
        a.Proto = settings::kProtoImap;
        settings::saveadata(1, a);
    }

    FakeImapServer server;
};

// Each case first runs a clean check to get three rows, then adds message 4 and installs the
// fault. A run that committed would show four, so a count still at 3 shows the failure kept the
// old listing.
TEST_F(EngineImapRunTest, SilentOrCutServerFailsTheCheckAndTheRowsStayStale)
{
    struct Case {
        const char *what;
        QByteArray at; // the command the server answers this way
        std::function<FakeImapReply(const QByteArray &tag)> reply;
        bool needsTimeUp;
        pop3::CheckFailure failure;
    };
    const QList<Case> cases = {
        {"silence at EXAMINE", "EXAMINE", [](const QByteArray &) { return FakeImapReply{{}, false}; }, true,
         pop3::CheckFailure::NoConnection},
        {"BYE in the middle of the fetch", "UID FETCH",
         [](const QByteArray &) { return FakeImapReply::text("* BYE going down\r\n"); }, false,
         pop3::CheckFailure::ServerRefused},
        {"closed at the search", "UID SEARCH", [](const QByteArray &) { return FakeImapReply::close(); }, false,
         pop3::CheckFailure::NoConnection},
        {"refused login", "LOGIN",
         [](const QByteArray &tag) { return FakeImapReply::text(tag + " NO [AUTHENTICATIONFAILED] no\r\n"); }, false,
         pop3::CheckFailure::WrongPassword},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so the preparing check meets neither the last case's fault nor its fourth
        // message.
        server.script = nullptr;
        server.messages.remove(4);
        host.failures.clear();
        ASSERT_TRUE(check());
        ASSERT_TRUE(host.failures.isEmpty());
        ASSERT_EQ(table.check(1).mailCount, 3);
        server.messages.insert(4, runMessage(4));
        // Matched by command prefix, so "UID FETCH" also catches the fetch's full argument list.
        // Every other command gets the server's default answer.
        server.script = [&c](const QByteArray &tag, const QByteArray &line) -> std::optional<FakeImapReply> {
            if (line.startsWith(c.at))
                return c.reply(tag);
            return std::nullopt;
        };
        // Snapshot so the wait below only ends on this run's end, not an earlier one.
        const int ends = host.checkEnds;
        engine->checkmail(1);
        if (c.needsTimeUp) {
            // Waits until EXAMINE has actually been sent, so the time-up ticks land while the
            // server is silent on it rather than before the session starts.
            ASSERT_TRUE(run([&] { return server.commands.contains(QByteArray("EXAMINE \"INBOX\"")); }));
            server.commands.clear();
            // The minutes without progress pass: the run is given up, as a POP3 session is.
            engine->timeuptimer.fire();
            engine->timeuptimer.fire();
        }
        ASSERT_TRUE(run([&] { return host.checkEnds > ends; }));
        ASSERT_EQ(host.failures.size(), 1);
        EXPECT_EQ(host.failures[0].account, 1);
        EXPECT_EQ(host.failures[0].kind, c.failure);
        EXPECT_EQ(table.check(1).mailCount, 3) << "the last good listing stays in sight";
        EXPECT_FALSE(table.actionable(1)) << "but nothing acts on it";
        EXPECT_FALSE(engine->runUnderway());
    }
}

// Messages 1 and 3 are removed. The journal lines, the junk count and what stays in the folder
// together show how far the server's answer carried the removal in each case.
TEST_F(EngineImapRunTest, RemovalReachesTheJournalOnlyAsTheServerAnswered)
{
    struct Case {
        const char *what;
        std::function<std::optional<FakeImapReply>(const QByteArray &tag)> moveReply; // nullopt: the server's own (OK)
        QStringList journal;
        int counted;
        int left; // messages in the folder afterwards
    };
    const QList<Case> cases = {
        {"moved", [](const QByteArray &) { return std::optional<FakeImapReply>(); },
         {"record fake 1/1,fake 3/3", "confirm 11"}, 2, 1},
        {"refused", [](const QByteArray &tag) { return std::optional(FakeImapReply::text(tag + " NO [CANNOT] no\r\n")); },
         {"record fake 1/1,fake 3/3", "withdraw"}, 0, 3},
        {"cut before the answer", [](const QByteArray &) { return std::optional(FakeImapReply::close()); },
         {"record fake 1/1,fake 3/3"}, 0, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.script = nullptr;
        server.messages.clear();
        server.movedToJunk.clear();
        for (int n = 1; n <= 3; ++n)
            server.messages.insert(quint32(n), runMessage(n));
        // Reset so the count checked below is this case's alone.
        engine->setJunkCounter(0);
        ASSERT_TRUE(check());
        QStringList calls;
        int recordedBeforeMove = -1;
        // Records how many journal lines exist when UID MOVE arrives; 1 means only the record line
        // came first.
        server.script = [&](const QByteArray &tag, const QByteArray &line) -> std::optional<FakeImapReply> {
            if (!line.startsWith("UID MOVE"))
                return std::nullopt;
            recordedBeforeMove = int(calls.size());
            return c.moveReply(tag);
        };
        // These two marks pick messages 1 and 3, the pair every expected journal line names.
        mark(1, 1);
        mark(3, 1);
        const int ends = host.checkEnds;
        // The engine takes the journal, but it writes into the local calls list, which lives until
        // the wait below sees the run end.
        engine->startDeleteRun(std::make_unique<RecordingJournal>(calls));
        ASSERT_TRUE(run([&] { return host.checkEnds > ends; }));
        EXPECT_EQ(recordedBeforeMove, 1) << "the journal holds them before the command leaves";
        EXPECT_EQ(calls, c.journal);
        EXPECT_EQ(engine->junkCounter(), c.counted);
        EXPECT_EQ(server.messages.size(), c.left);
        EXPECT_EQ(table.check(1).mailCount, c.left) << "the re-check lists what is left";
    }
}

// The error box of a failed run has its own event loop: a check started there (the check
// timer, the user) replaces the run whose end is still being reported, which must outlive it.
class CheckingDialogs : public platform::Dialogs {
public:
    // Records each box's text and runs the pending action once. std::exchange clears it first, so
    // a box opened from inside that action does not run it again.
    platform::MsgResult message(const platform::MessageRequest &request) override
    {
        shown.append(request.text);
        if (whileShown) {
            const auto once = std::exchange(whileShown, nullptr);
            once();
        }
        return platform::MsgResult::Ok;
    }
    QStringList shown;
    std::function<void()> whileShown;
};

// The first LOGIN is refused, so the first run fails and opens its error box. From inside that box
// a second check starts, logs in and lists three messages. The outer run must then still finish
// cleanly, with two logins, one box and rows that can be acted on.
TEST_F(EngineImapRunTest, CheckStartedInsideTheErrorBoxOfAFailedRunGoesThrough)
{
    CheckingDialogs boxes;
    // Rebuilt so the engine reports through the recording boxes rather than the fixture's dialogs.
    engine = std::make_unique<pop3::CheckEngine>(table, host, boxes);
    engine->options = pop3::EngineOptions{};
    engine->options.accountno = 1;
    engine->options.Option3value = 0;
    engine->setAccountRunFactory(imap::EngineRun::factory());
    int logins = 0;
    // Only the first LOGIN is refused; any later one gets the default OK.
    server.script = [&](const QByteArray &tag, const QByteArray &line) -> std::optional<FakeImapReply> {
        if (line.startsWith("LOGIN") && ++logins == 1)
            return FakeImapReply::text(tag + " NO [AUTHENTICATIONFAILED] no\r\n");
        return std::nullopt;
    };
    boxes.whileShown = [&] {
        engine->checkmail(1);
        // Pumps inside the box, as its own event loop would, for up to 10000 ms.
        testsupport::pumpUntil([&] { return table.check(1).mailCount == 3; }, 10000);
    };
    engine->checkmail(1);
    ASSERT_TRUE(run([&] { return table.check(1).mailCount == 3 && !engine->runUnderway(); }));
    EXPECT_EQ(logins, 2);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(table.actionable(1));
}

} // namespace

namespace {

// The list's "L" shows an IMAP account's conversation as it does a POP3 one's: what was sent
// (the login masked) and what the server answered; nothing while the log is off.
TEST_F(EngineImapRunTest, ConversationLogShowsTheExchangeWithTheLoginMasked)
{
    // Set to 1 the log is kept; the second half shows that 0 leaves it empty.
    engine->options.Option8value = 1;
    ASSERT_TRUE(check());
    const QString log = engine->sockLog();
    for (const char *part : {"* OK fake IMAP ready\r\n", " LOGIN ******************************\r\n",
                             " EXAMINE \"INBOX\"\r\n", "* 3 EXISTS\r\n", " UID FETCH ", "Subject: fake 2", " LOGOUT\r\n"})
        EXPECT_TRUE(log.contains(QLatin1String(part))) << part << "\n" << log.toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("secret"))) << log.toStdString();
    // The exchange is logged in the order it happened: the login comes before the folder's
    // examination.
    EXPECT_LT(log.indexOf(QLatin1String(" LOGIN ")), log.indexOf(QLatin1String(" EXAMINE ")));

    engine->options.Option8value = 0;
    ASSERT_TRUE(check());
    EXPECT_TRUE(engine->sockLog().isEmpty());
}

TEST_F(EngineImapRunTest, ConversationLogKeepsABoundedPartOfAFlood)
{
    engine->options.Option8value = 1;
    // Six MiB of untagged chatter before the folder's own answer.
    const QByteArray flood = QByteArray("* OK chatter\r\n").repeated(6 * 1024 * 1024 / 14);
    server.script = [&](const QByteArray &tag, const QByteArray &line) -> std::optional<FakeImapReply> {
        if (!line.startsWith("EXAMINE"))
            return std::nullopt;
        // The default answer is kept and the flood is put ahead of it, so the folder still opens
        // and the check can list all three messages.
        FakeImapReply reply = server.defaultReply(tag, line);
        reply.chunks.prepend(flood);
        return reply;
    };
    ASSERT_TRUE(check());
    EXPECT_EQ(table.check(1).mailCount, 3);
    const QString log = engine->sockLog();
    // The bound shows the flood was cut, not logged whole.
    EXPECT_LT(log.size(), 5 * 1024 * 1024);
    EXPECT_TRUE(log.contains(QStringLiteral("バイトは省いたぜ)"))) << log.right(300).toStdString();
    EXPECT_TRUE(log.contains(QLatin1String(" UID FETCH "))) << "the log goes on after the flood";
}

} // namespace
