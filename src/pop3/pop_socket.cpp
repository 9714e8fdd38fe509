#include "pop3/pop_socket.h"

#include "pop3/sock_err_text.h"
#include "pop3/tls_channel.h"

#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pop3 {
namespace {

void closeChannelLater(TlsChannel *channel)
{
    if (!channel)
        return;
    channel->close();
    channel->deleteLater();
}

} // namespace

TcpPopSocket::TcpPopSocket(QObject *parent)
    : PopSocket(parent)
    , m_readNotifier(QSocketNotifier::Read)
    , m_writeNotifier(QSocketNotifier::Write)
    , m_tls(nullptr, &closeChannelLater)
{
    connect(&m_readNotifier, &QSocketNotifier::activated, this, &TcpPopSocket::onReadable);
    connect(&m_writeNotifier, &QSocketNotifier::activated, this, &TcpPopSocket::onWritable);
}

TcpPopSocket::~TcpPopSocket()
{
    close();
}

int TcpPopSocket::create()
{
    close();
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return wsaCodeFromErrno(errno);
    // Commands are single short writes that wait for their reply: never hold them back.
    const int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    m_peerClosed = false;
    m_readNotified = false;
    m_readIgnored = 0;
    m_readNotifier.setSocket(m_fd);
    m_writeNotifier.setSocket(m_fd);
    m_readNotifier.setEnabled(false);
    m_writeNotifier.setEnabled(false);
    return 0;
}

int TcpPopSocket::connectTo(quint32 address, quint16 port)
{
    if (m_fd < 0)
        return WSAENOTSOCK;
    select(SockEvent::Connect);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = address;
    if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&peer), sizeof peer) != 0 && errno != EINPROGRESS) {
        const int code = wsaCodeFromErrno(errno);
        close();
        return code;
    }
    return 0;
}

void TcpPopSocket::close()
{
    m_tls.reset();
    m_readNotifier.setEnabled(false);
    m_writeNotifier.setEnabled(false);
    if (m_fd >= 0) {
        // Whatever the server sent and nobody read would turn the close into a reset, which
        // may cost the server a QUIT it has not read yet.
        char sink[4096];
        for (int i = 0; i < 16 && ::recv(m_fd, sink, sizeof sink, MSG_DONTWAIT) > 0; ++i) {
        }
        m_readNotifier.setSocket(-1);
        m_writeNotifier.setSocket(-1);
        ::close(m_fd);
        m_fd = -1;
    }
}

void TcpPopSocket::select(SockEvent event)
{
    if (m_tls) {
        m_tls->select(event);
        return;
    }
    if (m_fd < 0)
        return;
    m_selected = event;
    m_writeNotifier.setEnabled(event != SockEvent::Read);
    if (event == SockEvent::Read) {
        // Data already waiting is notified at once, as after a fresh WSAAsyncSelect.
        m_readNotified = false;
        m_readIgnored = 0;
        m_readNotifier.setEnabled(!m_peerClosed);
    }
    // Other selections leave the read notifier armed and its activations unanswered: re-arming
    // the poll costs two wake-ups of the event loop, twice per command.
}

qint64 TcpPopSocket::send(const QByteArray &bytes, int *code)
{
    if (m_tls)
        return m_tls->send(bytes, code);
    *code = 0;
    if (m_fd < 0) {
        *code = WSAENOTSOCK;
        return -1;
    }
    // MSG_NOSIGNAL: a peer that has gone away is an error code, not SIGPIPE.
    const ssize_t n = ::send(m_fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL);
    if (n < 0)
        *code = wsaCodeFromErrno(errno);
    return n;
}

qint64 TcpPopSocket::receive(char *buffer, qint64 maxBytes, int *code)
{
    if (m_tls)
        return m_tls->receive(buffer, maxBytes, code);
    *code = 0;
    if (m_fd < 0) {
        *code = WSAENOTSOCK;
        return -1;
    }
    const ssize_t n = ::recv(m_fd, buffer, static_cast<size_t>(maxBytes), 0);
    // Like FD_READ after recv: notified again while more data is waiting.
    m_readNotified = false;
    m_readIgnored = 0;
    if (n == 0) {
        // Closed by the peer: no more read notifications, as no more data can come.
        m_peerClosed = true;
        m_readNotifier.setEnabled(false);
        return 0;
    }
    if (m_selected == SockEvent::Read && !m_peerClosed)
        m_readNotifier.setEnabled(true);
    if (n < 0) {
        *code = wsaCodeFromErrno(errno);
        return -1;
    }
    return n;
}

void TcpPopSocket::startTls(const TlsPeer &peer)
{
    // The descriptor changes hands: our notifiers let go of it before Qt's take it up. Bytes
    // that came in plain and were not received are no part of the secured conversation.
    m_readNotifier.setEnabled(false);
    m_writeNotifier.setEnabled(false);
    m_readNotifier.setSocket(-1);
    m_writeNotifier.setSocket(-1);
    const int fd = m_fd;
    m_fd = -1;
    m_tlsFailure.clear();
    m_tls.reset(new TlsChannel(fd, peer, m_authorities, this));
    TlsChannel *channel = m_tls.get();
    connect(channel, &TlsChannel::notified, this, [this, channel](SockEvent event, int code) {
        if (event == SockEvent::Secured && code != 0) {
            m_tlsFailure = channel->failure();
            m_tls.reset();
        }
        Q_EMIT notified(event, code);
    });
}

QString TcpPopSocket::tlsSession() const
{
    return m_tls ? m_tls->session() : QString();
}

void TcpPopSocket::onReadable()
{
    if (m_fd < 0)
        return;
    // One notification per receive: the next comes after the conversation has taken this one.
    if (m_selected == SockEvent::Read && !m_readNotified) {
        m_readNotified = true;
        Q_EMIT notified(SockEvent::Read, 0);
        return;
    }
    // Readable again and nobody has received yet: park the notifier, so a socket left unread
    // (an error box open, another selection) cannot keep the event loop spinning.
    if (++m_readIgnored >= 2)
        m_readNotifier.setEnabled(false);
}

void TcpPopSocket::onWritable()
{
    m_writeNotifier.setEnabled(false);
    if (m_fd < 0)
        return;
    if (m_selected == SockEvent::Connect) {
        int err = 0;
        socklen_t len = sizeof err;
        if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
            err = errno;
        Q_EMIT notified(SockEvent::Connect, wsaCodeFromErrno(err));
    } else if (m_selected == SockEvent::Write) {
        Q_EMIT notified(SockEvent::Write, 0);
    }
}

} // namespace pop3
