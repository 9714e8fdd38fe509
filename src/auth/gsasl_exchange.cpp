// SCRAM-SHA-256, SCRAM-SHA-1, CRAM-MD5 and PLAIN through GNU SASL.

#include "auth/exchange_kinds.h"

#include <gsasl.h>

namespace auth {
namespace {

// One library context for the process, made at first use (gsasl_init registers every mechanism).
Gsasl *library()
{
    // C++ makes this once even if first calls race; a failed gsasl_init leaves it null for the
    // rest of the process, so every later start reports GNU SASL unusable.
    static Gsasl *const context = [] {
        Gsasl *ctx = nullptr;
        return gsasl_init(&ctx) == GSASL_OK ? ctx : nullptr;
    }();
    return context;
}

QString libraryText(int rc)
{
    return QString::fromUtf8(gsasl_strerror(rc));
}

class GsaslExchange final : public SaslExchange {
public:
    // Owns the session, and the destructor is the only place it is finished; copying is deleted
    // because a copy would finish it a second time.
    GsaslExchange(Mechanism mechanism, Gsasl_session *session) : SaslExchange(mechanism), m_session(session) {}
    ~GsaslExchange() override { gsasl_finish(m_session); }
    GsaslExchange(const GsaslExchange &) = delete;
    GsaslExchange &operator=(const GsaslExchange &) = delete;

    // The client's first message; false with *error when the library cannot make it.
    bool begin(QString *error)
    {
        // Empty input asks the mechanism for its opening message; if it completes at once, even an
        // empty response is kept as the initial one.
        const ExchangeStep first = run(QByteArray());
        if (first.kind == ExchangeStep::Kind::Abort) {
            if (error)
                *error = first.note;
            return false;
        }
        // CRAM-MD5 waits for the server's challenge: no initial response.
        if (!first.response.isEmpty() || m_complete)
            m_initial = first.response;
        return true;
    }

    ExchangeStep step(const QByteArray &challenge) override
    {
        // Once the library has reported success, any further challenge is refused, not passed to
        // it.
        if (m_complete) {
            return {ExchangeStep::Kind::Abort, {},
                    QStringLiteral("ｻｰﾊﾞが認証の終わったあとにまだ何か言ってきたぜ")};
        }
        // The counter rises before the check, so the ninth call to step aborts whatever it
        // carries; challenges above 16 KiB abort too.
        if (++m_steps > kMaxSteps || challenge.size() > kMaxChallenge)
            return {ExchangeStep::Kind::Abort, {}, QStringLiteral("ｻｰﾊﾞとの認証のやりとりが長すぎるぜ")};
        return run(challenge);
    }

    bool complete() const override { return m_complete; }

private:
    ExchangeStep run(const QByteArray &input)
    {
        char *out = nullptr;
        size_t outLen = 0;
        const int rc = gsasl_step(m_session, input.constData(), size_t(input.size()), &out, &outLen);
        // Copies the library's buffer before it is freed; a null output becomes an empty response.
        QByteArray response(out ? out : "", out ? qsizetype(outLen) : 0);
        if (out) {
            // The response may carry the password (PLAIN) or a proof of it.
            gsasl_free(out);
        }
        // GSASL_OK marks the exchange complete, but the response that came with it is still
        // returned to be sent.
        if (rc == GSASL_OK) {
            m_complete = true;
            return {ExchangeStep::Kind::Respond, response, {}};
        }
        if (rc == GSASL_NEEDS_MORE)
            return {ExchangeStep::Kind::Respond, response, {}};
        // This code is reported as the server's signature not matching, and the exchange stops.
        if (rc == GSASL_AUTHENTICATION_ERROR) {
            return {ExchangeStep::Kind::Abort, {},
                    QStringLiteral("ｻｰﾊﾞの署名が合わないぜ。パスワードを知らない相手かもしれないから中止したぜ")};
        }
        // Any other code aborts with the library's own text for it.
        return {ExchangeStep::Kind::Abort, {},
                QStringLiteral("%1の認証で困ったぜ: %2").arg(displayName(mechanism()), libraryText(rc))};
    }

    Gsasl_session *m_session;
    int m_steps = 0;
    bool m_complete = false;
};

} // namespace

std::unique_ptr<SaslExchange> startGsaslExchange(Mechanism mechanism, const LoginSecret &secret, QString *error)
{
    Gsasl *ctx = library();
    if (!ctx) {
        if (error)
            *error = QStringLiteral("GNU SASLが使えないぜ");
        return nullptr;
    }
    Gsasl_session *session = nullptr;
    const int rc = gsasl_client_start(ctx, saslName(mechanism).constData(), &session);
    if (rc != GSASL_OK) {
        if (error)
            *error = QStringLiteral("%1が使えないぜ: %2").arg(displayName(mechanism), libraryText(rc));
        return nullptr;
    }
    // Wrapped before the properties are set, so every later return of nullptr finishes the session
    // through the destructor.
    auto exchange = std::make_unique<GsaslExchange>(mechanism, session);
    // Set before begin because the first step may already use them; PLAIN puts both user and
    // password in its initial response.
    gsasl_property_set(session, GSASL_AUTHID, secret.user.toUtf8().constData());
    gsasl_property_set(session, GSASL_PASSWORD, secret.password.toUtf8().constData());
    if (!exchange->begin(error))
        return nullptr;
    return exchange;
}

} // namespace auth
