#pragma once
// Runs one IMAP session over a real loopback connection until it has ended.

#include "imap/mailbox_session.h"
#include "imap/socket_link.h"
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
    QString serverText;
    bool flaggedOnly = false;
    bool ended = false; // the connection was closed and the link said so
};

inline SessionRun runSession(const settings::Account &account, imap::RowSink &rows, imap::SessionTask task,
                             int timeoutMs = 10000)
{
    imap::SocketLink link(imap::AccountSnapshot::of(account), rows);
    imap::MailboxSession session(link, std::move(task));
    bool ended = false;
    QObject::connect(&link, &imap::SocketLink::ended, [&] { ended = true; });
    link.open(session);
    testsupport::pumpUntil([&] { return session.finished() && ended; }, timeoutMs);
    return SessionRun{session.state(), session.failure(), session.serverText(), session.flaggedOnly(), ended};
}

inline imap::MailboxRows rowsFor(const settings::Account &account)
{
    const imap::AccountSnapshot s = imap::AccountSnapshot::of(account);
    return imap::MailboxRows(s.identity, s.folder);
}

} // namespace imaptest
