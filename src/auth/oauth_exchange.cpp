// OAUTHBEARER (RFC 7628) and XOAUTH2: the token goes in the initial response. A refusal comes
// as a challenge holding a JSON status; the client answers it with the mechanism's dummy reply
// and the server then ends the exchange with its error.

#include "auth/exchange_kinds.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace auth {
namespace {

// RFC 6750's b64token: what a bearer token may hold. Anything else (a CR, a ^A) would break the
// framing of the exchange.
bool isBearerToken(const QString &token)
{
    if (token.isEmpty())
        return false;
    for (const QChar c : token) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-'
            || u == '.' || u == '_' || u == '~' || u == '+' || u == '/' || u == '=';
        if (!ok)
            return false;
    }
    return true;
}

// RFC 5801's saslname: "," and "=" escaped.
QByteArray gs2Name(const QString &user)
{
    QByteArray out;
    for (const char c : user.toUtf8()) {
        if (c == ',')
            out += "=2C";
        else if (c == '=')
            out += "=3D";
        else
            out += c;
    }
    return out;
}

// The "status" of the server's JSON report, shown only when it is short printable text.
QString statusOf(const QByteArray &challenge)
{
    const QJsonDocument doc = QJsonDocument::fromJson(challenge);
    const QString status = doc.object().value(QStringLiteral("status")).toString();
    if (status.isEmpty() || status.size() > 64)
        return {};
    for (const QChar c : status) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return {};
    }
    return status;
}

bool hasControl(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

class OAuthExchange final : public SaslExchange {
public:
    OAuthExchange(Mechanism mechanism, const QByteArray &initial) : SaslExchange(mechanism) { m_initial = initial; }

    ExchangeStep step(const QByteArray &challenge) override
    {
        if (m_refused || challenge.size() > kMaxChallenge)
            return {ExchangeStep::Kind::Abort, {}, QStringLiteral("ｻｰﾊﾞとの認証のやりとりがおかしいぜ")};
        m_refused = true;
        const QString status = statusOf(challenge);
        const QString note = status.isEmpty()
            ? QStringLiteral("ｻｰﾊﾞがトークンを受け付けなかったぜ")
            : QStringLiteral("ｻｰﾊﾞがトークンを受け付けなかったぜ (%1)").arg(status);
        // RFC 7628 answers with a lone ^A; XOAUTH2 with an empty line.
        const QByteArray dummy = mechanism() == Mechanism::OAuthBearer ? QByteArray("\x01") : QByteArray();
        return {ExchangeStep::Kind::Respond, dummy, note};
    }

    // The server's "+OK" is the end: there is nothing of the server's to verify.
    bool complete() const override { return !m_refused; }

private:
    bool m_refused = false;
};

} // namespace

std::unique_ptr<SaslExchange> startOAuthExchange(Mechanism mechanism, const LoginSecret &secret, QString *error)
{
    if (!isBearerToken(secret.token)) {
        if (error)
            *error = QStringLiteral("トークンに使えない文字が混じってるぜ");
        return nullptr;
    }
    if (hasControl(secret.user) || hasControl(secret.host)) {
        if (error)
            *error = QStringLiteral("ユーザ名かｻｰﾊﾞ名に制御文字が混じってるぜ");
        return nullptr;
    }
    const QByteArray token = secret.token.toLatin1();
    QByteArray initial;
    if (mechanism == Mechanism::OAuthBearer) {
        initial = "n,a=" + gs2Name(secret.user) + ",\x01";
        if (!secret.host.isEmpty())
            initial += "host=" + secret.host.toUtf8() + '\x01';
        if (secret.port != 0)
            initial += "port=" + QByteArray::number(secret.port) + '\x01';
        initial += "auth=Bearer " + token + "\x01\x01";
    } else {
        initial = "user=" + secret.user.toUtf8() + "\x01" + "auth=Bearer " + token + "\x01\x01";
    }
    return std::make_unique<OAuthExchange>(mechanism, initial);
}

} // namespace auth
