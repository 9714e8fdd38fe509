// Servers that misbehave, on the scripted fake server: whatever they send, the check moves on,
// memory stays bounded, and an account whose check did not complete lists nothing, so nothing
// of it can be marked or deleted.

#include "pop3/engine_fixture.h"

#include "fake_pop3_server.h"
#include "mail_builder.h"

#include <QFile>

using pop3test::EngineTest;
using testsupport::FakePop3Server;
using testsupport::FakeReply;
using testsupport::rawMail;

namespace {

// The error texts that the scenarios expect in the dialogs: a reply out of step, a reply too
// large, a connection closed by the server, and a reset.
const QString kOutOfStep = QStringLiteral("サーバの返事がおかしいので話をやめたぜ");
const QString kTooLarge = QStringLiteral("サーバの返事が大きすぎるので話をやめたぜ");
const QString kClosed = QStringLiteral("サーバが途中で接続を切ったぜ");
const QString kReset = QStringLiteral("ﾘﾓｰﾄﾎｽﾄから切断されました");

// Reads VmRSS from the Linux /proc/self/status, in kB; gives 0 when the file cannot be opened or
// has no such line.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

class HostileServerTest : public EngineTest {
protected:
    // Account 1 talks to a server whose second message has body lines that look like statuses and
    // a dot line that needs stuffing; account 2 talks to a separate server, so each test can see
    // that the check went on to it.
    void SetUp() override
    {
        EngineTest::SetUp();
        server.messages = {
            rawMail("a@example.jp", "First", "one\n"),
            // Body lines that look like statuses and a line that is a lone dot.
            rawMail("b@example.jp", "Second", "-ERR not the server\n+OK nor this\n.\n..two dots\nend\n"),
            rawMail("c@example.jp", "Third", "three\n"),
        };
        // The server's consumed check compares the bytes the engine's socket has received with the
        // bytes the server has sent.
        server.consumed = [this] { return socket->bytesReceived >= server.bytesSent; };
        second.messages = testsupport::numberedMails(2, "Other");
        addAccount(1, server.port());
        addAccount(2, second.port());
    }
    // Collects the subjects of the first mailCount entries of account a, in listed order.
    QStringList listedSubjects(int a) const
    {
        QStringList out;
        for (int m = 1; m <= table.check(a).mailCount; ++m)
            out.append(table.entry(m, a).subjectText);
        return out;
    }
    // Looks only at commands the first server received.
    bool anyDele() const
    {
        for (const QByteArray &c : server.commands)
            if (c.startsWith("DELE"))
                return true;
        return false;
    }

    FakePop3Server server;
    FakePop3Server second;
};

struct Scenario {
    const char *name;
    bool pipelining;
    // The reply that replaces the server's own to one command (or nullopt).
    std::function<std::optional<FakeReply>(FakePop3Server &, const QByteArray &)> script;
    bool listed;              // account 1 ends listed as it is on the server
    QString shown;            // the error text shown; empty: none
    int timeupTicks = 0;      // minutes of the time-up fired once the hostile reply began
};

TEST_F(HostileServerTest, EveryScenarioMovesOnAndNeverListsWhatIsNotTheMailbox)
{
    const QList<Scenario> scenarios = {
        {"status line split over receives", false,
         [](FakePop3Server &s, const QByteArray &c) -> std::optional<FakeReply> {
             if (c == "STAT")
                 return FakeReply::split("+OK 3 " + QByteArray::number(s.mailboxSize()) + "\r\n", {1, 2, 5});
             if (c == "TOP 1 5")
                 return FakeReply::split(s.multiLine(1, 5), {1, 3});
             return std::nullopt;
         },
         true, {}},
        {"status text inside a reply, each at the start of a receive", true,
         [](FakePop3Server &s, const QByteArray &c) -> std::optional<FakeReply> {
             if (c != "TOP 2 5")
                 return std::nullopt;
             const QByteArray top = s.multiLine(2, 5);
             // The cut points put "-ERR", "+OK nor" and the ".." line each at the start of a
             // receive; the +2 moves the last cut past the CRLF that comes before the dot line.
             return FakeReply::split(top, {int(top.indexOf("-ERR")), int(top.indexOf("+OK nor")),
                                           int(top.indexOf("\r\n..\r\n") + 2)});
         },
         true, {}},
        {"trickle: one byte at a time past the time-up", false,
         [](FakePop3Server &s, const QByteArray &c) -> std::optional<FakeReply> {
             if (c != "TOP 2 5")
                 return std::nullopt;
             const QByteArray top = s.multiLine(2, 5);
             QList<int> every;
             // One cut after every byte, so the reply arrives one byte per receive and is still
             // incomplete when the time-up fires.
             for (int i = 1; i < top.size(); ++i)
                 every.append(i);
             return FakeReply::split(top, every);
         },
         false, {}, 1},
        {"reset in the middle of a TOP", false,
         [](FakePop3Server &s, const QByteArray &c) -> std::optional<FakeReply> {
             if (c == "TOP 2 5")
                 return FakeReply::reset(s.multiLine(2, 5).left(30));
             return std::nullopt;
         },
         false, kReset},
        {"close without the terminator", true,
         [](FakePop3Server &s, const QByteArray &c) -> std::optional<FakeReply> {
             if (c == "TOP 2 5")
                 return FakeReply{{s.multiLine(2, 5).chopped(3)}, true};
             return std::nullopt;
         },
         false, kClosed},
        {"no dot-stuffing, pipelined", true,
         [](FakePop3Server &s, const QByteArray &c) -> std::optional<FakeReply> {
             if (c == "TOP 2 5")
                 return FakeReply::line(s.multiLine(2, 5).replace("\r\n..\r\n", "\r\n.\r\n"));
             return std::nullopt;
         },
         false, kOutOfStep},
        {"no dot-stuffing, one command at a time", false,
         [](FakePop3Server &s, const QByteArray &c) -> std::optional<FakeReply> {
             if (c == "TOP 2 5")
                 return FakeReply::line(s.multiLine(2, 5).replace("\r\n..\r\n", "\r\n.\r\n"));
             return std::nullopt;
         },
         false, kOutOfStep},
        {"a reply nobody asked for", true,
         [](FakePop3Server &s, const QByteArray &c) -> std::optional<FakeReply> {
             if (c == "TOP 3 5")
                 return FakeReply::line(s.multiLine(3, 5) + "+OK\r\nSubject: injected\r\n.\r\n");
             return std::nullopt;
         },
         false, kOutOfStep},
    };
    for (const Scenario &sc : scenarios) {
        SCOPED_TRACE(sc.name);
        // The table is recreated for two accounts for each scenario, so nothing listed by one
        // scenario carries over into the next.
        table.create(2);
        dialogs.shown.clear();
        server.commands.clear();
        server.capabilities = sc.pipelining ? QList<QByteArray>{"UIDL", "PIPELINING"} : QList<QByteArray>{};
        bool hostileBegan = false;
        // Wraps the scenario's script so the test learns when the first hostile reply has been
        // served.
        server.script = [&](const QByteArray &c) {
            std::optional<FakeReply> r = sc.script(server, c);
            hostileBegan = hostileBegan || r.has_value();
            return r;
        };
        const int ends = host.checkEnds;
        engine->checkmail(1);
        // For the trickle: wait until the hostile reply starts, confirm that bytes are still
        // arriving over 50 ms, and only then fire the time-up the given number of times.
        if (sc.timeupTicks > 0) {
            ASSERT_TRUE(testsupport::pumpUntil([&] { return hostileBegan; }));
            const qint64 received = socket->bytesReceived;
            testsupport::pumpFor(50);
            ASSERT_GT(socket->bytesReceived, received) << "bytes keep coming";
            for (int i = 0; i < sc.timeupTicks; ++i)
                engine->timeuptimer.fire();
        }
        ASSERT_TRUE(run([&] { return host.checkEnds > ends; }, 20000));
        if (sc.listed)
            EXPECT_EQ(listedSubjects(1), QStringList({"First", "Second", "Third"}));
        else
            EXPECT_EQ(table.check(1).mailCount, 0);
        // Searches every slot up to the table's capacity, not just the listed ones.
        for (int m = 1; m <= table.capacity(); ++m)
            EXPECT_NE(table.entry(m, 1).subjectText, QStringLiteral("injected"));
        EXPECT_EQ(listedSubjects(2), QStringList({"Other 1", "Other 2"})) << "the check moved on";
        EXPECT_EQ(shownTexts(), sc.shown.isEmpty() ? QStringList() : QStringList({sc.shown}));
        EXPECT_FALSE(anyDele());
    }
}

// A server that streams without ever ending its reply: given up at the bound, its bytes freed.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports AddressSanitizer through __has_feature instead of __SANITIZE_ADDRESS__.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST_F(HostileServerTest, FloodWithoutTerminatorIsBounded)
{
    // Each line is exactly 1 MiB including its CRLF, so the 80 lines after "+OK" come to about 80
    // MiB.
    const QByteArray line = QByteArray(1024 * 1024 - 2, 'x') + "\r\n";
    server.script = [&](const QByteArray &c) -> std::optional<FakeReply> {
        if (c != "TOP 2 5")
            return std::nullopt;
        FakeReply flood{{"+OK\r\n"}, false};
        for (int i = 0; i < 80; ++i)
            flood.chunks.append(line); // shared, not copied: 1 MiB in the server
        return flood;
    };
    socket->keepReceived = false;
    const long before = residentKiB();
    ASSERT_TRUE(check());
    // More than 64 MiB but less than the whole 80 MiB was sent: the engine read up to its bound
    // and then stopped.
    EXPECT_GT(server.bytesSent, 64 * 1024 * 1024);
    EXPECT_LT(server.bytesSent, 80 * 1024 * 1024) << "the engine stopped reading";
    EXPECT_EQ(shownTexts(), QStringList({kTooLarge}));
    EXPECT_EQ(table.check(1).mailCount, 0);
    EXPECT_EQ(listedSubjects(2), QStringList({"Other 1", "Other 2"}));
    // AddressSanitizer keeps freed blocks in its quarantine, so the resident size cannot show
    // the buffer given back there; the bytes the engine read still show it stopped in time.
    if (!kAddressSanitizer) {
        EXPECT_LT(residentKiB() - before, 32 * 1024) << "the 64 MB were given back";
    }
}

TEST_F(HostileServerTest, ResetInTheMiddleOfARetrStoresNothing)
{
    ASSERT_TRUE(check());
    mark(1, 1);
    mark(3, 1);
    server.script = [&](const QByteArray &c) -> std::optional<FakeReply> {
        if (c == "RETR 3")
            return FakeReply::reset(server.multiLine(3, -1).left(40));
        return std::nullopt;
    };
    ASSERT_TRUE(retrieve());
    EXPECT_EQ(shownTexts(), QStringList({kReset}));
    // Message 1 gets no body either, even though its reply came before the reset.
    EXPECT_TRUE(table.entry(1, 1).bodyText.isEmpty()) << "nothing of a broken conversation is taken";
    EXPECT_TRUE(table.entry(3, 1).bodyText.isEmpty());
    EXPECT_TRUE(host.mailBox) << "the run ended";
}

// 100,000 messages list (the count no longer overflows), in batches; deleting one of them
// deletes exactly that one.
TEST_F(HostileServerTest, HundredThousandMessagesListAndDeleteExactlyTheMarkedOne)
{
    QList<QByteArray> many;
    many.reserve(100000);
    for (int i = 1; i <= 100000; ++i)
        many.append("From: x@example.jp\r\nSubject: M" + QByteArray::number(i) + "\r\n\r\nb\r\n");
    server.messages = many;
    server.capabilities = {"UIDL", "PIPELINING"};
    const int ends = host.checkEnds;
    engine->checkmail(1);
    ASSERT_TRUE(run([&] { return host.checkEnds > ends; }, 120000));
    ASSERT_EQ(table.check(1).mailCount, 100000);
    // Fewer than 6250 sends for 100,000 TOP commands, that is, fewer than one send for every 16
    // messages.
    EXPECT_LT(socket->sent.size(), 100000 / 16) << "TOP commands go in batches";
    // The 100,000 messages of account 1 plus the two of account 2.
    EXPECT_EQ(engine->newMailCount(), 100002);
    EXPECT_EQ(table.entry(99999, 1).subjectText, QStringLiteral("M99999"));
    EXPECT_TRUE(dialogs.shown.isEmpty());

    server.commands.clear();
    // Removing message 1 shifts every other message down by one on the server, so the listed
    // number 99999 no longer matches the server's.
    server.messages.removeFirst(); // another program took message 1: every number moved
    mark(99999, 1);
    ASSERT_TRUE(deleteMarked());
    QList<QByteArray> deles;
    for (const QByteArray &c : server.commands)
        if (c.startsWith("DELE"))
            deles.append(c);
    // The marked message is now number 99998 on the server, and only that one is deleted.
    EXPECT_EQ(deles, QList<QByteArray>({"DELE 99998"}));
    EXPECT_EQ(server.messages.size(), 99998);
    // many[99998] is the message listed as 99999, since the list counts from zero.
    EXPECT_FALSE(server.messages.contains(many[99998]));
    EXPECT_EQ(engine->junkCounter(), 1);
}

} // namespace
