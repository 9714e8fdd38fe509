#pragma once
// An IMAP account's session in the checker's engine: the engine's check, retrieve or delete
// run of the account becomes one MailboxRun on the account's folder, its rows live in the
// engine's MailTable (table_rows.h), and its end reaches the engine as a POP3 session's does.
// A delete run with a journal is the alchemy (its messages go to \Junk), one without is the
// user's delete (to \Trash).

#include "imap/mailbox_run.h"
#include "imap/table_rows.h"
#include "pop3/account_run.h"

#include <memory>

namespace imap {

class EngineRun : public pop3::AccountRun {
public:
    // The silence bound of the connection: the engine's time-up ("Timeupval") ends a silent
    // run first; this only ends one the time-up was told to wait for forever.
    static constexpr int kSilenceBackstopMs = 30 * 60 * 1000;

    EngineRun(pop3::SockMode mode, pop3::SessionPort &port, MailboxRun::SocketFactory sockets = {});
    ~EngineRun() override;

    void start() override;
    bool running() const override { return m_running; }
    void cutShort() override;
    qint64 bytesReceived() const override { return m_run ? m_run->bytesReceived() : 0; }
    bool waitingForSecret() const override { return m_run && m_run->waitingForSecret(); }

    // The factory the engine takes (setAccountRunFactory): IMAP accounts only.
    static pop3::AccountRunFactory factory(MailboxRun::SocketFactory sockets = {});

private:
    SessionTask task() const;
    void ended();
    void report(pop3::SessionOutcome outcome);

    pop3::SockMode m_mode;
    pop3::SessionPort &m_port;
    TableRows m_rows;
    MailboxRun::SocketFactory m_sockets;
    std::unique_ptr<MailboxRun> m_run;
    int m_wanted = 0; // marked rows of a retrieve or removal
    bool m_running = false;
};

} // namespace imap
