/*
 * Keeps one account's IDLE connection alive. connectNow builds a fresh SocketLink and IdleSession,
 * wires their handlers and opens the link. The session's end is handled on a later event-loop
 * turn: NoIdle gives up, and any other end waits m_pauseMs and reconnects, doubling the pause each
 * time. The renew timer ends and restarts the IDLE, and the pause timer fires reconnects.
 * dropConnection unwires and disposes of the pair, so later callbacks from an old connection reach
 * nothing.
 */
#include "imap/idle_watch.h"

#include <QMetaObject>

namespace imap {

IdleWatch::IdleWatch(const settings::Account &account, RowSink &rows, SocketFactory sockets, QObject *parent)
    : QObject(parent), m_account(account), m_rows(rows), m_sockets(std::move(sockets))
{
    m_renew.onTick([this] {
        // The timer may tick after the connection was dropped, and then there is nothing to renew.
        if (!m_session || !m_link)
            return;
        m_session->renew();
        // A connection that died quietly shows itself here: no answer to DONE in time.
        m_link->silenceTimer().setInterval(kRenewReplyMs);
        m_link->silenceTimer().start();
    });
    m_pause.onTick([this] {
        // The pause acts once per lost connection. Connecting only while still Pausing means a
        // stop or a move offline in the meantime does not reconnect.
        m_pause.stop();
        if (m_state == State::Pausing)
            connectNow();
    });
}

IdleWatch::~IdleWatch()
{
    dropConnection();
}

void IdleWatch::start()
{
    if (m_state != State::Stopped && m_state != State::Unavailable)
        return;
    m_pauseMs = kFirstPauseMs;
    if (!m_online)
        return setState(State::Offline);
    connectNow();
}

void IdleWatch::stop()
{
    m_pause.stop();
    m_renew.stop();
    dropConnection();
    setState(State::Stopped);
}

void IdleWatch::setOnline(bool online)
{
    if (online == m_online)
        return;
    m_online = online;
    if (m_state == State::Stopped || m_state == State::Unavailable)
        return;
    if (!online) {
        m_pause.stop();
        m_renew.stop();
        dropConnection();
        return setState(State::Offline);
    }
    m_pauseMs = kFirstPauseMs;
    connectNow();
}

void IdleWatch::reopen()
{
    if (m_state == State::Stopped || m_state == State::Unavailable || m_state == State::Offline)
        return;
    m_pause.stop();
    m_renew.stop();
    dropConnection();
    m_pauseMs = kFirstPauseMs;
    connectNow();
}

void IdleWatch::connectNow()
{
    dropConnection();
    setState(State::Connecting);
    ++m_connections;
    m_link = std::make_unique<SocketLink>(AccountSnapshot::of(m_account), m_rows,
                                          m_sockets ? m_sockets() : std::unique_ptr<pop3::PopSocket>());
    // An idle connection is silent for long: the renewal, not a silence bound, keeps it honest.
    m_link->silenceTimer().setInterval(kRenewMs + 60 * 1000);
    m_session = std::make_unique<IdleSession>(*m_link);
    m_session->onChange([this] {
        if (m_checkQueued)
            return;
        m_checkQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            m_checkQueued = false;
            Q_EMIT checkNow();
        }, Qt::QueuedConnection);
    });
    m_session->onIdling([this] {
        // Reaching IDLE resets the backoff and restores the long silence bound that a renewal had
        // shortened to kRenewReplyMs.
        m_link->silenceTimer().setInterval(kRenewMs + 60 * 1000);
        m_pauseMs = kFirstPauseMs;
        m_renew.start();
        setState(State::Idling);
    });
    m_session->onFinished([this] {
        // Not from inside the session's own call: it is still on the stack.
        QMetaObject::invokeMethod(this, [this] { onSessionFinished(); }, Qt::QueuedConnection);
    });
    m_link->open(*m_session);
}

void IdleWatch::onSessionFinished()
{
    if (!m_session || !m_session->finished())
        return;
    m_renew.stop();
    m_lastFailure = m_session->failure();
    dropConnection();
    if (m_lastFailure == Failure::NoIdle) {
        setState(State::Unavailable);
        Q_EMIT unavailable();
        return;
    }
    // A loss while stopped or offline was expected, so no reconnect is scheduled.
    if (m_state == State::Stopped || m_state == State::Offline)
        return;
    setState(State::Pausing);
    m_pause.setInterval(m_pauseMs);
    m_pause.start();
    // The pause doubles up to the cap: 2, 4, 8, 16, 32, 64, 128, 256 seconds, then 300 seconds
    // from then on.
    m_pauseMs = qMin(m_pauseMs * 2, kLongestPauseMs);
}

void IdleWatch::dropConnection()
{
    if (m_session) {
        // The handlers are cleared first, so the session being destroyed below cannot call back
        // into this watcher.
        m_session->onFinished({});
        m_session->onChange({});
        m_session->onIdling({});
    }
    if (m_link) {
        m_link->detach();
        m_link->close();
        // The link may still have a queued end signal: it goes with the link, later.
        m_link.release()->deleteLater();
    }
    m_session.reset();
}

void IdleWatch::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

} // namespace imap
