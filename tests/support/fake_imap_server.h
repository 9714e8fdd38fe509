#pragma once
// A scripted IMAP server on loopback for the session's and the IDLE connection's tests. By
// default it serves `messages` (UID -> raw message) like a plain IMAP4rev1 server; `script`
// replaces any reply: cut into chunks, lying literal sizes, untagged replies in odd places,
// BYE in the middle, or closing the connection.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace testsupport {

struct FakeImapReply {
    QList<QByteArray> chunks; // written one at a time, a few milliseconds apart
    bool closeAfter = false;

    static FakeImapReply text(const QByteArray &bytes) { return {{bytes}, false}; }
    static FakeImapReply close(const QByteArray &bytes = QByteArray()) { return {{bytes}, true}; }
};

class FakeImapServer : public QObject {
    Q_OBJECT
public:
    explicit FakeImapServer(QObject *parent = nullptr);
    ~FakeImapServer() override;

    quint16 port() const;

    QMap<quint32, QByteArray> messages; // UID -> message with CR LF line ends
    quint32 uidValidity = 1700000000;
    QByteArray greeting = "* OK fake IMAP ready\r\n";
    QList<QByteArray> capabilities = {"IMAP4rev1", "LITERAL+", "UIDPLUS", "MOVE", "SPECIAL-USE", "IDLE"};
    QByteArray user = "alice";
    QByteArray pass = "secret";
    // Consulted first for every command (tag and command line without CR LF); nullopt: the default.
    std::function<std::optional<FakeImapReply>(const QByteArray &tag, const QByteArray &line)> script;

    // What happened, over all connections.
    QList<QByteArray> commands; // without tags
    int connections = 0;
    qint64 bytesSent = 0;
    QSet<quint32> flaggedDeleted;
    QList<quint32> movedToTrash;
    QList<quint32> movedToJunk;
    bool idling() const { return !m_idleTag.isEmpty(); }

    // Server-side events on the connection.
    void push(const QByteArray &bytes);
    void dropConnection();

    FakeImapReply defaultReply(const QByteArray &tag, const QByteArray &line);

private:
    void onNewConnection();
    void onReadyRead();
    void take(const QByteArray &line);
    void send(const FakeImapReply &reply);
    void writeNext();
    QByteArray fetch(const QList<quint32> &uids, const QByteArray &items) const;

    QTcpServer *m_server;
    QTcpSocket *m_client = nullptr;
    QByteArray m_inbox;
    QByteArray m_pendingLine; // a command line waiting for its literal's bytes
    qsizetype m_literalLeft = 0;
    QByteArray m_idleTag;
    QList<QByteArray> m_out;
    bool m_closePending = false;
};

} // namespace testsupport
