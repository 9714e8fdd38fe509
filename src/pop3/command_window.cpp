#include "pop3/command_window.h"

#include "pop3/session_port.h"

namespace pop3 {
namespace {

// Commands handed to the socket in one go; the socket's own buffer decides how many go.
constexpr qsizetype kBatchBytes = 16 * 1024;

} // namespace

void CommandWindow::pump(SessionPort &port, const Source &next)
{
    if (!m_pipelining) {
        if (m_awaited > 0)
            return;
        if (std::optional<OutgoingCommand> c = next()) {
            port.send(c->line, c->sent);
            ++m_awaited;
            port.flush();
        }
        return;
    }
    for (;;) {
        qsizetype batch = 0;
        while (batch < kBatchBytes) {
            std::optional<OutgoingCommand> c = next();
            if (!c)
                break;
            batch += c->line.size() + 2;
            port.send(c->line, c->sent);
            ++m_awaited;
        }
        // A socket that did not take the whole batch is full: the rest waits for replies.
        if (batch == 0 || !port.flush())
            return;
    }
}

} // namespace pop3
