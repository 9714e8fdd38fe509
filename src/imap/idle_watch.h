#pragma once
// Keeps one IMAP account's push connection alive: connects, idles, renews the IDLE before the
// server's 29 minutes, and after a lost connection connects again with a growing pause (2 s
// doubling to 5 minutes; a connection that reached IDLE starts the pauses over). A server
// without IDLE is reported once and left alone: the account's check timer serves it. Offline,
// nothing is tried; back online and after a resume the connection is made anew at once.

#include "imap/idle_session.h"
#include "imap/mailbox_rows.h"
#include "imap/socket_link.h"
#include "platform/timer.h"
#include "settings/account.h"

#include <QObject>

#include <functional>
#include <memory>

namespace imap {

class IdleWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int kRenewMs = 28 * 60 * 1000;
    static constexpr int kFirstPauseMs = 2000;
    static constexpr int kLongestPauseMs = 5 * 60 * 1000;
    // How long the server may take to answer the renewal's DONE before the connection counts as dead.
    static constexpr int kRenewReplyMs = 60 * 1000;

    enum class State { Stopped, Connecting, Idling, Pausing, Unavailable, Offline };
    using SocketFactory = std::function<std::unique_ptr<pop3::PopSocket>()>;

    IdleWatch(const settings::Account &account, RowSink &rows, SocketFactory sockets = {}, QObject *parent = nullptr);
    ~IdleWatch() override;

    void start();
    void stop();
    // The network went away or came back.
    void setOnline(bool online);
    // After a resume: whatever the old connection's state, a new one.
    void reopen();

    State state() const { return m_state; }
    int nextPauseMs() const { return m_pauseMs; }
    Failure lastFailure() const { return m_lastFailure; }
    int connectionsMade() const { return m_connections; }
    platform::Timer &renewTimer() { return m_renew; }
    platform::Timer &pauseTimer() { return m_pause; }
    // The open connection's bound on silence; null while there is none.
    platform::Timer *silenceTimer() { return m_link ? &m_link->silenceTimer() : nullptr; }

Q_SIGNALS:
    // New or removed mail in the folder: check the account now.
    void checkNow();
    // The server does not offer IDLE: the account is checked by the timer only.
    void unavailable();
    void stateChanged(imap::IdleWatch::State state);

private:
    void connectNow();
    void dropConnection();
    void onSessionFinished();
    void setState(State state);

    settings::Account m_account;
    RowSink &m_rows;
    SocketFactory m_sockets;
    std::unique_ptr<SocketLink> m_link;
    std::unique_ptr<IdleSession> m_session;
    platform::Timer m_renew{kRenewMs};
    platform::Timer m_pause{kFirstPauseMs};
    State m_state = State::Stopped;
    Failure m_lastFailure = Failure::None;
    int m_pauseMs = kFirstPauseMs;
    int m_connections = 0;
    bool m_online = true;
    bool m_checkQueued = false; // a flood of EXISTS lines asks for one check
};

} // namespace imap
