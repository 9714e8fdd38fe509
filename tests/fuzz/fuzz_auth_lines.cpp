// libFuzzer target: what a server says while logging in. CAPA lines, an IMAP CAPABILITY line
// and a greeting give an offer that stays bounded and well formed; challenge lines go through
// every exchange, which answers or aborts within its step bound, never loops.

#include "auth/mechanism_choice.h"
#include "auth/sasl_exchange.h"
#include "auth/sasl_lines.h"
#include "auth/server_offer.h"
#include "fuzz_input.h"

#include <cstdlib>

namespace {

void checkOffer(const auth::ServerOffer &offer)
{
    if (offer.sasl.size() > 32)
        std::abort();
    for (const QByteArray &name : offer.sasl) {
        if (name.isEmpty() || name.size() > 20)
            std::abort();
    }
    if (offer.apopTimestamp && (offer.apopTimestamp->size() > 256 || offer.apopTimestamp->contains(' ')))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = fuzz::fields(data, size, 3);
    auth::ServerOffer pop3 = auth::offerFromPop3Capa(parts[0].split('\n'));
    pop3.apopTimestamp = auth::apopTimestampOf(parts[1]);
    checkOffer(pop3);
    const auth::ServerOffer imap = auth::offerFromImapCapability(parts[1]);
    checkOffer(imap);
    for (const bool tls : {false, true}) {
        for (qint16 choice = 0; choice <= 8; ++choice) {
            const auth::MechanismChoice chosen =
                auth::choose(auth::LoginSituation{pop3, tls, choice % 2 == 0}, auth::mechanismFromStore(choice));
            if (chosen.accepted() == !chosen.refusal.isEmpty() || (chosen.accepted() && chosen.mechanism == auth::Mechanism::Auto))
                std::abort();
            // Clear text on a plain connection only when nothing better is there.
            if (chosen.accepted() && !tls && auth::sendsClearText(chosen.mechanism) && pop3.apopTimestamp)
                std::abort();
        }
    }
    const QList<QByteArray> lines = parts[2].split('\n');
    for (const auth::Mechanism m : {auth::Mechanism::ScramSha256, auth::Mechanism::ScramSha1, auth::Mechanism::CramMd5,
                                    auth::Mechanism::OAuthBearer, auth::Mechanism::XOAuth2}) {
        auth::LoginSecret secret{QStringLiteral("user"), QStringLiteral("pencil"), QStringLiteral("token"),
                                 QStringLiteral("host"), 110};
        auto exchange = auth::SaslExchange::start(m, secret, nullptr);
        if (!exchange)
            std::abort();
        int answered = 0;
        for (const QByteArray &line : lines) {
            const std::optional<QByteArray> challenge = auth::challengeOfLine(line);
            const QByteArray input = challenge.value_or(line);
            if (exchange->step(input).kind == auth::ExchangeStep::Kind::Abort)
                break;
            if (++answered > 8)
                std::abort();
        }
    }
    return 0;
}
