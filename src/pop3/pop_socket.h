#pragma once
// One client connection that reports connect, write and read readiness as notifications on
// the UI thread, like a socket under WSAAsyncSelect. The conversations see only this
// interface; TLS, once started on a connection, is invisible behind it.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QString>

#include <memory>

namespace pop3 {

class TlsChannel;

// The event a notification is for (the selection that was active; Secured: the end of a TLS
// handshake).
enum class SockEvent { Connect, Write, Read, Secured };

// The code of a Secured notification whose handshake failed.
constexpr int kTlsFailed = -1;

// Whom a TLS handshake must find at the other end.
struct TlsPeer {
    QString hostName; // the name the server's certificate must carry
    QString pin;      // lowercase hex SHA-256 of an accepted certificate's DER form; empty: none
};

class PopSocket : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~PopSocket() override = default;

    // Creates a new non-blocking socket (an open one is closed first); 0 or a WSA code.
    virtual int create() = 0;
    // Starts the connect to an IPv4 address (network byte order): 0 when it is under way or
    // done, else a WSA code and the socket is closed again. Its result comes with the Connect
    // notification.
    virtual int connectTo(quint32 address, quint16 port) = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;

    // Replaces the selection, as WSAAsyncSelect does: the next notification is for this event.
    // Connect and Write are delivered once per selection; Read again after each receive while
    // data is waiting.
    virtual void select(SockEvent event) = 0;

    // One send of all the bytes; returns the number taken or -1 with *code set.
    virtual qint64 send(const QByteArray &bytes, int *code) = 0;
    // One receive of at most maxBytes: > 0 bytes read, 0 the peer has closed, -1 with *code
    // set (10035 when nothing is waiting).
    virtual qint64 receive(char *buffer, qint64 maxBytes, int *code) = 0;

    // Starts TLS on the connected socket. The Secured notification brings its result, 0 or
    // kTlsFailed; after a failure the socket is closed and tlsFailure() tells the user why.
    // From success on, send and receive carry the conversation through TLS.
    virtual void startTls(const TlsPeer &peer) = 0;
    virtual QString tlsFailure() const = 0;
    // The protocol and cipher of the secured connection ("TLSv1.3 TLS_AES_256_GCM_SHA384").
    virtual QString tlsSession() const = 0;

Q_SIGNALS:
    // A notification: the event and, for Connect, its result (0 or a WSA code).
    void notified(pop3::SockEvent event, int code);
};

// TCP: a non-blocking POSIX socket watched by two QSocketNotifiers; after startTls the
// descriptor belongs to a TlsChannel (Qt's QSslSocket) and every call goes there.
class TcpPopSocket : public PopSocket {
    Q_OBJECT
public:
    explicit TcpPopSocket(QObject *parent = nullptr);
    ~TcpPopSocket() override;

    int create() override;
    int connectTo(quint32 address, quint16 port) override;
    bool isOpen() const override { return m_fd >= 0 || m_tls; }
    void close() override;
    void select(SockEvent event) override;
    qint64 send(const QByteArray &bytes, int *code) override;
    qint64 receive(char *buffer, qint64 maxBytes, int *code) override;
    void startTls(const TlsPeer &peer) override;
    QString tlsFailure() const override { return m_tlsFailure; }
    QString tlsSession() const override;

    // The authorities TLS trusts; empty (the default) means the system's.
    void setAuthorities(const QList<QSslCertificate> &authorities) { m_authorities = authorities; }

private:
    void onReadable();
    void onWritable();

    int m_fd = -1;
    SockEvent m_selected = SockEvent::Read;
    bool m_peerClosed = false;
    bool m_readNotified = false; // a read notification not yet followed by a receive
    int m_readIgnored = 0;       // activations left unanswered since
    QSocketNotifier m_readNotifier;
    QSocketNotifier m_writeNotifier;
    QList<QSslCertificate> m_authorities;
    // Deleted later: a channel may be closed from inside one of its own notifications.
    std::unique_ptr<TlsChannel, void (*)(TlsChannel *)> m_tls;
    QString m_tlsFailure;
};

} // namespace pop3
