/*
 * Speaks IMAP over one blocking loopback socket: connectTo reads the greeting, command tags each
 * line with an increasing number and reads until the line carrying that tag, and m_buf keeps bytes
 * received past a reply for the next call.
 */
#include "blocking_imap_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace testsupport {

BlockingImapClient::~BlockingImapClient()
{
    close();
}

void BlockingImapClient::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_buf.clear();
}

bool BlockingImapClient::connectTo(uint16_t port)
{
    close();
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    // Without this receive timeout a silent server would block fill forever; with it recv fails
    // after 5 s and fill returns false.
    timeval bound{5, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&peer), sizeof peer) != 0) {
        close();
        return false;
    }
    while (!m_buf.contains("\r\n"))
        if (!fill())
            return false;
    const bool greeted = m_buf.startsWith("* OK");
    // Only the greeting line is dropped; bytes after it stay buffered.
    m_buf.remove(0, m_buf.indexOf("\r\n") + 2);
    return greeted;
}

bool BlockingImapClient::fill()
{
    char buf[65536];
    const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
    if (n <= 0)
        return false;
    m_buf.append(buf, n);
    return true;
}

QByteArray BlockingImapClient::command(const QByteArray &command)
{
    if (m_fd < 0)
        return {};
    const QByteArray tag = "c" + QByteArray::number(++m_tag) + ' ';
    const QByteArray line = tag + command + "\r\n";
    if (::send(m_fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) != ssize_t(line.size()))
        return {};
    for (;;) {
        // The tag counts only at the start of a line, so untagged "* ..." lines are passed over;
        // for tag "c2 " the reply ends at the first line end after "\r\nc2 ".
        const qsizetype at = m_buf.startsWith(tag) ? 0 : m_buf.indexOf("\r\n" + tag);
        if (at >= 0) {
            const qsizetype end = m_buf.indexOf("\r\n", at == 0 ? 0 : at + 2);
            if (end >= 0) {
                const QByteArray reply = m_buf.left(end + 2);
                m_buf.remove(0, end + 2);
                return reply;
            }
        }
        if (!fill())
            return {};
    }
}

bool BlockingImapClient::ok(const QByteArray &reply)
{
    // Searching from three bytes before the end skips the final CR LF, so last finds the line end
    // before the last line.
    const qsizetype last = reply.lastIndexOf("\r\n", reply.size() - 3);
    const QByteArray line = reply.mid(last < 0 ? 0 : last + 2);
    const qsizetype space = line.indexOf(' ');
    return space > 0 && line.mid(space + 1).startsWith("OK");
}

bool BlockingImapClient::login(const QByteArray &user, const QByteArray &pass)
{
    return ok(command("LOGIN \"" + user + "\" \"" + pass + "\""));
}

} // namespace testsupport
