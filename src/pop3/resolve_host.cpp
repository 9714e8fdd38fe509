/*
 * Turns a host into an IPv4 address in network byte order: a dotted address is parsed directly,
 * otherwise getaddrinfo is asked for IPv4 stream results. Failure gives address 0 and a WSA code.
 */
#include "pop3/resolve_host.h"

#include "platform/codepage.h"
#include "pop3/sock_err_text.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace pop3 {

ResolvedHost ResolveHost(const QString &host)
{
    const QByteArray name = platform::toAnsi(host.trimmed());
    in_addr dotted{};
    if (inet_aton(name.constData(), &dotted) != 0)
        return {dotted.s_addr, 0};

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *list = nullptr;
    const int rc = getaddrinfo(name.constData(), nullptr, &hints, &list);
    if (rc != 0 || list == nullptr) {
        if (list)
            freeaddrinfo(list);
        // A successful call with an empty list still counts as host not found.
        return {0, rc != 0 ? wsaCodeFromLookup(rc) : WSAHOST_NOT_FOUND};
    }
    // Only the first result is used; the AF_INET hint makes it a sockaddr_in.
    const quint32 address = reinterpret_cast<const sockaddr_in *>(list->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(list);
    return {address, 0};
}

} // namespace pop3
