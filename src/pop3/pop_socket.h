#pragma once
// One client connection that reports connect, write and read readiness as notifications on
// the UI thread, like a socket under WSAAsyncSelect. The conversations see only this
// interface, so a TLS socket can take the place of the plain TCP one.

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

namespace pop3 {

// The event a notification is for (the selection that was active).
enum class SockEvent { Connect, Write, Read };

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

Q_SIGNALS:
    // A notification: the event and, for Connect, its result (0 or a WSA code).
    void notified(pop3::SockEvent event, int code);
};

// Plain TCP: a non-blocking POSIX socket watched by two QSocketNotifiers.
class TcpPopSocket : public PopSocket {
    Q_OBJECT
public:
    explicit TcpPopSocket(QObject *parent = nullptr);
    ~TcpPopSocket() override;

    int create() override;
    int connectTo(quint32 address, quint16 port) override;
    bool isOpen() const override { return m_fd >= 0; }
    void close() override;
    void select(SockEvent event) override;
    qint64 send(const QByteArray &bytes, int *code) override;
    qint64 receive(char *buffer, qint64 maxBytes, int *code) override;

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
};

} // namespace pop3
