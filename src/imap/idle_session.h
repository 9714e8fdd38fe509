#pragma once
// The push connection of one IMAP account (RFC 2177): opens the folder read-only and idles
// on it. New or removed mail (EXISTS, EXPUNGE, VANISHED) or a folder made anew (another
// UIDVALIDITY than the rows') asks for a check of the account. renew() ends the IDLE and
// starts it again, as servers drop an IDLE after 30 minutes.
//
//   Opening -> Selecting -> Entering -> Idling -> Leaving -> Entering ...
//   any -> Abandoned (NoIdle when the server does not offer IDLE)

#include "imap/failure.h"
#include "imap/opening.h"
#include "imap/session_port.h"

#include <functional>
#include <optional>

namespace imap {

class IdleSession : public Conversation {
public:
    enum class State { Opening, Selecting, Entering, Idling, Leaving, Abandoned };

    explicit IdleSession(SessionPort &port) : m_port(port), m_opening(port, m_tags)
    {
        m_opening.onChanged([this] { afterOpening(); });
    }

    void start() override;
    void received(const Response &response) override;
    void secured(bool ok) override;
    void closed() override;
    void timedOut() override;
    void connectFailed() override;
    void protocolFault() override;
    bool finished() const override { return m_state == State::Abandoned; }

    // Ends the IDLE and idles again (before the server's 30 minutes run out).
    void renew();

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }

    void onChange(std::function<void()> handler) { m_change = std::move(handler); }
    void onIdling(std::function<void()> handler) { m_idling = std::move(handler); }
    void onFinished(std::function<void()> handler) { m_finished = std::move(handler); }

private:
    struct Event {
        enum class Kind { Start, Response, Secured, Closed, TimeUp, NoConnection, Fault, Renew };
        Kind kind;
        const Response *response = nullptr;
        bool ok = false;
    };
    void step(const Event &e);
    void afterOpening();
    void untagged(const Response &r);
    void completed(const Response &r);
    void send(const QByteArray &command);
    void enterIdle();
    void abandon(Failure failure);
    void finish(State end);

    SessionPort &m_port;
    CommandTags m_tags;
    Opening m_opening;
    State m_state = State::Opening;
    Failure m_failure = Failure::None;
    QByteArray m_tag;
    std::optional<quint32> m_uidValidity;
    bool m_renewWanted = false;
    std::function<void()> m_change;
    std::function<void()> m_idling;
    std::function<void()> m_finished;
};

} // namespace imap
