/*
 * Maps each mechanism to the function that builds its exchange, either the GNU SASL one or the
 * OAuth2 formatter.
 */
#include "auth/sasl_exchange.h"

#include "auth/exchange_kinds.h"

namespace auth {

std::unique_ptr<SaslExchange> SaslExchange::start(Mechanism mechanism, const LoginSecret &secret, QString *error)
{
    switch (mechanism) {
    case Mechanism::ScramSha256:
    case Mechanism::ScramSha1:
    case Mechanism::CramMd5:
    case Mechanism::Plain:
        return startGsaslExchange(mechanism, secret, error);
    case Mechanism::OAuthBearer:
    case Mechanism::XOAuth2:
        return startOAuthExchange(mechanism, secret, error);
    case Mechanism::Auto:
    case Mechanism::Apop:
    case Mechanism::UserPass:
        // These three have no SASL exchange and fall through to the error below.
        break;
    }
    if (error)
        *error = QStringLiteral("%1はSASLの認証方式じゃないぜ").arg(displayName(mechanism));
    return nullptr;
}

} // namespace auth
