#pragma once
// Carries one conversation over one connection: the POP3 side's socket (plain or TLS) below,
// the response reader in between, and the session's port above. Receives restart a silence
// bound; a framing fault, a close or silence end the conversation.

#include "imap/response_reader.h"
#include "imap/session_port.h"
#include "platform/timer.h"
#include "pop3/pop_socket.h"

#include <QObject>

#include <functional>
#include <memory>

namespace imap {

class SocketLink : public QObject, public SessionPort {
    Q_OBJECT
public:
    static constexpr int kDefaultSilenceMs = 60 * 1000;
    // What the conversation log keeps of the server's bytes between two commands.
    static constexpr qsizetype kMaxLoggedPerCommand = qsizetype(4) * 1024 * 1024;

    SocketLink(AccountSnapshot account, RowSink &rows, std::unique_ptr<pop3::PopSocket> socket = {},
               QObject *parent = nullptr);
    ~SocketLink() override;

    // Connects and starts the conversation once connected. One conversation per link.
    void open(Conversation &conversation);
    // The conversation is going away: nothing more reaches it.
    void detach() { m_conversation = nullptr; }

    void send(const QByteArray &bytes) override;
    void startTls() override;
    void close() override;
    const AccountSnapshot &account() const override { return m_account; }
    RowSink &rows() override { return m_rows; }
    void holdSilence(bool held) override;
    bool silenceHeld() const { return m_silenceHeld; }
    void logSent(const QString &shown) override;
    // The conversation log: what the session sent (as logSent shows it), what the server
    // answered and the TLS session, when set.
    void setLog(std::function<void(const QString &)> log) { m_log = std::move(log); }

    bool isOpen() const { return m_socket->isOpen(); }
    // The socket error of a failed connect or a lost connection (a WSA code), 0 when none.
    int socketCode() const { return m_socketCode; }
    QString tlsFailure() const { return m_socket->tlsFailure(); }
    // The bound on silence: no byte for this long ends the conversation.
    platform::Timer &silenceTimer() { return m_silence; }
    const ResponseReader &reader() const { return m_reader; }
    qint64 bytesReceived() const { return m_bytesReceived; }

Q_SIGNALS:
    // The connection is closed (by either side); emitted once, outside the conversation's calls.
    void ended();

private:
    void onNotified(pop3::SockEvent event, int code);
    void receiveOnce();
    void flush();
    void lost();
    void reportEnd();
    void restartSilence();
    // The server's bytes since the last command, read as text as a whole: a receive may end
    // inside a character.
    void flushReceivedToLog();

    AccountSnapshot m_account;
    RowSink &m_rows;
    std::unique_ptr<pop3::PopSocket> m_socket;
    Conversation *m_conversation = nullptr;
    ResponseReader m_reader;
    QByteArray m_outbox;
    platform::Timer m_silence{kDefaultSilenceMs};
    int m_socketCode = 0;
    qint64 m_bytesReceived = 0;
    bool m_securing = false;
    bool m_silenceHeld = false;
    std::function<void(const QString &)> m_log;
    QByteArray m_receivedForLog;
    qint64 m_receivedNotLogged = 0;
    bool m_endReported = false;
};

} // namespace imap
