/*
 * Implements the loopback POP3 test server. Each accepted connection becomes the current client,
 * and its bytes are cut into CR LF command lines. Each line is logged in commands and answered by
 * script, or by defaultReply when script gives nullopt. Replies are queued by send into m_pending
 * and drained by writeNext: unsplit replies are written at once, the chunks of split replies one
 * per pacer tick. A close or reset waits until the queue is empty. DELE only marks m_deleted;
 * messages shrinks at QUIT, and a new connection clears the marks.
 */
#include "fake_pop3_server.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

namespace testsupport {

// Each cut is an absolute offset into bytes, so cuts {3, 7} on a 10-byte reply give chunks of 3, 4
// and 3 bytes. The tail after the last cut always becomes the final chunk, which is empty when a
// cut equals the size; no cuts give one whole chunk.
FakeReply FakeReply::split(const QByteArray &bytes, const QList<int> &cuts)
{
    FakeReply reply;
    int from = 0;
    for (int cut : cuts) {
        reply.chunks.append(bytes.mid(from, cut - from));
        from = cut;
    }
    reply.chunks.append(bytes.mid(from));
    return reply;
}

FakePop3Server::FakePop3Server(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
    , m_pacer(new QTimer(this))
{
    // Port 0 lets the system pick a free loopback port, which port() reads back.
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, &FakePop3Server::onNewConnection);
    // Each pacer tick retries writing the chunks still queued.
    connect(m_pacer, &QTimer::timeout, this, &FakePop3Server::writeNext);
}

FakePop3Server::~FakePop3Server() = default;

quint16 FakePop3Server::port() const
{
    return m_server->serverPort();
}

// Counts only messages not marked for deletion, so STAT shows the mailbox as the current session
// sees it.
qint64 FakePop3Server::mailboxSize() const
{
    qint64 size = 0;
    for (int n = 1; n <= messages.size(); ++n)
        if (!m_deleted.contains(n))
            size += messages[n - 1].size();
    return size;
}

// Walks the message on CR LF; a last line without CR LF still gets one. After the blank line
// ending the headers has been copied, body lines are counted and the walk stops once bodyLines of
// them are copied; a negative bodyLines (RETR) copies all. For example, TOP n 2 gives every
// header, the blank line and two body lines, since body reaches 2 on the third body line and the
// check breaks.
QByteArray FakePop3Server::multiLine(int n, int bodyLines) const
{
    const QByteArray &message = messages[n - 1];
    // The octet count is the whole message's size, even for TOP.
    QByteArray out = "+OK " + QByteArray::number(message.size()) + " octets\r\n";
    bool inBody = false;
    int body = 0;
    qsizetype pos = 0;
    while (pos < message.size()) {
        qsizetype end = message.indexOf("\r\n", pos);
        if (end < 0)
            end = message.size();
        const QByteArray line = message.mid(pos, end - pos);
        pos = end + 2;
        if (inBody && bodyLines >= 0 && body++ >= bodyLines)
            break;
        // Dot-stuffing keeps a body line such as "." from looking like the terminator to the
        // client.
        if (line.startsWith('.'))
            out += '.';
        out += line + "\r\n";
        if (!inBody && line.isEmpty())
            inBody = true;
    }
    return out + ".\r\n";
}

QByteArray FakePop3Server::uid(int n) const
{
    // Identical messages get identical ids.
    return QCryptographicHash::hash(messages[n - 1], QCryptographicHash::Md5).toHex();
}

FakeReply FakePop3Server::defaultReply(const QByteArray &command)
{
    // The verb matches in any case. A missing or non-numeric second word gives n = 0, which never
    // exists, so message commands without a valid, unmarked number fall through to the final -ERR.
    const QList<QByteArray> words = command.split(' ');
    const QByteArray verb = words.value(0).toUpper();
    const int n = words.value(1).toInt();
    const bool exists = n >= 1 && n <= messages.size() && !m_deleted.contains(n);
    if (verb == "USER")
        return FakeReply::line("+OK\r\n");
    if (verb == "PASS")
        return FakeReply::line(command.mid(5) == pass ? "+OK Logged in.\r\n" : "-ERR [AUTH] Authentication failed.\r\n");
    if (verb == "STAT")
        return FakeReply::line("+OK " + QByteArray::number(messages.size() - m_deleted.size()) + ' '
                               + QByteArray::number(mailboxSize()) + "\r\n");
    if (verb == "TOP" && exists)
        return FakeReply::line(multiLine(n, words.value(2).toInt()));
    if (verb == "RETR" && exists)
        return FakeReply::line(multiLine(n, -1));
    if (verb == "DELE" && exists) {
        m_deleted.insert(n);
        return FakeReply::line("+OK Marked to be deleted.\r\n");
    }
    if (verb == "CAPA") {
        if (capabilities.isEmpty())
            return FakeReply::line("-ERR Unknown command\r\n");
        return FakeReply::line("+OK\r\n" + capabilities.join("\r\n") + "\r\n.\r\n");
    }
    // Only the argument-less forms are served; with an argument they get the -ERR reply. Marked
    // messages are left out, and the rest keep their original numbers.
    if ((verb == "UIDL" || verb == "LIST") && words.size() == 1) {
        QByteArray out = "+OK\r\n";
        for (int i = 1; i <= messages.size(); ++i)
            if (!m_deleted.contains(i))
                out += QByteArray::number(i) + ' '
                       + (verb == "UIDL" ? uid(i) : QByteArray::number(messages[i - 1].size())) + "\r\n";
        return FakeReply::line(out + ".\r\n");
    }
    if (verb == "NOOP")
        return FakeReply::line("+OK\r\n");
    if (verb == "QUIT") {
        // Deletions take effect at QUIT, as on a real server.
        QList<QByteArray> kept;
        for (int i = 1; i <= messages.size(); ++i)
            if (!m_deleted.contains(i))
                kept.append(messages[i - 1]);
        messages = kept;
        m_deleted.clear();
        // closeAfter makes writeNext disconnect once this reply has gone out.
        return {{"+OK Logging out.\r\n"}, true};
    }
    return FakeReply::line("-ERR Unknown command or no such message\r\n");
}

void FakePop3Server::onNewConnection()
{
    // Only the newest connection is served. The per-session state (unread input, queued output,
    // pending close or reset, deletion marks) starts over before the greeting is queued.
    QTcpSocket *next = m_server->nextPendingConnection();
    if (m_client) {
        // The previous connection keeps being counted when it ends, but gets no more replies.
        disconnect(m_client, &QTcpSocket::readyRead, this, nullptr);
    }
    m_client = next;
    m_client->setSocketOption(QAbstractSocket::LowDelayOption, 1); // replies are not held back
    ++connections;
    m_inbox.clear();
    m_pending.clear();
    m_closePending = false;
    m_resetPending = false;
    m_deleted.clear(); // a connection that ended without QUIT deletes nothing
    connect(m_client, &QTcpSocket::readyRead, this, &FakePop3Server::onReadyRead);
    connect(m_client, &QTcpSocket::disconnected, this, [this] { ++disconnects; });
    send(greeting);
}

void FakePop3Server::onReadyRead()
{
    QTcpSocket *client = qobject_cast<QTcpSocket *>(sender());
    // Input from any socket other than the current one is dropped.
    if (client != m_client)
        return;
    m_inbox += client->readAll();
    qsizetype eol;
    // Several commands in one read (pipelining) are answered in order; a partial line waits in
    // m_inbox for its rest.
    while ((eol = m_inbox.indexOf("\r\n")) >= 0) {
        const QByteArray command = m_inbox.left(eol);
        m_inbox.remove(0, eol + 2);
        commands.append(command);
        std::optional<FakeReply> reply = script ? script(command) : std::nullopt;
        send(reply ? *reply : defaultReply(command));
    }
}

void FakePop3Server::send(const FakeReply &reply)
{
    // Chunks of a reply with more than one chunk are marked paced; a one-chunk reply is not.
    // Silence queues nothing. Close and reset flags are OR-ed in and carried out only after the
    // whole queue, later replies included, has been written.
    for (const QByteArray &chunk : reply.chunks)
        m_pending.append({chunk, reply.chunks.size() > 1});
    m_closePending = m_closePending || reply.closeAfter;
    m_resetPending = m_resetPending || reply.resetAfter;
    writeNext();
}

void FakePop3Server::writeNext()
{
    // Runs right after each send and on each pacer tick.
    if (!m_client) {
        m_pacer->stop();
        return;
    }
    if (!m_pending.isEmpty()) {
        // The consumed check applies only while the pacer runs, so the first write after send is
        // never held back.
        if (m_pacer->isActive() && consumed && !consumed())
            return;
        // Whole replies go out together; the chunks of a split one each on its own.
        bool paced = false;
        // A paced chunk goes out alone; unpaced chunks go together up to the next paced one.
        do {
            const Pending next = m_pending.takeFirst();
            paced = next.paced;
            m_client->write(next.chunk);
            bytesSent += next.chunk.size();
        } while (!paced && !m_pending.isEmpty() && !m_pending.first().paced);
        m_client->flush();
    }
    if (!m_pending.isEmpty()) {
        // While chunks remain, the tick comes every 1 ms when consumed is set (ticks are skipped
        // until it says true), otherwise every 20 ms.
        m_pacer->start(consumed ? 1 : 20);
        return;
    }
    m_pacer->stop();
    // Reset takes precedence over close when both are pending.
    if (m_resetPending) {
        m_resetPending = false;
        // SO_LINGER on with a zero timeout makes closing discard unsent data and send a TCP RST
        // instead of FIN; abort then closes at once.
        const linger rst{1, 0}; // closing now sends a reset
        ::setsockopt(int(m_client->socketDescriptor()), SOL_SOCKET, SO_LINGER, &rst, sizeof rst);
        m_client->abort();
        return;
    }
    if (m_closePending) {
        m_closePending = false;
        // An orderly close, sent after the written data.
        m_client->disconnectFromHost();
    }
}

} // namespace testsupport
