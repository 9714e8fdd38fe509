#pragma once
// Host name to IPv4 address. A dotted address is taken as it stands; a name is looked up
// (the one blocking call of the engine).

#include <QString>

namespace pop3 {

struct ResolvedHost {
    quint32 address = 0; // network byte order; valid when code is 0
    int code = 0;        // 0, or a WSA code such as 11001 (host not found)
};

ResolvedHost ResolveHost(const QString &host);

} // namespace pop3
