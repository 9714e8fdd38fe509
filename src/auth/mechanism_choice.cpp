/*
 * Decides which login mechanism to use from the account's setting and what the server offered,
 * returning an accepted mechanism or a refusal text. choose() sends an explicit choice to one
 * check, or for 自動 walks the offer from strongest to weakest; chooseToken and chooseClearText hold
 * the TLS and token-command rules both paths share.
 */
#include "auth/mechanism_choice.h"

#include <array>

namespace auth {
namespace {

// Strongest first; both the 自動 walk and the clear-text check use this order.
constexpr std::array kChallengeResponse = {Mechanism::ScramSha256, Mechanism::ScramSha1, Mechanism::CramMd5};

MechanismChoice accept(Mechanism mechanism)
{
    return MechanismChoice{mechanism, {}};
}

MechanismChoice refuse(const QString &why)
{
    return MechanismChoice{Mechanism::Auto, why};
}

bool offersBetterThanClearText(const LoginSituation &s)
{
    for (const Mechanism m : kChallengeResponse) {
        if (s.offer.offers(saslName(m)))
            return true;
    }
    // An APOP timestamp counts as better than clear text, so USER/PASS on a plain connection is
    // refused when one is there.
    return s.offer.apopTimestamp.has_value();
}

MechanismChoice chooseToken(const LoginSituation &s, Mechanism wanted)
{
    if (!s.hasTokenCommand)
        return refuse(QStringLiteral("%1にはトークンを出すコマンドが要るのに、設定されてないぜ").arg(displayName(wanted)));
    if (!s.tls)
        return refuse(QStringLiteral("OAuth2のトークンは暗号化した接続でしか送らないぜ。SSL/TLSかSTARTTLSを選んでくれ"));
    // An explicit OAuth2 choice is accepted even when the server does not list it.
    if (wanted != Mechanism::Auto)
        return accept(wanted);
    if (s.offer.offers("OAUTHBEARER"))
        return accept(Mechanism::OAuthBearer);
    if (s.offer.offers("XOAUTH2"))
        return accept(Mechanism::XOAuth2);
    return refuse(QStringLiteral("ｻｰﾊﾞがOAuth2のログイン(OAUTHBEARERもXOAUTH2も)を受け付けてないぜ"));
}

MechanismChoice chooseClearText(const LoginSituation &s, Mechanism wanted)
{
    if (!s.tls && offersBetterThanClearText(s)) {
        return refuse(QStringLiteral("暗号化しない接続で%1を使うと、ｻｰﾊﾞがもっと安全なログインを用意してるのに"
                                     "パスワードがそのまま流れるぜ。認証方式を自動にするかSSL/TLSを選んでくれ")
                          .arg(displayName(wanted)));
    }
    if (wanted == Mechanism::UserPass && !s.offer.clearLoginAllowed)
        return refuse(QStringLiteral("ｻｰﾊﾞが平文のログインを止めてるぜ"));
    return accept(wanted);
}

} // namespace

MechanismChoice choose(const LoginSituation &s, Mechanism accountChoice)
{
    switch (accountChoice) {
    case Mechanism::OAuthBearer:
    case Mechanism::XOAuth2:
        return chooseToken(s, accountChoice);
    case Mechanism::ScramSha256:
    case Mechanism::ScramSha1:
    case Mechanism::CramMd5:
        return accept(accountChoice);
    case Mechanism::Apop:
        if (!s.offer.apopTimestamp)
            return refuse(QStringLiteral("ｻｰﾊﾞのあいさつにAPOPのタイムスタンプがないから、APOPは使えないぜ"));
        return accept(Mechanism::Apop);
    case Mechanism::Plain:
    case Mechanism::UserPass:
        return chooseClearText(s, accountChoice);
    case Mechanism::Auto:
        break;
    }
    // With a token command set, 自動 only ever tries OAuth2: when neither token mechanism is offered
    // the login is refused rather than using the password.
    if (s.hasTokenCommand)
        return chooseToken(s, Mechanism::Auto);
    for (const Mechanism m : kChallengeResponse) {
        if (s.offer.offers(saslName(m)))
            return accept(m);
    }
    if (s.offer.apopTimestamp)
        return accept(Mechanism::Apop);
    // PLAIN is taken only over TLS; a plain connection offering just PLAIN ends at USER/PASS
    // below.
    if (s.tls && s.offer.offers("PLAIN"))
        return accept(Mechanism::Plain);
    // Reached only when no challenge-response mechanism and no APOP timestamp is offered, so the
    // plain-connection check passes and only LOGINDISABLED can still refuse.
    return chooseClearText(s, Mechanism::UserPass);
}

} // namespace auth
