/*
 * Stands in for an IMAP server on a loopback port the system picks, serving one client at a time.
 * Input is cut into whole commands, IMAP literals included. Each command is logged in commands and
 * answered by the script callback when it gives a reply, otherwise by defaultReply(), which works
 * on the messages map by UID. Replies are queued as chunks and written a few milliseconds apart,
 * so the client sees them arrive in pieces, and a reply may ask for the connection to close after
 * its last chunk. A new connection replaces the old one and resets parsing and output state, while
 * messages and the recorded lists carry over.
 */
#include "fake_imap_server.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace testsupport {
namespace {

// Turns a sequence set such as "2:4,7,*" into the existing UIDs it covers, in first-seen order and
// without duplicates. * stands for the highest UID, ranges may run backwards, and numbers with no
// message are skipped. With UIDs 5, 6 and 9, "6:*" gives 6 and 9, while "9:5" gives 5, 6 and 9.
QList<quint32> uidsOf(const QByteArray &set, const QMap<quint32, QByteArray> &messages)
{
    QList<quint32> out;
    const quint32 top = messages.isEmpty() ? 0 : messages.lastKey();
    for (const QByteArray &part : set.split(',')) {
        const qsizetype colon = part.indexOf(':');
        const QByteArray a = colon < 0 ? part : part.left(colon);
        const QByteArray b = colon < 0 ? part : part.mid(colon + 1);
        // On an empty map * reads as 0, and so does a part that is not a number.
        const quint32 lo = a == "*" ? top : a.toUInt();
        const quint32 hi = b == "*" ? top : b.toUInt();
        for (auto it = messages.lowerBound(qMin(lo, hi)); it != messages.end() && it.key() <= qMax(lo, hi); ++it)
            if (!out.contains(it.key()))
                out.append(it.key());
    }
    return out;
}

// An IMAP literal: the byte count in braces, CR LF, then the bytes, e.g. {5} CR LF hello.
QByteArray literal(const QByteArray &bytes)
{
    return '{' + QByteArray::number(bytes.size()) + "}\r\n" + bytes;
}

} // namespace

FakeImapServer::FakeImapServer(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    // Port 0 lets the system pick a free port, which port() reports.
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, &FakeImapServer::onNewConnection);
}

FakeImapServer::~FakeImapServer() = default;

quint16 FakeImapServer::port() const
{
    return m_server->serverPort();
}

void FakeImapServer::onNewConnection()
{
    QTcpSocket *next = m_server->nextPendingConnection();
    // Only one client is served. The old socket's signals are cut from this object before it is
    // aborted, so a late readyRead from it cannot reach the new session.
    if (m_client) {
        m_client->disconnect(this);
        m_client->abort();
        m_client->deleteLater();
    }
    m_client = next;
    // connections counts every accepted client; parser, IDLE and output state restart for the new
    // one.
    ++connections;
    m_inbox.clear();
    m_pendingLine.clear();
    m_literalLeft = 0;
    m_idleTag.clear();
    m_out.clear();
    m_closePending = false;
    connect(m_client, &QTcpSocket::readyRead, this, &FakeImapServer::onReadyRead);
    // The greeting goes through the same chunked send path as every reply.
    send(FakeImapReply::text(greeting));
}

void FakeImapServer::push(const QByteArray &bytes)
{
    send(FakeImapReply::text(bytes));
}

// Cuts the link at once, with no BYE. Queued output stays, but writeNext() writes nothing while no
// client is set.
void FakeImapServer::dropConnection()
{
    if (!m_client)
        return;
    m_client->abort();
    m_client->deleteLater();
    m_client = nullptr;
    m_idleTag.clear();
}

void FakeImapServer::onReadyRead()
{
    // Bytes collect in m_inbox until a whole command is there. Lines end at CR LF, and a line
    // ending in a {n} or {n+} announcement makes the next n bytes part of the same command,
    // whatever those bytes hold.
    m_inbox += m_client->readAll();
    for (;;) {
        if (m_literalLeft > 0) {
            const qsizetype take = qMin(m_literalLeft, m_inbox.size());
            m_pendingLine += m_inbox.left(take);
            m_inbox.remove(0, take);
            m_literalLeft -= take;
            if (m_literalLeft > 0)
                return;
        }
        const qsizetype nl = m_inbox.indexOf("\r\n");
        if (nl < 0)
            return;
        QByteArray line = m_inbox.left(nl);
        m_inbox.remove(0, nl + 2);
        m_pendingLine += line;
        // A literal announcement at the line's end: its bytes belong to this command.
        if (line.endsWith('}')) {
            const qsizetype open = line.lastIndexOf('{');
            // The count between the braces: "{12}" gives 12, and "{12+}" gives 12 with plus set,
            // the form that gets no continuation reply.
            QByteArray size = line.mid(open + 1, line.size() - open - 2);
            const bool plus = size.endsWith('+');
            if (plus)
                size.chop(1);
            m_literalLeft = size.toLongLong();
            // The command keeps its line breaks. The pieces "a LOGIN {4}", "user", " {4}" and
            // "pass" join as "a LOGIN {4}" CR LF "user {4}" CR LF "pass".
            m_pendingLine += "\r\n";
            if (!plus)
                send(FakeImapReply::text("+ go on\r\n"));
            continue;
        }
        const QByteArray whole = m_pendingLine;
        m_pendingLine.clear();
        take(whole);
        // Handling the command may have dropped the connection; the loop stops then, since there
        // is no client left to read for.
        if (!m_client)
            return;
    }
}

void FakeImapServer::take(const QByteArray &line)
{
    // While IDLE runs, only a bare DONE ends it. It is logged as DONE and answered by the script
    // if it gives a reply, otherwise with a tagged OK that uses the IDLE command's tag.
    if (!m_idleTag.isEmpty() && line.toUpper() == "DONE") {
        commands.append("DONE");
        const QByteArray tag = m_idleTag;
        m_idleTag.clear();
        if (script)
            if (auto reply = script(tag, "DONE"))
                return send(*reply);
        return send(FakeImapReply::text(tag + " OK IDLE done\r\n"));
    }
    const qsizetype space = line.indexOf(' ');
    // The tag is the first word, and commands records the rest without it: "a1 UID FETCH 3
    // BODY.PEEK[]" logs "UID FETCH 3 BODY.PEEK[]".
    const QByteArray tag = space < 0 ? line : line.left(space);
    const QByteArray rest = space < 0 ? QByteArray() : line.mid(space + 1);
    commands.append(rest);
    if (script)
        if (auto reply = script(tag, rest)) {
            // A scripted reply to IDLE still starts idling, so a later DONE is recognized.
            if (rest.toUpper() == "IDLE")
                m_idleTag = tag;
            return send(*reply);
        }
    send(defaultReply(tag, rest));
}

// Sequence numbers are positions among all UIDs in ascending order: with UIDs 10, 12 and 15, UID
// 12 is message 2. The header part keeps the blank line that ends it, and the text part is cut to
// its first 2048 bytes and labelled <0> as a partial fetch.
QByteArray FakeImapServer::fetch(const QList<quint32> &uids, const QByteArray &items) const
{
    QByteArray out;
    const QList<quint32> all = messages.keys();
    for (const quint32 uid : uids) {
        const QByteArray &m = messages[uid];
        const qsizetype split = m.indexOf("\r\n\r\n");
        const QByteArray header = split < 0 ? m : m.left(split + 4);
        const QByteArray text = split < 0 ? QByteArray() : m.mid(split + 4);
        out += "* " + QByteArray::number(all.indexOf(uid) + 1) + " FETCH (UID " + QByteArray::number(uid);
        if (items.contains("BODY.PEEK[HEADER]"))
            out += " BODY[HEADER] " + literal(header);
        if (items.contains("BODY.PEEK[TEXT]"))
            out += " BODY[TEXT]<0> " + literal(text.left(2048));
        if (items.contains("BODY.PEEK[]"))
            out += " BODY[] " + literal(m);
        out += ")\r\n";
    }
    return out;
}

FakeImapReply FakeImapServer::defaultReply(const QByteArray &tag, const QByteArray &line)
{
    // Only the commands below are known. Anything else, and UID with fewer than three words, gets
    // BAD.
    const QList<QByteArray> words = line.split(' ');
    const QByteArray cmd = words.value(0).toUpper();
    const QByteArray ok = tag + " OK done\r\n";
    if (cmd == "CAPABILITY")
        return FakeImapReply::text("* CAPABILITY " + capabilities.join(' ') + "\r\n" + ok);
    if (cmd == "LOGIN") {
        // Succeeds only on this exact quoted form; the same credentials written any other way
        // fail.
        const QByteArray expected = "LOGIN \"" + user + "\" \"" + pass + "\"";
        return FakeImapReply::text(line == expected ? ok : tag + " NO [AUTHENTICATIONFAILED] wrong\r\n");
    }
    if (cmd == "EXAMINE" || cmd == "SELECT")
        return FakeImapReply::text("* " + QByteArray::number(messages.size()) + " EXISTS\r\n* OK [UIDVALIDITY "
                                   + QByteArray::number(uidValidity) + "] ok\r\n" + ok);
    if (cmd == "LIST")
        return FakeImapReply::text("* LIST (\\HasNoChildren) \"/\" INBOX\r\n"
                                   "* LIST (\\HasNoChildren \\Trash) \"/\" Trash\r\n"
                                   "* LIST (\\HasNoChildren \\Junk) \"/\" Junk\r\n" + ok);
    if (cmd == "IDLE") {
        m_idleTag = tag;
        return FakeImapReply::text("+ idling\r\n");
    }
    if (cmd == "LOGOUT")
        return FakeImapReply::close("* BYE bye\r\n" + ok);
    if (cmd == "UID" && words.size() >= 3) {
        const QByteArray sub = words[1].toUpper();
        if (sub == "SEARCH") {
            QByteArray out = "* SEARCH";
            // SEARCH ignores its criteria except UNDELETED, which leaves out the UIDs STORE has
            // marked.
            const bool undeleted = line.toUpper().contains("UNDELETED");
            for (const quint32 uid : messages.keys())
                if (!undeleted || !flaggedDeleted.contains(uid))
                    out += ' ' + QByteArray::number(uid);
            return FakeImapReply::text(out + "\r\n" + ok);
        }
        const QList<quint32> uids = uidsOf(words[2], messages);
        if (sub == "FETCH")
            return FakeImapReply::text(fetch(uids, line) + ok);
        if (sub == "MOVE") {
            // Any "Junk" in the line picks the Junk list, otherwise Trash. MOVE also removes the
            // messages, while COPY below keeps them.
            for (const quint32 uid : uids) {
                (line.contains("Junk") ? movedToJunk : movedToTrash).append(uid);
                messages.remove(uid);
            }
            return FakeImapReply::text(ok);
        }
        if (sub == "COPY") {
            for (const quint32 uid : uids)
                (line.contains("Junk") ? movedToJunk : movedToTrash).append(uid);
            return FakeImapReply::text(ok);
        }
        if (sub == "STORE") {
            // Marks the UIDs deleted whatever flags the STORE names.
            for (const quint32 uid : uids)
                flaggedDeleted.insert(uid);
            return FakeImapReply::text(ok);
        }
        if (sub == "EXPUNGE") {
            // Only UIDs that are both named and marked deleted are removed.
            for (const quint32 uid : uids)
                if (flaggedDeleted.remove(uid))
                    messages.remove(uid);
            return FakeImapReply::text(ok);
        }
    }
    return FakeImapReply::text(tag + " BAD unknown command\r\n");
}

void FakeImapServer::send(const FakeImapReply &reply)
{
    // Empty chunks are dropped so every write carries bytes. A close request, once made, stays
    // pending across later sends until the queue has been written.
    for (const QByteArray &chunk : reply.chunks)
        if (!chunk.isEmpty())
            m_out.append(chunk);
    m_closePending = m_closePending || reply.closeAfter;
    writeNext();
}

void FakeImapServer::writeNext()
{
    if (!m_client)
        return;
    if (!m_out.isEmpty()) {
        // One chunk per call, with the next written 3 ms later by timer, so the client receives a
        // reply in separate pieces. bytesSent counts the bytes written.
        const QByteArray chunk = m_out.takeFirst();
        bytesSent += chunk.size();
        m_client->write(chunk);
        m_client->flush();
        if (!m_out.isEmpty() || m_closePending) {
            QTimer::singleShot(3, this, &FakeImapServer::writeNext);
            return;
        }
    }
    // The disconnect comes only once the queue is empty, after the last chunk has been written.
    if (m_out.isEmpty() && m_closePending) {
        m_closePending = false;
        m_client->disconnectFromHost();
    }
}

} // namespace testsupport
