/*
 * Delays one direction of a loopback TCP connection: the constructor listens on a port the kernel
 * picks and starts a thread that accepts one client at a time, connects it to the upstream port
 * and relays both ways. Bytes from the client go upstream at once; each piece from the upstream
 * waits in a queue until its due time, so every reply reaches the client the set delay late.
 * m_stop and the 50 ms poll timeouts let the destructor end the thread.
 */
#include "delay_proxy.h"

#include <arpa/inet.h>
#include <deque>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

int loopbackSocket()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Nagle's batching is off so relayed pieces go out as they come instead of adding delays of
    // their own.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

bool sendAll(int fd, const char *data, size_t n)
{
    while (n > 0) {
        const ssize_t sent = ::send(fd, data, n, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        n -= size_t(sent);
    }
    return true;
}

} // namespace

DelayProxy::DelayProxy(uint16_t upstreamPort, std::chrono::milliseconds delay)
    : m_upstream(upstreamPort), m_delay(delay)
{
    m_listen = loopbackSocket();
    const int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The address has port 0, so the kernel chooses a free one and getsockname reads it back into
    // m_port.
    if (::bind(m_listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0 && ::listen(m_listen, 4) == 0
        && ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
        m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { serve(); });
}

DelayProxy::~DelayProxy()
{
    m_stop = true;
    ::shutdown(m_listen, SHUT_RDWR);
    // Joined before closing so the thread never polls a closed descriptor.
    m_thread.join();
    ::close(m_listen);
}

void DelayProxy::serve()
{
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // Relayed inline, so a second client waits in the listen backlog of 4 until the first
        // connection ends.
        relay(client);
        ::close(client);
    }
}

void DelayProxy::relay(int client)
{
    const int server = loopbackSocket();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(m_upstream);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(server, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(server);
        return;
    }
    struct Held {
        Clock::time_point due;
        std::string bytes;
    };
    std::deque<Held> toClient; // what the server said, each piece due after the delay
    bool serverOpen = true;
    char buf[65536];
    while (!m_stop) {
        int timeout = 50;
        if (!toClient.empty()) {
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(toClient.front().due - Clock::now());
            timeout = int(std::max<long long>(0, wait.count()));
        } else if (!serverOpen) {
            break; // all passed on: the server's close follows
        }
        // A closed server is asked for no events, and the serverOpen check keeps its hang-up from
        // being read again.
        pollfd fds[2] = {{client, POLLIN, 0}, {server, short(serverOpen ? POLLIN : 0), 0}};
        ::poll(fds, 2, timeout);
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            if (!sendAll(server, buf, size_t(n)))
                break;
        }
        // With a 200 ms delay, a piece read at time t is due at t + 200 ms; pieces leave in
        // arrival order.
        if (serverOpen && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t n = ::recv(server, buf, sizeof buf, 0);
            if (n <= 0)
                serverOpen = false;
            else
                toClient.push_back({Clock::now() + m_delay, std::string(buf, size_t(n))});
        }
        while (!toClient.empty() && toClient.front().due <= Clock::now()) {
            if (!sendAll(client, toClient.front().bytes.data(), toClient.front().bytes.size()))
                break;
            toClient.pop_front();
        }
    }
    ::close(server);
}

} // namespace testsupport
