#pragma once
// TLS over an already connected descriptor, with the notifications of PopSocket: Qt's
// QSslSocket does the protocol; this only verifies the server the way an account asks and turns
// Qt's signals into one read notification per receive, like the plain socket's.
//
//   Handshaking -> Secured (the Secured notification, code 0)
//               -> Failed  (the Secured notification, kTlsFailed; failure() tells why)
//   any         -> Closed  (close)

#include "pop3/pop_socket.h"

#include <QList>
#include <QSslCertificate>
#include <QSslError>
#include <QSslSocket>

namespace pop3 {

// Whether a failure() is the certificate's (not the handshake's or the connection's).
bool isCertificateFailure(const QString &failure);

class TlsChannel : public QObject {
    Q_OBJECT
public:
    // Takes over the descriptor (also when the handshake fails) and starts the handshake.
    // authorities: the trusted authorities; empty means the system's.
    TlsChannel(int descriptor, const TlsPeer &peer, const QList<QSslCertificate> &authorities,
               QObject *parent = nullptr);
    ~TlsChannel() override;

    void select(SockEvent event);
    qint64 send(const QByteArray &bytes, int *code);
    qint64 receive(char *buffer, qint64 maxBytes, int *code);
    void close();

    QString failure() const { return m_failure; }
    QString session() const;

Q_SIGNALS:
    void notified(pop3::SockEvent event, int code);

private:
    enum class State { Handshaking, Secured, Failed, Closed };

    void onSslErrors(const QList<QSslError> &errors);
    void onEncrypted();
    void onError(QAbstractSocket::SocketError error);
    void fail(const QString &text);
    bool readable() const;
    void postRead();
    void deliverRead();

    QSslSocket m_ssl;
    TlsPeer m_peer;
    State m_state = State::Handshaking;
    SockEvent m_selected = SockEvent::Read;
    QString m_failure;
    QByteArray m_held; // sent while the handshake runs
    bool m_readNotified = false; // a read notification not yet followed by a receive
    bool m_readQueued = false;
    bool m_peerClosed = false;
    bool m_closeReported = false;
    int m_errorCode = 0; // a failure of the secured connection, reported by the next receive
};

} // namespace pop3
