#pragma once
// A TCP proxy on loopback that holds every byte from the server for a fixed delay before the
// client gets it: a link with that much added round-trip time. One client connection at a time,
// served by its own thread, so blocking and event-driven clients alike can use it.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace testsupport {

class DelayProxy {
public:
    DelayProxy(uint16_t upstreamPort, std::chrono::milliseconds delay);
    ~DelayProxy();
    DelayProxy(const DelayProxy &) = delete;
    DelayProxy &operator=(const DelayProxy &) = delete;

    uint16_t port() const { return m_port; }

private:
    void serve();
    void relay(int client);

    uint16_t m_upstream;
    std::chrono::milliseconds m_delay;
    int m_listen = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace testsupport
