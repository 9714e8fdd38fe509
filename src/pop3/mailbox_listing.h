#pragma once
// What a server says about itself and its mailbox after login: the capabilities of CAPA
// (RFC 2449), the unique ids of UIDL and the sizes of LIST, each message by its number.

#include <QByteArray>
#include <QVector>

#include <optional>

namespace pop3 {

struct Capabilities {
    bool uidl = false;       // messages can be found by their unique id
    bool pipelining = false; // commands may be sent without waiting for each reply
};

// The body of a positive CAPA reply, one capability per line.
Capabilities parseCapa(const QByteArray &body);

// The body of a UIDL (or LIST) reply without argument: lines "n value" for n = 1, 2, ... in
// order. nullopt when a line does not hold its number in turn or its value (ids are 1 to 70
// printable characters; sizes are numbers), so nothing is ever matched against a garbled list.
std::optional<QVector<QByteArray>> parseUidl(const QByteArray &body);
std::optional<QVector<qint64>> parseList(const QByteArray &body);

} // namespace pop3
