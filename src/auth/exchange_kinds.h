#pragma once
// The two kinds of exchange behind SaslExchange::start (internal to the library).

#include "auth/sasl_exchange.h"

namespace auth {

// A hostile server cannot keep an exchange going or feed it without bound.
constexpr int kMaxSteps = 8;
constexpr qsizetype kMaxChallenge = 16 * 1024;

std::unique_ptr<SaslExchange> startGsaslExchange(Mechanism mechanism, const LoginSecret &secret, QString *error);
std::unique_ptr<SaslExchange> startOAuthExchange(Mechanism mechanism, const LoginSecret &secret, QString *error);

} // namespace auth
