// One row per way the checker used to delete a message the user did not mean, or log a deletion
// that did not happen: the mailbox before, what the server or the user does meanwhile, then the
// server's mailbox, the junk log, the counter, and a checker that still checks.

#include "pop3/engine_fixture.h"

#include "fake_pop3_server.h"
#include "mail_builder.h"

#include "pop3/check_job.h"
#include "pop3/deletion_log.h"

using pop3test::EngineTest;
using testsupport::FakePop3Server;
using testsupport::FakeReply;
using testsupport::rawMail;

namespace {

// What the junk log's journal was told, kept beyond the engine's own copies.
struct JournalState {
    // Names of the journal calls in order, joined into the failure message when the log does not
    // match.
    QStringList calls;
    // The key of the account whose batch was last recorded; confirm and settle act only for that
    // account.
    QString pendingKey;
    QList<pop3::DeletedMessage> pending;
    QStringList log; // subjects confirmed deleted ("?" appended: logged unconfirmed)
};

// The engine owns and drops its journal objects, so this one writes everything into shared state
// the test still holds afterwards; the fixture's factory and deleteRun both hand out journals on
// the same state.
class RecordingJournal : public pop3::DeletionLog {
public:
    explicit RecordingJournal(std::shared_ptr<JournalState> state) : m(std::move(state)) {}
    // Each record replaces the pending batch and its account key; returning true lets the run go
    // on.
    bool record(const settings::AccountIdentity &id, const QString &, const QList<pop3::DeletedMessage> &messages) override
    {
        m->calls.append(QStringLiteral("record"));
        m->pendingKey = id.key();
        m->pending = messages;
        return true;
    }
    // deleted is read by index against the pending batch: pending [Subject J] with deleted [true]
    // logs "Subject J". Pending is cleared even when the key does not match.
    bool confirm(const settings::AccountIdentity &id, const QList<bool> &deleted) override
    {
        m->calls.append(QStringLiteral("confirm"));
        if (id.key() == m->pendingKey)
            for (qsizetype i = 0; i < deleted.size() && i < m->pending.size(); ++i)
                if (deleted[i])
                    m->log.append(m->pending[i].subjectText);
        m->pending.clear();
        return true;
    }
    // Drops the pending batch without logging any of it.
    void withdraw(const settings::AccountIdentity &) override
    {
        m->calls.append(QStringLiteral("withdraw"));
        m->pending.clear();
    }
    // With no id list every pending subject is logged with "?" and none counted; with a list, only
    // messages whose uid is gone are logged and counted. Pending J with ids {A, C} logs "Subject
    // J" and returns 1. A key that does not match returns 0 and keeps pending.
    int settle(const settings::AccountIdentity &id, const std::optional<QSet<QByteArray>> &ids) override
    {
        m->calls.append(QStringLiteral("settle"));
        if (id.key() != m->pendingKey)
            return 0;
        int confirmed = 0;
        for (const pop3::DeletedMessage &d : std::as_const(m->pending)) {
            if (!ids) {
                m->log.append(d.subjectText + QLatin1Char('?'));
            } else if (!ids->contains(d.uid)) {
                m->log.append(d.subjectText);
                ++confirmed;
            }
        }
        m->pending.clear();
        return confirmed;
    }

private:
    std::shared_ptr<JournalState> m;
};

// Messages of equal size, so a renumbering keeps STAT's count and size.
QByteArray mail(char tag)
{
    // Each message's subject is "Subject " plus its tag, which subjectsOf reads back.
    return rawMail(QByteArray("user") + tag + "@example.jp", QByteArray("Subject ") + tag, "body\n");
}

QStringList subjectsOf(const QList<QByteArray> &messages)
{
    QStringList out;
    for (const QByteArray &m : messages) {
        // The subject runs from just after "Subject: " (9 bytes) up to the next carriage return.
        const qsizetype at = m.indexOf("Subject: ");
        out.append(QString::fromLatin1(m.mid(at + 9, m.indexOf('\r', at) - at - 9)));
    }
    return out;
}

class NeverLoseMailTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        journal = std::make_shared<JournalState>();
        // Journals the engine makes on its own, as at a later check, record into the same state as
        // the one deleteRun passes.
        engine->setJournalFactory([this] { return std::make_unique<RecordingJournal>(journal); });
        server.consumed = [this] { return socket->bytesReceived >= server.bytesSent; };
    }
    bool deleteRun()
    {
        // The run ends with a check of its own; the wait lasts until host.checkEnds passes its
        // value from before the run.
        const int ends = host.checkEnds;
        engine->startDeleteRun(std::make_unique<RecordingJournal>(journal));
        return run([&] { return host.checkEnds > ends; });
    }
    int rowOf(const QString &subject) const
    {
        for (int m = 1; m <= table.check(1).mailCount; ++m)
            if (table.entry(m, 1).subjectText == subject)
                return m;
        // Zero means the subject is not listed; the test asserts a positive row before marking it.
        return 0;
    }
    // The checker still checks: a plain check lists the server's mailbox as it is.
    void expectAlive()
    {
        // The case's script is dropped first, so the check sees a plain server; its row count must
        // equal what the server holds, and the rows must not be stale.
        server.script = nullptr;
        ASSERT_TRUE(check());
        EXPECT_EQ(table.check(1).mailCount, server.messages.size());
        EXPECT_FALSE(table.check(1).stale);
    }

    FakePop3Server server;
    std::shared_ptr<JournalState> journal;
};

// One row of the table: a mailbox, what happens between the listing and the run, and the expected
// server, log and counter afterwards.
struct DeleteFault {
    const char *name;
    QList<QByteArray> capabilities;
    QList<char> mailbox;
    // Between the check that listed "Subject J" (then marked) and the delete run.
    std::function<void(NeverLoseMailTest &, FakePop3Server &)> meanwhile;
    QStringList serverAfter; // subjects left on the server
    QStringList logAfter;    // subjects in the junk log
    int counterAfter;
};

TEST_F(NeverLoseMailTest, DeleteRunsDeleteOnlyWhatWasMeantAndLogOnlyWhatWasDeleted)
{
    // UIDL lists message 2 with the id "shared tail", which contains a blank, and every other
    // message with the server's own id.
    const auto uidlWithABlank = [](FakePop3Server &s) {
        s.script = [&s](const QByteArray &command) -> std::optional<FakeReply> {
            if (command != "UIDL")
                return std::nullopt;
            QByteArray out = "+OK\r\n";
            for (int n = 1; n <= s.messages.size(); ++n)
                out += QByteArray::number(n) + (n == 2 ? " shared tail" : " " + s.uid(n)) + "\r\n";
            return FakeReply::line(out + ".\r\n");
        };
    };
    // The reply applies to the first matching command only, so the QUIT of the later check in
    // expectAlive gets the normal reply.
    const auto once = [](FakePop3Server &s, QByteArray command, FakeReply reply) {
        auto used = std::make_shared<bool>(false);
        s.script = [=](const QByteArray &c) -> std::optional<FakeReply> {
            if (c != command || *used)
                return std::nullopt;
            *used = true;
            return reply;
        };
    };
    const DeleteFault faults[] = {
        {"renumbered without UIDL, same count and size", {}, {'A', 'J', 'C', 'D'},
         [](NeverLoseMailTest &, FakePop3Server &s) {
             // With no UIDL and equal sizes, STAT's count and size stay the same while J becomes
             // message 1; the run must not delete by number, so nothing goes and nothing is
             // logged.
             s.messages.removeAt(0); // another client took A; N came, as large as A
             s.messages.append(mail('N'));
         },
         {"Subject J", "Subject C", "Subject D", "Subject N"}, {}, 0},
        {"UIDL id with a blank, the part before it reused", {"UIDL"}, {'A', 'J'},
         [&](NeverLoseMailTest &, FakePop3Server &s) {
             // J is taken out and N appended, and the listing now reports message 2 under the
             // blank id; the run deletes nothing.
             s.messages.removeAt(1);
             s.messages.append(mail('N'));
             uidlWithABlank(s);
         },
         {"Subject A", "Subject N"}, {}, 0},
        {"account edited in place to another user with equal ids", {"UIDL"}, {'A', 'J'},
         [](NeverLoseMailTest &t, FakePop3Server &s) {
             // The account now logs in as bob, whose mailbox lists the same ids; the mark made for
             // alice deletes nothing.
             settings::Account a = settings::loadadata(1);
             a.Uname = QStringLiteral("bob");
             settings::saveadata(1, a);
             s.user = "bob"; // bob's mailbox holds the same messages, so the same ids
             (void)t;
         },
         {"Subject A", "Subject J"}, {}, 0},
        {"close before QUIT's reply", {"UIDL"}, {'A', 'J', 'C'},
         [&](NeverLoseMailTest &, FakePop3Server &s) { once(s, "QUIT", FakeReply::close()); },
         {"Subject A", "Subject J", "Subject C"}, {}, 0},
        {"QUIT refused", {"UIDL"}, {'A', 'J', 'C'},
         [&](NeverLoseMailTest &, FakePop3Server &s) { once(s, "QUIT", FakeReply::line("-ERR cannot update\r\n")); },
         {"Subject A", "Subject J", "Subject C"}, {}, 0},
        {"connection reset after the DELE", {"UIDL"}, {'A', 'J', 'C'},
         [&](NeverLoseMailTest &, FakePop3Server &s) { once(s, "QUIT", FakeReply::reset("")); },
         {"Subject A", "Subject J", "Subject C"}, {}, 0},
        {"STAT claims 2000000000 messages, LIST refused, no UIDL", {}, {'A', 'J'},
         [](NeverLoseMailTest &, FakePop3Server &s) {
             // STAT's huge count and a refused LIST still let J be deleted, logged and counted
             // once.
             s.script = [](const QByteArray &command) -> std::optional<FakeReply> {
                 if (command == "STAT")
                     return FakeReply::line("+OK 2000000000 1\r\n");
                 if (command == "LIST")
                     return FakeReply::line("-ERR no\r\n");
                 return std::nullopt;
             };
         },
         {"Subject A"}, {"Subject J"}, 1},
        {"a deletion that goes through", {"UIDL", "PIPELINING"}, {'A', 'J', 'C'}, nullptr,
         {"Subject A", "Subject C"}, {"Subject J"}, 1},
    };
    for (const DeleteFault &f : faults) {
        SCOPED_TRACE(f.name);
        *journal = JournalState();
        server.script = nullptr;
        server.user = "alice";
        server.capabilities = f.capabilities;
        server.messages.clear();
        for (const char tag : f.mailbox)
            server.messages.append(mail(tag));
        table.create(1);
        addAccount(1, server.port());
        engine->setJunkCounter(0);
        ASSERT_TRUE(check());
        // J is located by subject rather than by number, since its row depends on the mailbox
        // order.
        const int junk = rowOf(QStringLiteral("Subject J"));
        ASSERT_GT(junk, 0);
        mark(junk, 1);
        if (f.meanwhile)
            f.meanwhile(*this, server);

        ASSERT_TRUE(deleteRun());
        EXPECT_EQ(subjectsOf(server.messages), f.serverAfter);
        EXPECT_EQ(journal->log, f.logAfter) << journal->calls.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(engine->junkCounter(), f.counterAfter);
        // The counter's stored setting must already hold the value after the run.
        EXPECT_EQ(settings::readInt32(QStringLiteral("Pomkucnt"), 0), f.counterAfter) << "stored as it changed";
        // Where nothing should be logged, confirm must never have been called at all.
        if (f.logAfter.isEmpty()) {
            EXPECT_FALSE(journal->calls.contains(QStringLiteral("confirm")));
        }
        expectAlive();
        // The check in expectAlive must have settled, through the engine's journal, any batch the
        // run left pending.
        EXPECT_TRUE(journal->pending.isEmpty()) << "every pending entry settled by the next check";
    }
}

// A check that fails keeps the rows of the last good one, stale (not acted on), announces
// nothing, and tells the windows why; the next good check announces only what is new.
TEST_F(NeverLoseMailTest, FailedCheckKeepsTheLastGoodRowsAndAnnouncesNothing)
{
    struct Case {
        const char *name;
        std::function<std::optional<FakeReply>(const QByteArray &)> script;
        pop3::CheckFailure kind;
        bool timeUp = false;
    };
    const Case cases[] = {
        {"wrong password",
         [](const QByteArray &c) -> std::optional<FakeReply> {
             if (c.startsWith("PASS"))
                 return FakeReply::line("-ERR [AUTH] Authentication failed.\r\n");
             return std::nullopt;
         },
         pop3::CheckFailure::WrongPassword},
        {"mailbox in use",
         [](const QByteArray &c) -> std::optional<FakeReply> {
             if (c.startsWith("PASS"))
                 return FakeReply::line("-ERR [IN-USE] Mailbox is locked.\r\n");
             return std::nullopt;
         },
         pop3::CheckFailure::ServerRefused},
        {"reset in the listing",
         [](const QByteArray &c) -> std::optional<FakeReply> {
             if (c == "UIDL")
                 return FakeReply::reset("+OK\r\n1 ab");
             return std::nullopt;
         },
         pop3::CheckFailure::NoConnection},
        {"time-up",
         [](const QByteArray &c) -> std::optional<FakeReply> {
             if (c == "STAT")
                 return FakeReply::silence();
             return std::nullopt;
         },
         pop3::CheckFailure::NoConnection, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.script = nullptr;
        server.capabilities = {"UIDL"};
        server.messages = {mail('A'), mail('B')};
        table.create(1);
        addAccount(1, server.port());
        ASSERT_TRUE(check());
        // A body on row 2 shows whether a failed check overwrites the rows it keeps.
        table.entry(2, 1).bodyText = QStringLiteral("retrieved body");
        // C is added now, so a good check would list three rows while a failed one keeps two.
        server.messages.append(mail('C'));
        server.script = c.script;
        host.failures.clear();
        host.calls.clear();

        const int ends = host.checkEnds;
        engine->checkmail(1);
        // STAT gets no answer; the test waits until STAT was sent and then fires the time-up timer
        // itself.
        if (c.timeUp) {
            ASSERT_TRUE(testsupport::pumpUntil([&] { return server.commands.endsWith("STAT"); }));
            engine->timeuptimer.fire();
        }
        ASSERT_TRUE(run([&] { return host.checkEnds > ends; }));
        EXPECT_EQ(table.check(1).mailCount, 2);
        EXPECT_TRUE(table.check(1).stale);
        EXPECT_EQ(table.entry(2, 1).bodyText, QStringLiteral("retrieved body"));
        EXPECT_FALSE(table.check(1).hasNewMail);
        EXPECT_EQ(host.count(QStringLiteral("startMailArrival")), 0);
        ASSERT_EQ(host.failures.size(), 1);
        EXPECT_EQ(host.failures[0].kind, c.kind);
        // Row 1 is marked and a delete run started on the stale rows; no DELE 1 may reach the
        // server.
        mark(1, 1);
        server.commands.clear();
        if (c.timeUp)
            server.script = cases[0].script; // the re-check after the run fails at once instead
        ASSERT_TRUE(deleteMarked());
        EXPECT_FALSE(server.commands.contains("DELE 1")) << "stale rows are not acted on";

        server.script = nullptr;
        // The mark is cleared, so the good check that follows acts on no row and only lists.
        table.entry(1, 1).junkMark = 0;
        ASSERT_TRUE(check());
        EXPECT_EQ(table.check(1).mailCount, 3);
        EXPECT_FALSE(table.check(1).stale);
        // A and B were listed before the failure, so of the three rows only C counts as unseen.
        EXPECT_EQ(table.check(1).seenCount, 2) << "only C is new";
        EXPECT_EQ(table.entry(2, 1).bodyText, QStringLiteral("retrieved body"));
        EXPECT_TRUE(host.successes.contains(1));
    }
}

// TOP is optional: a server without it is asked once; the count is shown and the refusal
// shown once, not at every check.
TEST_F(NeverLoseMailTest, ServerWithoutTopIsAskedOnce)
{
    server.messages = {mail('A'), mail('B')};
    server.script = [](const QByteArray &c) -> std::optional<FakeReply> {
        if (c.startsWith("TOP"))
            return FakeReply::line("-ERR TOP not supported\r\n");
        return std::nullopt;
    };
    addAccount(1, server.port());
    ASSERT_TRUE(check());
    EXPECT_EQ(engine->newMailCount(), 2);
    EXPECT_EQ(table.check(1).mailCount, 2);
    EXPECT_TRUE(table.check(1).hasNewMail);
    EXPECT_EQ(shownTexts(), QStringList({QStringLiteral(" TOP not supported\r\n")}));

    // C and then D are appended; neither check sends TOP again, and the new-mail count still
    // follows the server's message count.
    for (int round = 0; round < 2; ++round) {
        server.commands.clear();
        server.messages.append(mail(char('C' + round))); // changed or not, TOP is not asked again
        ASSERT_TRUE(check());
        EXPECT_EQ(texts(server.commands).filter(QStringLiteral("TOP")).size(), 0);
        EXPECT_EQ(engine->newMailCount(), server.messages.size());
    }
    // Across all three checks the refusal was shown once.
    EXPECT_EQ(shownTexts().size(), 1);
}

// A listing beyond the cap lists the newest messages up to it and says so; nothing of it is
// sized by what STAT claims.
TEST_F(NeverLoseMailTest, ListingBeyondTheCapListsTheNewestAndSaysSo)
{
    // Five more messages than the cap: ids id1 to id(count) are listed, and the oldest five are
    // dropped, so row 1 holds id6 and the last row holds id(count).
    const int count = pop3::CheckJob::kMaxRows + 5;
    server.capabilities = {"UIDL", "PIPELINING"};
    server.script = [count](const QByteArray &c) -> std::optional<FakeReply> {
        if (c == "STAT")
            return FakeReply::line("+OK " + QByteArray::number(count) + " 999999\r\n");
        if (c == "UIDL") {
            QByteArray out = "+OK\r\n";
            for (int n = 1; n <= count; ++n)
                out += QByteArray::number(n) + " id" + QByteArray::number(n) + "\r\n";
            return FakeReply::line(out + ".\r\n");
        }
        if (c.startsWith("TOP"))
            return FakeReply::line("-ERR no TOP\r\n");
        return std::nullopt;
    };
    engine->options.Option3value = 1;
    addAccount(1, server.port());
    ASSERT_TRUE(check());
    EXPECT_EQ(table.check(1).mailCount, pop3::CheckJob::kMaxRows);
    EXPECT_EQ(table.entry(1, 1).uid, "id6");
    // The row count stops at the cap rather than at STAT's claimed count, and the caption must
    // carry the notice that only the newest were listed.
    EXPECT_EQ(table.entry(pop3::CheckJob::kMaxRows, 1).uid, "id" + QByteArray::number(count));
    EXPECT_TRUE(host.caption().contains(QStringLiteral("新しい100000通だけ並べたぜ"))) << host.caption().toStdString();
}

} // namespace
