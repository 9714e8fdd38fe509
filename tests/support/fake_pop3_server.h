#pragma once
// A scripted POP3 server on loopback for the engine's tests. By default it serves `messages`
// like a real server; `script` replaces any reply: split into chunks the client receives one
// by one, silence, garbage, or closing the connection.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace testsupport {

struct FakeReply {
    QList<QByteArray> chunks; // written one at a time
    bool closeAfter = false;  // close the connection once written
    bool resetAfter = false;  // reset the connection once written (RST, no orderly close)

    static FakeReply line(const QByteArray &text) { return {{text}, false}; }
    // `bytes` cut at each offset (ascending) into chunks.
    static FakeReply split(const QByteArray &bytes, const QList<int> &cuts);
    static FakeReply silence() { return {}; }
    static FakeReply close() { return {{}, true}; }
    static FakeReply reset(const QByteArray &partial)
    {
        FakeReply r{{partial}, false};
        r.resetAfter = true;
        return r;
    }
};

class FakePop3Server : public QObject {
    Q_OBJECT
public:
    explicit FakePop3Server(QObject *parent = nullptr);
    ~FakePop3Server() override;

    quint16 port() const;

    // The mailbox the default replies serve: message n is messages[n - 1], CR LF line ends.
    QList<QByteArray> messages;
    QByteArray user = "alice";
    QByteArray pass = "secret";
    FakeReply greeting = FakeReply::line("+OK fake POP3 ready\r\n");
    // What CAPA lists (e.g. "UIDL", "PIPELINING"); empty: CAPA is unknown, as on old servers.
    QList<QByteArray> capabilities;
    // Consulted first for each command line (without CR LF); nullopt: the default reply.
    std::function<std::optional<FakeReply>(const QByteArray &command)> script;
    // Pacing of multi-chunk replies: the next chunk is written only once this says the client
    // has received everything sent so far (checked every millisecond). Null: 20 ms apart.
    std::function<bool()> consumed;

    // What happened, over all connections.
    QList<QByteArray> commands;
    int connections = 0;
    int disconnects = 0; // connections that ended, by either side
    qint64 bytesSent = 0;

    // The default reply to a command.
    FakeReply defaultReply(const QByteArray &command);
    // A TOP or RETR response for message n: status line, lines dot-stuffed, terminator.
    QByteArray multiLine(int n, int bodyLines) const;
    qint64 mailboxSize() const;
    // The unique id of message n: made from its text, so it follows the message when the
    // numbers move.
    QByteArray uid(int n) const;

private:
    void onNewConnection();
    void onReadyRead();
    void send(const FakeReply &reply);
    void writeNext();

    QTcpServer *m_server;
    QTcpSocket *m_client = nullptr;
    QByteArray m_inbox;
    struct Pending {
        QByteArray chunk;
        bool paced; // one chunk of a reply split on purpose: it must arrive on its own
    };
    QList<Pending> m_pending;
    bool m_closePending = false;
    bool m_resetPending = false;
    QTimer *m_pacer;
    QSet<int> m_deleted;
};

} // namespace testsupport
