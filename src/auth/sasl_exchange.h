#pragma once
// The client side of one SASL exchange, apart from how a protocol frames it (POP3 "AUTH",
// IMAP "AUTHENTICATE"; both carry base64 in "+ " lines, see sasl_lines.h). Bytes in and out
// are the decoded ones.
//   start          -> the initial response, if the mechanism has one (PLAIN, SCRAM, the OAuth2 ones)
//   step(challenge)-> the next response, or Abort (the caller cancels with "*")
//   complete()     -> the mechanism's own end was reached; for SCRAM that includes the server's
//                     signature, so a "+OK" before it is no proof the server knew the password
// SCRAM, CRAM-MD5 and PLAIN are GNU SASL's; OAUTHBEARER (RFC 7628) and XOAUTH2 are formatted here.

#include "auth/mechanism.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace auth {

struct LoginSecret {
    QString user;
    QString password; // for the password mechanisms
    QString token;    // for the OAuth2 ones
    QString host;     // OAUTHBEARER names the server it talks to
    quint16 port = 0;
};

struct ExchangeStep {
    enum class Kind { Respond, Abort };
    Kind kind = Kind::Abort;
    QByteArray response;
    // Why the exchange failed (Abort), or what the server said while refusing (a Respond that
    // only acknowledges an OAuth2 error report): in the program's voice, never a secret.
    QString note;
};

class SaslExchange {
public:
    virtual ~SaslExchange() = default;

    // nullptr, with *error set, for APOP, USER/PASS and 自動 or when the library refuses.
    static std::unique_ptr<SaslExchange> start(Mechanism mechanism, const LoginSecret &secret, QString *error);

    Mechanism mechanism() const { return m_mechanism; }
    const std::optional<QByteArray> &initialResponse() const { return m_initial; }
    virtual ExchangeStep step(const QByteArray &challenge) = 0;
    virtual bool complete() const = 0;

protected:
    explicit SaslExchange(Mechanism mechanism) : m_mechanism(mechanism) {}
    std::optional<QByteArray> m_initial;

private:
    Mechanism m_mechanism;
};

} // namespace auth
