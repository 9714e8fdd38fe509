#pragma once
// The login mechanisms, with the value each has in the store ("Authmech"+n, int16). The values
// are fixed: they are what the editor writes and the checker reads.
//   0 自動          the strongest the server offers (see choose() in mechanism_choice.h)
//   1 SCRAM-SHA-256  2 SCRAM-SHA-1  3 CRAM-MD5  4 APOP
//   5 PLAIN         SASL PLAIN (clear text, so only over TLS or when nothing else is offered)
//   6 USER/PASS     the protocol's own clear-text login (POP3 USER/PASS, IMAP LOGIN)
//   7 OAUTHBEARER   8 XOAUTH2   (an access token from the account's token command, TLS only)

#include <QByteArray>
#include <QString>

namespace auth {

enum class Mechanism : qint16 {
    Auto = 0,
    ScramSha256 = 1,
    ScramSha1 = 2,
    CramMd5 = 3,
    Apop = 4,
    Plain = 5,
    UserPass = 6,
    OAuthBearer = 7,
    XOAuth2 = 8,
};

// A stored value outside the table reads as 自動: it never sends clear text when better is offered.
Mechanism mechanismFromStore(qint16 value);
qint16 storeValue(Mechanism mechanism);

// The SASL name ("SCRAM-SHA-256"); empty for 自動, APOP and USER/PASS, which are no SASL mechanisms.
QByteArray saslName(Mechanism mechanism);
// The name the editor's choice and the messages show ("自動", "SCRAM-SHA-256", "USER/PASS").
QString displayName(Mechanism mechanism);

// Sends the password or token in a form anyone on the path can read and reuse.
bool sendsClearText(Mechanism mechanism);
bool usesToken(Mechanism mechanism);

} // namespace auth
