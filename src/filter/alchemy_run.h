#pragma once
// The marking half of the alchemy run: every mark cleared, then the junk of every account
// that takes part marked.

#include "pop3/mail_table.h"

#include <functional>

namespace filter {

// Number of rule lines one message matches (0 = not junk).
using JunkEvaluation = std::function<int(const pop3::MailEntry &entry)>;

// True when "Alc" followed by the account number reads as 1.
bool takesPartInAlchemy(int account);

// Clears junkMark in every slot of every account, then marks the listed messages
// (1..mailCount) of the accounts that take part and match; returns the sum of the matches.
int markJunk(pop3::MailTable &table, const std::function<bool(int account)> &takesPart,
             const JunkEvaluation &evaluate);

} // namespace filter
