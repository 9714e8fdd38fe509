#pragma once
// The logon every conversation starts with, up to the PASS. The account's "Tls" decides whether
// TLS comes first (1, POP3S), after the greeting (2, STLS) or not at all (0):
//   connected                 -> TLS handshake (Securing) for POP3S, else wait for the greeting
//   Securing   secured        -> Greeting (POP3S) or "USER name" (STLS)
//   Greeting   +OK            -> "STLS" (StlsSent) for STLS, else "USER name" (UserSent)
//   StlsSent   +OK            -> TLS handshake (Securing); any other answer ends the conversation
//   UserSent   +OK            -> "PASS password" (PassSent); the conversation takes it from there
//   Greeting, UserSent  -ERR  -> the conversation's error end
// A failed handshake or a refused STLS closes the connection before anything else is sent:
// once TLS is chosen nothing goes out in plain text but "STLS" itself.

#include <QString>

namespace pop3 {

class CheckEngine;
class Conversation;

class PopLogin {
public:
    explicit PopLogin(CheckEngine &engine) : e(engine) {}

    // A new connection for an account with this "Tls" value.
    void begin(qint16 tls);
    // The connect succeeded.
    void connected();
    // The end of a TLS handshake: 0 or kTlsFailed.
    void secured(int code, Conversation &conversation);
    // A reply while logging in; false once the conversation's own steps have begun.
    bool reply(const QString &c, Conversation &conversation);

private:
    enum class Security { None, FromStart, AfterGreeting };

    void startTls();
    void sendCommand(const QString &command);
    void sendUser();
    void refuse(const QString &text, Conversation &conversation);

    CheckEngine &e;
    Security m_security = Security::None;
    QString m_stlsAnswer; // the answer to STLS as received so far
};

} // namespace pop3
