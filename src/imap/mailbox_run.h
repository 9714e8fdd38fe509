#pragma once
// One mailbox session over its own connection, for the check cycle: started, it runs on the
// event loop and says once when it has ended (committed or abandoned) and the connection is
// closed. The account is taken as it is at construction.

#include "imap/mailbox_session.h"
#include "imap/socket_link.h"
#include "settings/account.h"

#include <QObject>

#include <functional>
#include <memory>

namespace imap {

class MailboxRun : public QObject {
    Q_OBJECT
public:
    using SocketFactory = std::function<std::unique_ptr<pop3::PopSocket>()>;

    MailboxRun(const settings::Account &account, RowSink &rows, SessionTask task, SocketFactory sockets = {},
               QObject *parent = nullptr);
    ~MailboxRun() override;

    void start();
    bool isDone() const { return m_done; }
    MailboxSession::State state() const { return m_session.state(); }
    Failure failure() const { return m_session.failure(); }
    // What the user reads when the run failed ("" when it did not).
    QString failureText() const { return imap::failureText(m_session.failure(), m_session.serverText()); }
    bool flaggedOnly() const { return m_session.flaggedOnly(); }
    bool notRecorded() const { return m_session.notRecorded(); }
    qint64 bytesReceived() const { return m_link.bytesReceived(); }
    bool waitingForSecret() const { return m_link.silenceHeld(); }
    // The conversation log (see SocketLink::setLog); before start().
    void setLog(std::function<void(const QString &)> log) { m_link.setLog(std::move(log)); }
    // The silence bound ("Timeupval" minutes in the program).
    platform::Timer &silenceTimer() { return m_link.silenceTimer(); }

Q_SIGNALS:
    void done();

private:
    SocketLink m_link;
    MailboxSession m_session;
    bool m_done = false;
};

} // namespace imap
