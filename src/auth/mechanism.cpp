/*
 * Maps the Mechanism enum to its stored number, its SASL name and its display name, and sorts
 * mechanisms by whether they put a secret on the wire or use a token. The stored value is the
 * enum's own number; reading accepts 0 up to XOAuth2's number.
 */
#include "auth/mechanism.h"

namespace auth {

Mechanism mechanismFromStore(qint16 value)
{
    // A negative or too large value, such as one from a damaged store, falls back to Auto instead
    // of being cast to an unnamed enumerator.
    if (value < 0 || value > storeValue(Mechanism::XOAuth2))
        return Mechanism::Auto;
    return static_cast<Mechanism>(value);
}

qint16 storeValue(Mechanism mechanism)
{
    return static_cast<qint16>(mechanism);
}

QByteArray saslName(Mechanism mechanism)
{
    switch (mechanism) {
    case Mechanism::ScramSha256:
        return QByteArrayLiteral("SCRAM-SHA-256");
    case Mechanism::ScramSha1:
        return QByteArrayLiteral("SCRAM-SHA-1");
    case Mechanism::CramMd5:
        return QByteArrayLiteral("CRAM-MD5");
    case Mechanism::Plain:
        return QByteArrayLiteral("PLAIN");
    case Mechanism::OAuthBearer:
        return QByteArrayLiteral("OAUTHBEARER");
    case Mechanism::XOAuth2:
        return QByteArrayLiteral("XOAUTH2");
    case Mechanism::Auto:
    case Mechanism::Apop:
    case Mechanism::UserPass:
        break;
    }
    // Auto, Apop and UserPass have no SASL name and get an empty array.
    return {};
}

QString displayName(Mechanism mechanism)
{
    switch (mechanism) {
    case Mechanism::Auto:
        return QStringLiteral("自動");
    case Mechanism::Apop:
        return QStringLiteral("APOP");
    case Mechanism::UserPass:
        return QStringLiteral("USER/PASS");
    default:
        // The SASL mechanisms are shown by their SASL name.
        return QString::fromLatin1(saslName(mechanism));
    }
}

bool sendsClearText(Mechanism mechanism)
{
    // Token mechanisms count as clear text because the token itself is sent as it is.
    return mechanism == Mechanism::Plain || mechanism == Mechanism::UserPass || usesToken(mechanism);
}

bool usesToken(Mechanism mechanism)
{
    return mechanism == Mechanism::OAuthBearer || mechanism == Mechanism::XOAuth2;
}

} // namespace auth
