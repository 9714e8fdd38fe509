#pragma once
// A small blocking POP3 client that logs in the way the checker's authorising step does: it
// reads the greeting and CAPA, lets auth::choose pick the mechanism and runs it (APOP,
// USER/PASS or a SASL exchange in AUTH's base64 lines). Every line it sends is kept, so a test
// can look at what crossed the wire.

#include "auth/mechanism_choice.h"
#include "auth/sasl_exchange.h"

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslSocket>
#include <QString>

namespace authtest {

struct LoginOutcome {
    bool loggedIn = false;
    auth::Mechanism mechanism = auth::Mechanism::Auto;
    QString refusal; // from choose(), the exchange or the server
};

class Pop3LoginClient {
public:
    // Plain TCP to 127.0.0.1:port, or TLS from the start trusting `authorities`.
    bool connectPlain(quint16 port);
    bool connectTls(quint16 port, const QList<QSslCertificate> &authorities);
    // STLS after the greeting.
    bool startTls(const QList<QSslCertificate> &authorities);

    LoginOutcome login(const auth::LoginSecret &secret, auth::Mechanism accountChoice, bool hasTokenCommand = false);
    // One command after the login, its status line.
    QByteArray command(const QByteArray &line);

    const QByteArray &greeting() const { return m_greeting; }
    const QList<QByteArray> &sent() const { return m_sent; }
    bool encrypted() const { return m_socket.isEncrypted(); }

private:
    bool send(const QByteArray &line);
    QByteArray readLine();
    QList<QByteArray> capa();
    LoginOutcome runSasl(const auth::LoginSecret &secret, auth::Mechanism mechanism);

    QSslSocket m_socket;
    QByteArray m_greeting;
    QList<QByteArray> m_sent;
};

} // namespace authtest
