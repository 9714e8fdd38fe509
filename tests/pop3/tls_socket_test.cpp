// The socket after startTls, against an in-process TLS server (Qt's QSslServer) with the test
// certificates: the handshake's result, and the same notification rules as in plain text (one
// read notification per receive, none without data, the peer's close reported once).

#include "pop3/pop_socket.h"
#include "pop3/sock_err_text.h"

#include "pump.h"
#include "test_certificates.h"

#include <QFile>
#include <QHostAddress>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <arpa/inet.h>
#include <gtest/gtest.h>

using pop3::SockEvent;
using pop3::TcpPopSocket;
using testsupport::pumpFor;
using testsupport::pumpUntil;
using testsupport::TestCertificates;

namespace {

const quint32 kLoopback = htonl(0x7f000001);

class TlsSocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(certs().ok()) << certs().error().toStdString();
        // Every notification is appended with its code in arrival order. Tests take events off the
        // front or clear the list to tell old notifications from new ones.
        QObject::connect(&sock, &pop3::PopSocket::notified,
                         [this](SockEvent e, int code) { events.append({e, code}); });
    }
    static const TestCertificates &certs() { return TestCertificates::instance(); }
    // Runs a TLS listener using the given certificate and EC private key. The server does not ask
    // the client for a certificate.
    void serve(const testsupport::CertificateFiles &files)
    {
        QFile key(files.key);
        ASSERT_TRUE(key.open(QIODevice::ReadOnly));
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(QSslCertificate::fromPath(files.cert).value(0));
        config.setPrivateKey(QSslKey(key.readAll(), QSsl::Ec));
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(config);
        // peer stays null until the client's connection has been accepted and its server-side
        // socket is stored here.
        QObject::connect(&server, &QSslServer::pendingConnectionAvailable,
                         [this] { peer = qobject_cast<QSslSocket *>(server.nextPendingConnection()); });
        // Port 0 lets the system choose a free port, which secure() reads back through serverPort.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    }
    // Connects, starts TLS and waits for its result.
    int secure(const pop3::TlsPeer &tlsPeer)
    {
        // Both calls return 0 on success. The first notification that follows is the connect
        // result, whose code must be 0.
        EXPECT_EQ(sock.create(), 0);
        EXPECT_EQ(sock.connectTo(kLoopback, server.serverPort()), 0);
        EXPECT_TRUE(pumpUntil([&] { return !events.isEmpty(); }));
        EXPECT_EQ(events.value(0).second, 0);
        // Cleared so the next event can only be the handshake's result.
        events.clear();
        sock.startTls(tlsPeer);
        EXPECT_TRUE(pumpUntil([&] { return !events.isEmpty(); }));
        // The Secured event carries the handshake's code: 0 on success, pop3::kTlsFailed on
        // failure, as the two tests show.
        const auto [event, code] = events.takeFirst();
        EXPECT_EQ(event, SockEvent::Secured);
        return code;
    }

    QSslServer server;
    QSslSocket *peer = nullptr;
    TcpPopSocket sock;
    QList<std::pair<SockEvent, int>> events;
};

TEST_F(TlsSocketTest, SecuredSocketNotifiesLikeThePlainOne)
{
    serve(certs().server());
    sock.setAuthorities(certs().authorities());
    ASSERT_EQ(secure({QStringLiteral("127.0.0.1"), QString()}), 0);
    // The session text begins with the negotiated protocol name, for example "TLSv1.3".
    EXPECT_TRUE(sock.tlsSession().startsWith(QStringLiteral("TLSv1."))) << sock.tlsSession().toStdString();
    // The server side must also be encrypted before the test writes from it or reads what the
    // client sends.
    ASSERT_TRUE(pumpUntil([&] { return peer && peer->isEncrypted(); }));

    // Writes: one notification per selection; the bytes arrive decrypted.
    sock.select(SockEvent::Write);
    ASSERT_TRUE(pumpUntil([&] { return !events.isEmpty(); }));
    // Pumping on for a while gives any second, unwanted notification time to arrive before the
    // count is checked.
    pumpFor(30);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.takeFirst().first, SockEvent::Write);
    int code = 0;
    EXPECT_EQ(sock.send("NOOP\r\n", &code), 6);
    QByteArray got;
    // Bytes are accumulated, because the decrypted data may reach the peer in more than one read.
    ASSERT_TRUE(pumpUntil([&] {
        got += peer->readAll();
        return got.size() >= 6;
    }));
    EXPECT_EQ(got, QByteArray("NOOP\r\n"));

    // Reads: nothing to read is "would block"; then one notification per receive while data
    // waits, and none once it is all taken.
    sock.select(SockEvent::Read);
    char buf[4096];
    // With nothing buffered, receive returns -1 and sets the code to WSAEWOULDBLOCK instead of
    // blocking.
    EXPECT_EQ(sock.receive(buf, sizeof buf, &code), -1);
    EXPECT_EQ(code, pop3::WSAEWOULDBLOCK);
    peer->write(QByteArray(20000, 'x'));
    ASSERT_TRUE(pumpUntil([&] { return !events.isEmpty(); }));
    pumpFor(30);
    EXPECT_EQ(events.size(), 1) << "notified again before the first receive";
    qint64 total = 0;
    int receives = 0;
    // Each Read event is answered with exactly one receive; a new event is expected only while
    // decrypted data is still left.
    ASSERT_TRUE(pumpUntil([&] {
        while (!events.isEmpty()) {
            EXPECT_EQ(events.takeFirst().first, SockEvent::Read);
            const qint64 n = sock.receive(buf, sizeof buf, &code);
            if (n > 0) {
                total += n;
                ++receives;
            }
        }
        return total == 20000;
    }));
    // 20000 bytes through a 4096-byte buffer take at least 5 receives, since 4 would hold only
    // 16384.
    EXPECT_GE(receives, 5);
    pumpFor(50);
    EXPECT_TRUE(events.isEmpty()) << "a notification without data";

    // The peer's close: reported once as 0 bytes, then silence.
    peer->disconnectFromHost();
    ASSERT_TRUE(pumpUntil([&] { return !events.isEmpty(); }));
    events.clear();
    // A return of 0 reports the peer's close. Selecting Read again afterwards must bring no
    // further event.
    EXPECT_EQ(sock.receive(buf, sizeof buf, &code), 0);
    sock.select(SockEvent::Read);
    pumpFor(50);
    EXPECT_TRUE(events.isEmpty());
    sock.close();
    EXPECT_FALSE(sock.isOpen());
}

TEST_F(TlsSocketTest, FailedHandshakeClosesAndSaysWhy)
{
    // The server presents a self-signed certificate, and no authorities are set on the client, so
    // verification fails.
    serve(certs().selfSigned());
    ASSERT_EQ(secure({QStringLiteral("127.0.0.1"), QString()}), pop3::kTlsFailed);
    // A failed handshake leaves the socket closed.
    EXPECT_FALSE(sock.isOpen());
    EXPECT_TRUE(sock.tlsFailure().startsWith(QStringLiteral("証明書が確かめられないぜ: ")))
        << sock.tlsFailure().toStdString();
    EXPECT_TRUE(sock.tlsSession().isEmpty());
    int code = 0;
    // Once closed, a send fails with WSAENOTSOCK and nothing reaches the server.
    EXPECT_EQ(sock.send("USER alice\r\n", &code), -1);
    EXPECT_EQ(code, pop3::WSAENOTSOCK);
    pumpFor(30);
    // The failure is reported only through the Secured event, with no close or read event after
    // it.
    EXPECT_TRUE(events.isEmpty());
}

} // namespace
