#pragma once
// The plainest IMAP client: blocking socket, one command, wait for its tagged reply. Tests use
// it to look at and change a mailbox from outside the checker, as another mail program would.

#include <QByteArray>

#include <cstdint>

namespace testsupport {

class BlockingImapClient {
public:
    BlockingImapClient() = default;
    ~BlockingImapClient();
    BlockingImapClient(const BlockingImapClient &) = delete;
    BlockingImapClient &operator=(const BlockingImapClient &) = delete;

    // Connects to 127.0.0.1:port and reads the greeting; false when that fails.
    bool connectTo(uint16_t port);
    // Sends one command (tag and CR LF added) and returns every byte up to and including its
    // tagged reply line; empty when the connection fails or stays silent for 5 s.
    QByteArray command(const QByteArray &command);
    bool login(const QByteArray &user, const QByteArray &pass);
    // Whether the last line of a command's reply says OK.
    static bool ok(const QByteArray &reply);
    void close();

private:
    bool fill();

    int m_fd = -1;
    int m_tag = 0;
    QByteArray m_buf;
};

} // namespace testsupport
