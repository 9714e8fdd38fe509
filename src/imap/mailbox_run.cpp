#include "imap/mailbox_run.h"

namespace imap {

MailboxRun::MailboxRun(const settings::Account &account, RowSink &rows, SessionTask task, SocketFactory sockets,
                       QObject *parent)
    : QObject(parent),
      m_link(AccountSnapshot::of(account), rows, sockets ? sockets() : std::unique_ptr<pop3::PopSocket>()),
      m_session(m_link, std::move(task))
{
    // The link says it has ended from the event loop, after the session's last step.
    connect(&m_link, &SocketLink::ended, this, [this] {
        if (m_done)
            return;
        m_done = true;
        Q_EMIT done();
    });
}

MailboxRun::~MailboxRun()
{
    m_link.detach();
}

void MailboxRun::start()
{
    m_link.open(m_session);
}

} // namespace imap
