/*
 * A blocking POP3 client over a loopback socket: command reads one line, multiLine reads up to the
 * dot line, and m_buf keeps whatever arrived past a reply for the next call. subjectsOnServer
 * combines login, STAT and TOP n 0 to list each message's Subject header.
 */
#include "blocking_pop3_client.h"

#include <QList>
#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

BlockingPop3Client::~BlockingPop3Client()
{
    close();
}

void BlockingPop3Client::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_buf.clear();
}

bool BlockingPop3Client::connectTo(uint16_t port)
{
    close();
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    // Nagle's batching is turned off so each short command line is sent at once.
    const int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&peer), sizeof peer) != 0) {
        close();
        return false;
    }
    // An empty line sends nothing, so this only reads the greeting.
    return command(QByteArray()).startsWith("+OK");
}

bool BlockingPop3Client::sendLine(const QByteArray &line)
{
    const QByteArray bytes = line + "\r\n";
    qsizetype done = 0;
    // send may take only part of the bytes; the loop goes on from where it stopped.
    while (done < bytes.size()) {
        const ssize_t n = ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool BlockingPop3Client::fill()
{
    char buf[65536];
    const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
    if (n <= 0)
        return false;
    m_buf.append(buf, n);
    return true;
}

QByteArray BlockingPop3Client::command(const QByteArray &line)
{
    if (m_fd < 0 || (!line.isEmpty() && !sendLine(line)))
        return {};
    qsizetype eol;
    while ((eol = m_buf.indexOf("\r\n")) < 0)
        if (!fill())
            return {};
    const QByteArray reply = m_buf.left(eol + 2);
    m_buf.remove(0, eol + 2);
    return reply;
}

QByteArray BlockingPop3Client::multiLine(const QByteArray &line)
{
    if (m_fd < 0 || !sendLine(line))
        return {};
    qsizetype scanned = 0;
    for (;;) {
        // An error reply has no dot line, so it ends at its first CR LF.
        if (m_buf.startsWith("-ERR")) {
            const qsizetype eol = m_buf.indexOf("\r\n");
            if (eol >= 0) {
                const QByteArray reply = m_buf.left(eol + 2);
                m_buf.remove(0, eol + 2);
                return reply;
            }
        } else {
            // The next search starts four bytes before the old end, so a terminator split across
            // two reads is still found without scanning everything again.
            const qsizetype end = m_buf.indexOf("\r\n.\r\n", qMax<qsizetype>(0, scanned - 4));
            if (end >= 0) {
                const QByteArray reply = m_buf.left(end + 5);
                m_buf.remove(0, end + 5);
                return reply;
            }
            scanned = m_buf.size();
        }
        if (!fill())
            return {};
    }
}

bool BlockingPop3Client::login(const QByteArray &user, const QByteArray &pass)
{
    return command("USER " + user).startsWith("+OK") && command("PASS " + pass).startsWith("+OK");
}

std::pair<int, qint64> BlockingPop3Client::stat()
{
    const QList<QByteArray> words = command("STAT").trimmed().split(' ');
    if (words.size() < 3 || words[0] != "+OK")
        return {-1, -1};
    // "+OK 2 320" gives {2, 320}.
    return {words[1].toInt(), words[2].toLongLong()};
}

QStringList subjectsOnServer(uint16_t port, const QByteArray &user, const QByteArray &pass)
{
    BlockingPop3Client client;
    QStringList subjects;
    if (!client.connectTo(port) || !client.login(user, pass))
        return {QStringLiteral("(no login)")};
    // A failed STAT gives -1, so the loop runs no times.
    const int count = client.stat().first;
    for (int n = 1; n <= count; ++n) {
        const QByteArray top = client.multiLine("TOP " + QByteArray::number(n) + " 0");
        const qsizetype at = top.indexOf("\r\nSubject: ");
        // 11 is the length of "\r\nSubject: "; the subject runs from there to the next CR LF.
        subjects.append(QString::fromLatin1(top.mid(at + 11, top.indexOf("\r\n", at + 2) - at - 11)));
    }
    client.command("QUIT");
    return subjects;
}

} // namespace testsupport
