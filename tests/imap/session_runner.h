#pragma once
// Runs one IMAP session over a real loopback connection until it has ended.

#include "imap/mailbox_run.h"
#include "pump.h"
#include "settings/account.h"

#include <memory>

namespace imaptest {

inline settings::Account imapAccount(quint16 port, const QString &user = QStringLiteral("alice"),
                                     const QString &password = QStringLiteral("secret"))
{
    settings::Account a;
    a.Aname = QStringLiteral("IMAP");
    a.Hname = QStringLiteral("127.0.0.1");
    a.Portno = qint16(port);
    a.Uname = user;
    a.Passw = password;
    a.Proto = settings::kProtoImap;
    return a;
}

struct SessionRun {
    imap::MailboxSession::State state = imap::MailboxSession::State::Opening;
    imap::Failure failure = imap::Failure::None;
    QString text; // what the user reads
    bool flaggedOnly = false;
    bool ended = false; // the run said once that it has ended
};

// silenceMs: the connection's bound on silence, when not the link's own; log: where the
// conversation log goes, when wanted.
inline SessionRun runSession(const settings::Account &account, imap::RowSink &rows, imap::SessionTask task,
                             int timeoutMs = 10000, int silenceMs = 0, QString *log = nullptr)
{
    imap::MailboxRun run(account, rows, std::move(task));
    if (silenceMs > 0)
        run.silenceTimer().setInterval(silenceMs);
    if (log)
        run.setLog([log](const QString &text) { *log += text; });
    int done = 0;
    QObject::connect(&run, &imap::MailboxRun::done, [&] { ++done; });
    run.start();
    testsupport::pumpUntil([&] { return done > 0; }, timeoutMs);
    testsupport::pumpFor(5); // a second "done" would come now
    return SessionRun{run.state(), run.failure(), run.failureText(), run.flaggedOnly(), done == 1};
}

inline imap::MailboxRows rowsFor(const settings::Account &account)
{
    const imap::AccountSnapshot s = imap::AccountSnapshot::of(account);
    return imap::MailboxRows(s.identity, s.folder);
}

} // namespace imaptest
