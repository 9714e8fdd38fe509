// The plain TCP socket against real loopback peers: notifications the way the engine relies on
// them (connect result, one read notification per receive, none after the peer closed).

#include "pop3/pop_socket.h"
#include "pop3/resolve_host.h"
#include "pop3/sock_err_text.h"

#include "pump.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <sys/resource.h>
#include <gtest/gtest.h>

using pop3::SockEvent;
using pop3::TcpPopSocket;
using testsupport::pumpFor;
using testsupport::pumpUntil;

namespace {

// The loopback address in network byte order, the form connectTo takes and ResolveHost returns;
// the resolve tests below compare their results against it.
const quint32 kLoopback = htonl(0x7f000001);

// Records each notification the socket emits, in arrival order, as an (event, code) pair, so a
// test can check both which events came and how many.
struct Notes {
    QList<std::pair<SockEvent, int>> events;
    void attach(TcpPopSocket &s)
    {
        QObject::connect(&s, &pop3::PopSocket::notified, [this](SockEvent e, int code) { events.append({e, code}); });
    }
};

// The fixture holds a QTcpServer on a free loopback port, the socket under test and its recorded
// notifications. peer is the server side of the accepted connection and stays null until a
// connection arrives.
class PopSocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Port 0 lets the system choose a free port; serverPort() reports the chosen one
        // afterwards.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        // Only the latest pending connection is kept, which is enough because each test opens at
        // most one connection.
        QObject::connect(&server, &QTcpServer::newConnection, [this] { peer = server.nextPendingConnection(); });
        // The recorder is attached before any test creates or connects the socket, so the Connect
        // notification cannot be missed.
        notes.attach(sock);
    }
    // Connects and waits until both ends see the connection.
    void connectToServer()
    {
        ASSERT_EQ(sock.create(), 0);
        // This helper needs connectTo to return 0; a refused start is covered by its own test.
        const int code = sock.connectTo(kLoopback, server.serverPort());
        ASSERT_TRUE(code == 0) << code;
        // The server's accept and the socket's first notification can arrive in either order, so
        // the wait covers both.
        ASSERT_TRUE(pumpUntil([&] { return peer != nullptr && !notes.events.isEmpty(); }));
        ASSERT_EQ(notes.events.first().first, SockEvent::Connect);
        ASSERT_EQ(notes.events.first().second, 0);
        // Clearing here means later checks count only what happens after the connect.
        notes.events.clear();
    }

    QTcpServer server;
    QTcpSocket *peer = nullptr;
    TcpPopSocket sock;
    Notes notes;
};

TEST_F(PopSocketTest, ConnectNotificationCarriesSuccess)
{
    connectToServer();
    EXPECT_TRUE(sock.isOpen());
}

TEST_F(PopSocketTest, RefusedConnectIsReportedWithItsCode)
{
    // The port the server just released is assumed to have no listener, so connecting to it is
    // refused.
    const quint16 closedPort = server.serverPort();
    server.close();
    ASSERT_EQ(sock.create(), 0);
    const int code = sock.connectTo(kLoopback, closedPort);
    // The refusal can be reported either at once by connectTo or later with the Connect
    // notification; both branches expect the same code.
    if (code == 0) {
        // Refused after it started: the result comes with the connect notification.
        ASSERT_TRUE(pumpUntil([&] { return !notes.events.isEmpty(); }));
        EXPECT_EQ(notes.events.first().first, SockEvent::Connect);
        EXPECT_EQ(notes.events.first().second, 10061);
    } else {
        EXPECT_EQ(code, 10061);
        EXPECT_FALSE(sock.isOpen());
    }
}

TEST_F(PopSocketTest, OneReadNotificationPerReceiveWhileDataWaits)
{
    connectToServer();
    // Only read readiness is selected, so every recorded event must be Read. The loop answers each
    // one with a single receive of at most 4096 bytes.
    sock.select(SockEvent::Read);
    peer->write(QByteArray(10000, 'x'));
    peer->flush();
    QList<qint64> sizes;
    qint64 total = 0;
    ASSERT_TRUE(pumpUntil([&] {
        while (!notes.events.isEmpty()) {
            EXPECT_EQ(notes.events.takeFirst().first, SockEvent::Read);
            char buf[4096];
            int code = 0;
            const qint64 n = sock.receive(buf, sizeof buf, &code);
            // A non-positive return (nothing waiting, or the end) adds nothing to the sizes or the
            // total.
            if (n > 0) {
                sizes.append(n);
                total += n;
            }
        }
        return total == 10000;
    }));
    for (qint64 n : sizes)
        EXPECT_LE(n, 4096);
    // 10000 bytes taken in receives of at most 4096 need at least three of them (4096 + 4096 +
    // 1808), so at least three notifications had to come.
    EXPECT_GE(sizes.size(), 3);
    // Once all the data is taken, 50 ms more of pumping must bring no further notification.
    pumpFor(50);
    EXPECT_TRUE(notes.events.isEmpty()) << "a notification without data";
}

TEST_F(PopSocketTest, NothingIsNotifiedAfterThePeerClosed)
{
    connectToServer();
    sock.select(SockEvent::Read);
    peer->disconnectFromHost();
    ASSERT_TRUE(pumpUntil([&] { return !notes.events.isEmpty(); }));
    notes.events.clear();
    char buf[16];
    int code = -1;
    // A receive returning 0 is how the closed peer shows up after its notification.
    EXPECT_EQ(sock.receive(buf, sizeof buf, &code), 0);
    pumpFor(50);
    EXPECT_TRUE(notes.events.isEmpty());
    // Selecting read again does not bring the closed end back as endless notifications.
    sock.select(SockEvent::Read);
    pumpFor(50);
    EXPECT_TRUE(notes.events.isEmpty());
}

// A notification nobody answers with a receive (an error box is open, say) must not keep the
// event loop busy, and the data is still notified once reading is selected again.
TEST_F(PopSocketTest, UnansweredDataDoesNotSpinAndComesBackOnTheNextSelection)
{
    connectToServer();
    sock.select(SockEvent::Read);
    peer->write("+OK\r\n");
    peer->flush();
    ASSERT_TRUE(pumpUntil([&] { return !notes.events.isEmpty(); }));
    rusage before{};
    // getrusage measures the user plus system CPU time the process spent during 300 ms of pumping.
    // More than 40 ms means the loop kept waking for the unread data.
    getrusage(RUSAGE_SELF, &before);
    pumpFor(300);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const auto cpuMs = [](const rusage &r) {
        // Seconds are scaled by 1000 and microseconds divided by 1000. For example, 0 s and 25000
        // µs of user time give 25 ms.
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
    };
    EXPECT_LT(cpuMs(after) - cpuMs(before), 40.0) << "the loop spun on the unread socket";
    // The one event is the notification from before the measurement; no repeats came while the
    // data stayed unread.
    EXPECT_EQ(notes.events.size(), 1);

    // Sending selects write-readiness; the waiting data is notified again after it.
    notes.events.clear();
    sock.select(SockEvent::Write);
    ASSERT_TRUE(pumpUntil([&] { return !notes.events.isEmpty(); }));
    EXPECT_EQ(notes.events.takeFirst().first, SockEvent::Write);
    sock.select(SockEvent::Read);
    ASSERT_TRUE(pumpUntil([&] { return !notes.events.isEmpty(); }));
    EXPECT_EQ(notes.events.takeFirst().first, SockEvent::Read);
    char buf[16];
    int code = 0;
    // "+OK\r\n" is five bytes, all still waiting after the Write detour.
    EXPECT_EQ(sock.receive(buf, sizeof buf, &code), 5);
}

TEST_F(PopSocketTest, NothingToReadIsWouldBlock)
{
    connectToServer();
    char buf[16];
    int code = 0;
    // With nothing waiting, receive returns -1 and sets code to would-block. This is distinct from
    // the 0 it returns once the peer has closed.
    EXPECT_EQ(sock.receive(buf, sizeof buf, &code), -1);
    EXPECT_EQ(code, pop3::WSAEWOULDBLOCK);
}

TEST_F(PopSocketTest, WriteSelectionNotifiesOnceAtOnce)
{
    connectToServer();
    sock.select(SockEvent::Write);
    ASSERT_TRUE(pumpUntil([&] { return !notes.events.isEmpty(); }));
    pumpFor(30);
    // Still exactly one event after 30 ms more pumping, even though the socket stays writable the
    // whole time.
    ASSERT_EQ(notes.events.size(), 1);
    EXPECT_EQ(notes.events.first().first, SockEvent::Write);
}

TEST_F(PopSocketTest, SendingToAVanishedPeerIsAnErrorNotASignal)
{
    connectToServer();
    // abort resets the connection instead of closing it gracefully.
    peer->abort();
    int code = 0;
    qint64 n = 0;
    // The first send may still be taken; the reset makes a later one fail.
    ASSERT_TRUE(pumpUntil([&] {
        n = sock.send("NOOP\r\n", &code);
        // The loop ends only when a send fails; pumpUntil failing the assertion covers a failure
        // that never shows.
        return n < 0;
    }));
    EXPECT_TRUE(code == 10054 || code == 10053) << code;
}

TEST(ResolveHost, DottedAddressNeedsNoLookup)
{
    const pop3::ResolvedHost r = pop3::ResolveHost(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.address, kLoopback);
}

TEST(ResolveHost, NamesAreLookedUp)
{
    const pop3::ResolvedHost r = pop3::ResolveHost(QStringLiteral("localhost"));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.address, kLoopback);
}

TEST(ResolveHost, AnUnknownNameIsHostNotFoundNotAnAddress)
{
    // The reserved .invalid top-level domain never resolves, so the lookup fails every time.
    const pop3::ResolvedHost r = pop3::ResolveHost(QStringLiteral("no-such-host.invalid"));
    EXPECT_EQ(r.code, pop3::WSAHOST_NOT_FOUND);
    // The code is mapped to the text the user is shown.
    EXPECT_EQ(pop3::SockErrText(r.code), QStringLiteral("ﾎｽﾄが見つかりません"));
}

} // namespace
