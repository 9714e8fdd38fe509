#pragma once
// The one windowed sender of every session: TOPs of a check, proofs, RETRs and DELEs. Without
// PIPELINING one command waits for its reply before the next goes; with it, commands go as
// long as the socket takes them at once, so the window is whatever the connection can hold
// in flight, and the rest follows as replies come back.

#include "pop3/conversation.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace pop3 {

class SessionPort;

struct OutgoingCommand {
    QByteArray line;
    SentCommand sent;
};

class CommandWindow {
public:
    // Gives the next command to send, or nullopt while there is none (for now).
    using Source = std::function<std::optional<OutgoingCommand>()>;

    void begin(bool pipelining)
    {
        m_pipelining = pipelining;
        m_awaited = 0;
    }
    // Sends what the window allows.
    void pump(SessionPort &port, const Source &next);
    // A reply to one of the window's commands came.
    void replied()
    {
        if (m_awaited > 0)
            --m_awaited;
    }
    qsizetype awaited() const { return m_awaited; }

private:
    bool m_pipelining = false;
    qsizetype m_awaited = 0;
};

} // namespace pop3
