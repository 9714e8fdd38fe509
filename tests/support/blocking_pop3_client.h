#pragma once
// The plainest POP3 client: blocking socket, one command, wait for the whole reply. Tests use it
// to look at a mailbox from outside the engine; the benchmark uses it as the floor.

#include <QByteArray>
#include <QStringList>

#include <cstdint>

namespace testsupport {

class BlockingPop3Client {
public:
    BlockingPop3Client() = default;
    ~BlockingPop3Client();
    BlockingPop3Client(const BlockingPop3Client &) = delete;
    BlockingPop3Client &operator=(const BlockingPop3Client &) = delete;

    // Connects to 127.0.0.1:port and reads the greeting; false when that fails.
    bool connectTo(uint16_t port);
    // Sends one command line (CR LF added) and returns its one-line reply with its line end.
    QByteArray command(const QByteArray &line);
    // Sends a TOP or RETR and returns the whole response up to and including CR LF "." CR LF.
    QByteArray multiLine(const QByteArray &line);
    // USER and PASS; true when both were accepted.
    bool login(const QByteArray &user, const QByteArray &pass);
    // Count and size from STAT; {-1, -1} on an error.
    std::pair<int, qint64> stat();
    void close();

private:
    bool sendLine(const QByteArray &line);
    bool fill();

    int m_fd = -1;
    QByteArray m_buf;
};

// The subjects of a mailbox as the server has it now, by message number (TOP n 0 of each);
// "(no login)" alone when it cannot be asked.
QStringList subjectsOnServer(uint16_t port, const QByteArray &user, const QByteArray &pass);

} // namespace testsupport
