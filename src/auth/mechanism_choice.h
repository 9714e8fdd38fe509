#pragma once
// Which mechanism a login uses. 自動 takes the strongest the server offers:
//   token command set  -> OAUTHBEARER, else XOAUTH2 (TLS only; refused when neither is offered)
//   SCRAM-SHA-256 > SCRAM-SHA-1 > CRAM-MD5 (offered in CAPA/CAPABILITY)
//   > APOP (the greeting has a timestamp)
//   > over TLS: PLAIN when offered, else USER/PASS
//   > on a plain connection: USER/PASS, as before, since nothing better is offered
// An account's own choice is for servers that advertise wrongly, so a challenge-response
// mechanism is tried even when not offered; it never opens a way around the rules above: clear
// text on a plain connection only when no challenge-response mechanism and no APOP timestamp is
// there, a token only over TLS, APOP only with a timestamp.

#include "auth/mechanism.h"
#include "auth/server_offer.h"

#include <QString>

namespace auth {

struct LoginSituation {
    ServerOffer offer;
    bool tls = false;          // the connection is encrypted (POP3S, or after STLS/STARTTLS)
    bool hasTokenCommand = false;
};

struct MechanismChoice {
    Mechanism mechanism = Mechanism::Auto; // never Auto when accepted
    QString refusal;                       // why no login is tried, in the program's voice

    bool accepted() const { return refusal.isEmpty(); }
};

MechanismChoice choose(const LoginSituation &situation, Mechanism accountChoice);

} // namespace auth
