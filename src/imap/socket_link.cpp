/*
 * Drives one conversation over one connection. open resolves the host and connects, and onNotified
 * dispatches the socket's notifications: starting the conversation, finishing TLS, flushing the
 * outbox or reading. Each receive restarts the silence timer and feeds the response reader, whose
 * complete responses go to the conversation one at a time; the timer's tick reports a timeout and
 * closes. Outgoing bytes queue in m_outbox and are written as the socket takes them; while TLS is
 * being set up, nothing is flushed or handed on. Every way the connection ends passes through
 * reportEnd, which emits ended once, queued to the event loop.
 */
#include "imap/socket_link.h"

#include "pop3/header_extraction.h"
#include "pop3/resolve_host.h"

#include <QMetaObject>
#include <QTimer>

namespace imap {
namespace {

// Connect, send and receive all treat this code as no failure: the operation is picked up again by
// a later notification.
constexpr int kWouldBlock = 10035;
constexpr qint64 kReceiveChunk = 64 * 1024;

} // namespace

SocketLink::SocketLink(AccountSnapshot account, RowSink &rows, std::unique_ptr<pop3::PopSocket> socket,
                       QObject *parent)
    : QObject(parent), m_account(std::move(account)), m_rows(rows), m_socket(std::move(socket))
{
    // Without a socket from the caller, a TCP socket is made here.
    if (!m_socket)
        m_socket = std::make_unique<pop3::TcpPopSocket>();
    connect(m_socket.get(), &pop3::PopSocket::notified, this, &SocketLink::onNotified);
    // The silence tick: a conversation still running hears timedOut, and the link closes either
    // way.
    m_silence.onTick([this] {
        m_silence.stop();
        if (m_conversation && !m_conversation->finished())
            m_conversation->timedOut();
        close();
    });
}

SocketLink::~SocketLink()
{
    m_socket->close();
}

void SocketLink::open(Conversation &conversation)
{
    m_conversation = &conversation;
    // Each early failure records its code, closes the socket and ends the link; because ended is
    // queued, open returns before anyone hears of it.
    const auto failed = [this](int code) {
        m_socketCode = code;
        m_socket->close();
        if (m_conversation)
            m_conversation->connectFailed();
        reportEnd();
    };
    int code = m_socket->create();
    if (code != 0)
        return failed(code);
    const pop3::ResolvedHost resolved = pop3::ResolveHost(m_account.identity.host);
    if (resolved.code != 0)
        return failed(resolved.code);
    code = m_socket->connectTo(resolved.address, m_account.identity.port);
    // A connect still in progress is no error: the Connect notification completes it or reports
    // its code.
    if (code != 0 && code != kWouldBlock)
        return failed(code);
    restartSilence();
}

void SocketLink::onNotified(pop3::SockEvent event, int code)
{
    // Notifications are dropped once the conversation has finished or been detached.
    if (!m_conversation || m_conversation->finished())
        return;
    switch (event) {
    case pop3::SockEvent::Connect:
        if (code != 0) {
            m_socketCode = code;
            m_socket->close();
            m_conversation->connectFailed();
            return reportEnd();
        }
        m_socket->select(pop3::SockEvent::Read);
        m_conversation->start();
        return;
    case pop3::SockEvent::Secured:
        m_securing = false;
        if (m_log && code == 0)
            m_log(QStringLiteral("TLS: ") + m_socket->tlsSession() + QStringLiteral("\r\n"));
        // Bytes that send queued while TLS was being set up were not flushed then, so Write is
        // asked for now.
        m_socket->select(m_outbox.isEmpty() ? pop3::SockEvent::Read : pop3::SockEvent::Write);
        m_conversation->secured(code == 0);
        if (code != 0)
            close();
        return;
    case pop3::SockEvent::Write:
        return flush();
    case pop3::SockEvent::Read:
        return receiveOnce();
    }
}

void SocketLink::receiveOnce()
{
    char buffer[kReceiveChunk];
    int code = 0;
    const qint64 n = m_socket->receive(buffer, kReceiveChunk, &code);
    if (n > 0)
        m_bytesReceived += n;
    // Nothing to read yet: wait for the next Read notification. A return of 0 is the peer's close
    // (code 0), and a negative return with any other code is a failed receive; both end in lost.
    if (n < 0 && code == kWouldBlock)
        return;
    if (n <= 0) {
        m_socketCode = n < 0 ? code : 0;
        return lost();
    }
    restartSilence();
    if (m_log) {
        // A server may answer one command with any number of responses: the log keeps the
        // first of them and counts the rest.
        const qint64 kept = qMin<qint64>(n, qMax<qint64>(0, kMaxLoggedPerCommand - m_receivedForLog.size()));
        m_receivedForLog.append(buffer, kept);
        m_receivedNotLogged += n - kept;
    }
    m_reader.feed(QByteArrayView(buffer, n));
    // The loop checks again before each response, because the conversation's handler may start
    // TLS, finish or close the socket; responses not handed on stay in the reader.
    while (m_reader.hasResponse() && !m_securing && m_conversation && !m_conversation->finished()
           && m_socket->isOpen())
        m_conversation->received(m_reader.takeResponse());
    if (m_reader.state() == ResponseReader::State::Failed && m_conversation && !m_conversation->finished()) {
        m_conversation->protocolFault();
        close();
    }
}

void SocketLink::logSent(const QString &shown)
{
    if (!m_log)
        return;
    // The server's bytes since the last command are written first, which keeps the log in the
    // order of the conversation.
    flushReceivedToLog();
    m_log(shown + QStringLiteral("\r\n"));
}

void SocketLink::flushReceivedToLog()
{
    if (!m_log || m_receivedForLog.isEmpty())
        return;
    QString text = pop3::responseLogText(m_receivedForLog);
    if (m_receivedNotLogged > 0)
        text += QStringLiteral("\r\n(あと%1バイトは省いたぜ)\r\n").arg(m_receivedNotLogged);
    m_log(text);
    m_receivedForLog.clear();
    m_receivedNotLogged = 0;
}

void SocketLink::holdSilence(bool held)
{
    m_silenceHeld = held;
    if (held)
        m_silence.stop();
    else if (m_socket->isOpen())
        m_silence.start();
}

void SocketLink::restartSilence()
{
    if (!m_silenceHeld)
        m_silence.start();
}

void SocketLink::send(const QByteArray &bytes)
{
    if (!m_socket->isOpen())
        return;
    m_outbox += bytes;
    // During TLS setup the bytes only wait; the Secured notification switches the socket to Write
    // for them.
    if (!m_securing)
        flush();
}

void SocketLink::flush()
{
    if (m_outbox.isEmpty() || !m_socket->isOpen())
        return;
    // Sending counts as activity for the silence bound, just as receiving does.
    restartSilence();
    int code = 0;
    const qint64 sent = m_socket->send(m_outbox, &code);
    if (sent < 0 && code != kWouldBlock) {
        m_socketCode = code;
        // Reported from the event loop: the conversation may be the caller.
        QMetaObject::invokeMethod(this, [this] { lost(); }, Qt::QueuedConnection);
        return;
    }
    // After a would-block failure, sent is negative and nothing is removed, so the Write
    // notification retries; a partial send leaves the rest in the outbox.
    m_outbox.remove(0, qMax<qint64>(sent, 0));
    m_socket->select(m_outbox.isEmpty() ? pop3::SockEvent::Read : pop3::SockEvent::Write);
}

void SocketLink::startTls()
{
    // Bytes after the reply that starts TLS came in plain text: whoever sent them is not the
    // server TLS will vouch for, so the connection ends rather than read them as its words.
    if (m_reader.hasResponse() || m_reader.pendingBytes() > 0) {
        m_securing = true; // nothing more is read or sent on this connection
        // The result is queued because the conversation that called startTls is still inside its
        // own call.
        QMetaObject::invokeMethod(this, [this] {
            if (m_conversation && !m_conversation->finished())
                m_conversation->secured(false);
            close();
        }, Qt::QueuedConnection);
        return;
    }
    m_securing = true;
    QString host = m_account.identity.host;
    m_socket->startTls(pop3::TlsPeer{host, m_account.tlsPin});
}

// Unlike close, this tells a running conversation that the connection is gone.
void SocketLink::lost()
{
    m_socket->close();
    m_silence.stop();
    if (m_conversation && !m_conversation->finished())
        m_conversation->closed();
    reportEnd();
}

void SocketLink::close()
{
    m_socket->close();
    m_silence.stop();
    reportEnd();
}

void SocketLink::reportEnd()
{
    // Any number of close, lost or failure paths may reach here; only the first one logs and
    // emits.
    if (m_endReported)
        return;
    m_endReported = true;
    flushReceivedToLog();
    QMetaObject::invokeMethod(this, [this] { Q_EMIT ended(); }, Qt::QueuedConnection);
}

} // namespace imap
