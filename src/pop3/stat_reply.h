#pragma once
// The reply to STAT: "+OK", the message count and the mailbox size in octets.

#include <QString>

#include <optional>

namespace pop3 {

struct StatReply {
    qint32 count = 0;
    qint64 size = 0;
};

// Both numbers must convert (count to int32, size to int64, neither negative); text after the
// size, separated by a space, is allowed. nullopt when the reply does not hold them.
std::optional<StatReply> parseStat(const QString &c);

} // namespace pop3
