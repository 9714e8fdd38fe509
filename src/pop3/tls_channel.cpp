#include "pop3/tls_channel.h"

#include "platform/tls_certificate.h"
#include "pop3/sock_err_text.h"

#include <QSslCipher>

#include <cerrno>
#include <unistd.h>

namespace pop3 {
namespace {

// The TLS layer reads ahead of the conversation; a server that sends without end may not make
// it hold more than this.
constexpr qint64 kReadAhead = 256 * 1024;

const QString kCertificateFailed = QStringLiteral("証明書が確かめられないぜ: ");
const QString kPinMismatch = QStringLiteral("信頼した証明書と違うぜ");
const QString kHandshakeFailed = QStringLiteral("TLSで接続できなかったぜ: ");

// A failure of the secured connection as the code a plain socket would have given.
int wsaCodeOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::SocketTimeoutError:
        return wsaCodeFromErrno(ETIMEDOUT);
    case QAbstractSocket::NetworkError:
        return wsaCodeFromErrno(ECONNRESET);
    default:
        return wsaCodeFromErrno(ECONNABORTED);
    }
}

} // namespace

bool isCertificateFailure(const QString &failure)
{
    return failure.startsWith(kCertificateFailed);
}

TlsChannel::TlsChannel(int descriptor, const TlsPeer &peer, const QList<QSslCertificate> &authorities,
                       QObject *parent)
    : QObject(parent)
    , m_peer(peer)
{
    m_ssl.setSslConfiguration(platform::verifyingConfiguration(authorities));
    m_ssl.setReadBufferSize(kReadAhead);
    m_ssl.setPeerVerifyName(peer.hostName);
    connect(&m_ssl, &QSslSocket::sslErrors, this, &TlsChannel::onSslErrors);
    connect(&m_ssl, &QSslSocket::encrypted, this, &TlsChannel::onEncrypted);
    connect(&m_ssl, &QSslSocket::errorOccurred, this, &TlsChannel::onError);
    connect(&m_ssl, &QSslSocket::readyRead, this, &TlsChannel::postRead);
    connect(&m_ssl, &QSslSocket::disconnected, this, [this] {
        m_peerClosed = true;
        postRead();
    });
    if (!m_ssl.setSocketDescriptor(descriptor)) {
        ::close(descriptor);
        // Reported from the event loop, like every other outcome of the handshake.
        QMetaObject::invokeMethod(this, [this] { fail(kHandshakeFailed + m_ssl.errorString()); }, Qt::QueuedConnection);
        return;
    }
    m_ssl.startClientEncryption();
}

TlsChannel::~TlsChannel()
{
    close();
}

QString TlsChannel::session() const
{
    if (m_state != State::Secured)
        return {};
    const QSslCipher cipher = m_ssl.sessionCipher();
    return cipher.protocolString() + QLatin1Char(' ') + cipher.name();
}

void TlsChannel::onSslErrors(const QList<QSslError> &errors)
{
    if (m_state != State::Handshaking)
        return;
    // A pinned certificate is the one the user looked at and accepted: its authority, name and
    // dates were shown then, so none of them counts against it now.
    if (!m_peer.pin.isEmpty() && platform::certificatePin(m_ssl.peerCertificate()) == m_peer.pin) {
        m_ssl.ignoreSslErrors(errors);
        return;
    }
    QStringList reasons = platform::certificateProblemTexts(errors);
    if (!m_peer.pin.isEmpty())
        reasons.prepend(kPinMismatch);
    // Not ignored: the handshake fails and nothing is sent over it.
    m_failure = kCertificateFailed + reasons.join(QStringLiteral(" / "));
}

void TlsChannel::onEncrypted()
{
    if (m_state != State::Handshaking)
        return;
    // With a pin only that certificate will do, however well another one verifies.
    if (!m_peer.pin.isEmpty() && platform::certificatePin(m_ssl.peerCertificate()) != m_peer.pin) {
        fail(kCertificateFailed + kPinMismatch);
        return;
    }
    m_state = State::Secured;
    if (!m_held.isEmpty()) {
        m_ssl.write(m_held);
        m_held.clear();
    }
    Q_EMIT notified(SockEvent::Secured, 0);
}

void TlsChannel::onError(QAbstractSocket::SocketError error)
{
    if (m_state == State::Handshaking) {
        fail(m_failure.isEmpty() ? kHandshakeFailed + m_ssl.errorString() : m_failure);
        return;
    }
    if (m_state != State::Secured)
        return;
    if (error == QAbstractSocket::RemoteHostClosedError)
        m_peerClosed = true;
    else if (m_errorCode == 0)
        m_errorCode = wsaCodeOf(error);
    postRead();
}

void TlsChannel::fail(const QString &text)
{
    if (m_state != State::Handshaking)
        return;
    m_failure = text;
    m_state = State::Failed;
    m_ssl.abort();
    Q_EMIT notified(SockEvent::Secured, kTlsFailed);
}

void TlsChannel::select(SockEvent event)
{
    m_selected = event;
    if (m_state != State::Secured)
        return;
    if (event == SockEvent::Write) {
        // Writes are buffered by the TLS layer: the connection is always ready for one.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_state == State::Secured && m_selected == SockEvent::Write)
                    Q_EMIT notified(SockEvent::Write, 0);
            },
            Qt::QueuedConnection);
    } else if (event == SockEvent::Read) {
        m_readNotified = false;
        postRead();
    }
}

qint64 TlsChannel::send(const QByteArray &bytes, int *code)
{
    *code = 0;
    if (m_state == State::Handshaking) {
        // A command given up on while the handshake runs (the time-up's QUIT) waits for TLS:
        // nothing leaves in plain text.
        m_held += bytes;
        return bytes.size();
    }
    if (m_state != State::Secured) {
        *code = WSAENOTSOCK;
        return -1;
    }
    const qint64 n = m_ssl.write(bytes);
    if (n < 0) {
        *code = wsaCodeOf(m_ssl.error());
        return -1;
    }
    m_ssl.flush();
    return n;
}

qint64 TlsChannel::receive(char *buffer, qint64 maxBytes, int *code)
{
    *code = 0;
    if (m_state != State::Secured) {
        *code = WSAENOTSOCK;
        return -1;
    }
    m_readNotified = false;
    const qint64 n = m_ssl.read(buffer, maxBytes);
    if (n > 0) {
        if (m_ssl.bytesAvailable() > 0)
            postRead();
        return n;
    }
    if (m_errorCode != 0) {
        *code = m_errorCode;
        return -1;
    }
    if (m_peerClosed) {
        // Like a plain socket's end of data: reported once, then no more read notifications.
        m_closeReported = true;
        return 0;
    }
    *code = WSAEWOULDBLOCK;
    return -1;
}

void TlsChannel::close()
{
    if (m_state == State::Closed)
        return;
    m_state = State::Closed;
    disconnect(&m_ssl, nullptr, this, nullptr);
    m_ssl.abort();
}

bool TlsChannel::readable() const
{
    return m_ssl.bytesAvailable() > 0 || m_errorCode != 0 || (m_peerClosed && !m_closeReported);
}

void TlsChannel::postRead()
{
    if (m_readQueued)
        return;
    m_readQueued = true;
    QMetaObject::invokeMethod(this, &TlsChannel::deliverRead, Qt::QueuedConnection);
}

void TlsChannel::deliverRead()
{
    m_readQueued = false;
    if (m_state != State::Secured || m_selected != SockEvent::Read || m_readNotified || !readable())
        return;
    m_readNotified = true;
    Q_EMIT notified(SockEvent::Read, 0);
}

} // namespace pop3
