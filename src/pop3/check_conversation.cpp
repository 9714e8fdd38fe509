// The check conversation, reply by reply (each matched to the command it answers), after the
// logon (PopLogin) up to PASS:
//   PASS +OK     -> CAPA
//   CAPA         -> STAT (the server's capabilities noted; "-ERR": none)
//   STAT         -> empty or unchanged: QUIT; changed: UIDL when offered, else LIST
//   UIDL         -> rows of ids already listed are kept; TOP for the others
//   LIST         -> TOP for every message (sizes noted for retrieve and delete)
//   TOP          -> subListSet into the row; the next TOPs (a window of them when pipelining)
//                   or, after the last, QUIT
//   QUIT +OK     -> once the server has closed: the rows replace the account's in mailTable
//   any -ERR     -> error end; the account then lists nothing until a check completes

#include "pop3/check_conversation.h"

#include "platform/codepage.h"
#include "pop3/check_engine.h"
#include "pop3/header_extraction.h"
#include "pop3/mailbox_listing.h"
#include "pop3/stat_reply.h"

#include <QHash>

#include <limits>

namespace pop3 {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A refused PASS is a wrong password, unless the server says the mailbox is busy or it has
// trouble of its own (RFC 2449 and RFC 3206 response codes).
CheckFailure refusalKind(const SentCommand &sent, const Reply &reply)
{
    if (sent.cmd != Cmd::Pass)
        return CheckFailure::ServerRefused;
    const QByteArray status = reply.statusLine.toUpper();
    if (status.contains("[IN-USE]") || status.contains("[SYS/") || status.contains("[LOGIN-DELAY]"))
        return CheckFailure::ServerRefused;
    return CheckFailure::WrongPassword;
}

qint32 addCapped(qint32 total, qint32 count)
{
    const qint64 sum = qint64(total) + qint64(count);
    return static_cast<qint32>(qMin<qint64>(sum, std::numeric_limits<qint32>::max()));
}

} // namespace

QString statusText(const Reply &reply)
{
    return platform::fromAnsi(reply.statusLine);
}


void CheckConversation::begin()
{
    m_outcome = Outcome::Nothing;
    m_complete = false;
    m_byId = false;
    m_rows.clear();
    m_toFetch.clear();
    m_nextFetch = 0;
    m_topsAwaited = 0;
    m_keptLead = 0;
}

void CheckConversation::reply(const SentCommand &sent, Reply &reply)
{
    if (sent.cmd == Cmd::Quit) {
        quitReply(reply);
        return;
    }
    if (e.popState == PopState::QuitSent)
        return; // the answer to a command sent before the conversation turned to its end
    if (!reply.ok && sent.cmd != Cmd::Capa && sent.cmd != Cmd::List) {
        e.checkFailed(refusalKind(sent, reply), statusText(reply).mid(4));
        errorEnd(statusText(reply).mid(4));
        return;
    }
    switch (sent.cmd) {
    case Cmd::Pass:
        loggedIn();
        return;
    case Cmd::Capa:
        e.capabilities = reply.ok ? parseCapa(reply.body()) : Capabilities();
        e.popState = PopState::StatSent;
        e.subSend(QStringLiteral("STAT"), SentCommand{Cmd::Stat});
        return;
    case Cmd::Stat:
        statDecision(reply);
        return;
    case Cmd::Uidl: {
        const std::optional<QVector<QByteArray>> uids = parseUidl(reply.body());
        if (!uids || uids->size() != statCount) {
            e.checkFailed(CheckFailure::ServerRefused, statusText(reply).mid(4));
            errorEnd(statusText(reply).mid(4));
            return;
        }
        listById(*uids);
        return;
    }
    case Cmd::List: {
        const std::optional<QVector<qint64>> sizes = reply.ok ? parseList(reply.body()) : std::nullopt;
        if (reply.ok && (!sizes || sizes->size() != statCount)) {
            e.checkFailed(CheckFailure::ServerRefused, statusText(reply).mid(4));
            errorEnd(statusText(reply).mid(4));
            return;
        }
        listByNumber(sizes.value_or(QVector<qint64>()));
        return;
    }
    case Cmd::Top:
        topReply(sent, reply);
        return;
    default:
        return;
    }
}

void CheckConversation::loggedIn()
{
    // What the server offers decides how the mailbox is read.
    e.popState = PopState::CapaSent;
    e.subSend(QStringLiteral("CAPA"), SentCommand{Cmd::Capa});
}

void CheckConversation::errorEnd(const QString &text)
{
    e.errorEnd(text, e.logontimer);
}

void CheckConversation::abandoned()
{
    // Rows the check could not finish must not stand for the mailbox: a later deletion would
    // act on them.
    e.mailTable.dropRows(e.curAcct);
}

void CheckConversation::statDecision(const Reply &reply)
{
    const std::optional<StatReply> stat = parseStat(statusText(reply));
    if (!stat) {
        e.checkFailed(CheckFailure::ServerRefused, statusText(reply));
        errorEnd(statusText(reply));
        return;
    }
    statCount = stat->count;
    statSize = stat->size;
    if (!e.mailTable.hasAccount(e.curAcct)) {
        // The options editor re-created the table without this account meanwhile: nothing of
        // it is listed any more.
        m_outcome = Outcome::Nothing;
        quit();
        return;
    }
    const AccountCheckData &data = e.mailTable.check(e.curAcct);
    if (statCount == 0) {
        m_outcome = Outcome::Empty;
        quit();
    } else if (statCount == data.mailCount && statSize == data.mailSize) {
        m_outcome = Outcome::Unchanged; // the rows stay as the last check left them
        quit();
    } else {
        m_outcome = Outcome::Changed;
        topsSent = 0;
        if (e.capabilities.uidl) {
            e.popState = PopState::UidlSent;
            e.subSend(QStringLiteral("UIDL"), SentCommand{Cmd::Uidl});
        } else {
            e.popState = PopState::ListSent;
            e.subSend(QStringLiteral("LIST"), SentCommand{Cmd::List});
        }
    }
}

void CheckConversation::listById(const QVector<QByteArray> &uids)
{
    m_byId = true;
    QHash<QByteArray, int> listed;
    const AccountCheckData &data = e.mailTable.check(e.curAcct);
    for (int m = qMin(data.mailCount, e.mailTable.capacity()); m >= 1; --m) {
        const QByteArray &uid = e.mailTable.entry(m, e.curAcct).uid;
        if (!uid.isEmpty())
            listed.insert(uid, m);
    }
    m_rows = QVector<MailEntry>(uids.size());
    m_keptLead = -1;
    for (qsizetype i = 0; i < uids.size(); ++i) {
        const auto known = listed.constFind(uids[i]);
        if (known != listed.constEnd()) {
            m_rows[i] = e.mailTable.entry(*known, e.curAcct);
            m_rows[i].junkMark = 0;
        } else {
            m_rows[i].uid = uids[i];
            m_toFetch.append(int(i) + 1);
            if (m_keptLead < 0)
                m_keptLead = qint32(i);
        }
    }
    if (m_keptLead < 0)
        m_keptLead = qint32(uids.size());
    fetchMore();
}

void CheckConversation::listByNumber(const QVector<qint64> &sizes)
{
    m_byId = false;
    m_rows = QVector<MailEntry>(statCount);
    for (int n = 1; n <= statCount; ++n) {
        // Each row starts as what the list held at this number, so a retrieved body stays when
        // the same message is found there again.
        if (e.mailTable.contains(n, e.curAcct))
            m_rows[n - 1] = e.mailTable.entry(n, e.curAcct);
        m_rows[n - 1].uid.clear();
        m_rows[n - 1].octets = sizes.isEmpty() ? -1 : sizes[n - 1];
        m_toFetch.append(n);
    }
    fetchMore();
}

void CheckConversation::fetchMore()
{
    e.popState = PopState::TopSent;
    const int window = commandWindow(e.capabilities.pipelining);
    if (!timeToRefill(m_topsAwaited, window))
        return;
    while (m_topsAwaited < window && m_nextFetch < m_toFetch.size()) {
        const int n = m_toFetch[m_nextFetch++];
        e.queueCommand(QStringLiteral("TOP %1 5").arg(n), SentCommand{Cmd::Top, n});
        ++m_topsAwaited;
        ++topsSent;
    }
    if (m_topsAwaited > 0) {
        e.flushCommands();
        return;
    }
    m_complete = true;
    quit();
}

void CheckConversation::topReply(const SentCommand &sent, Reply &reply)
{
    --m_topsAwaited;
    if (e.options.Option8value != 0)
        e.sockLog += responseLogText(reply.text) + QStringLiteral(".\r\n") + kCrLf + kCrLf;
    if (sent.n >= 1 && sent.n <= m_rows.size())
        subListSet(m_rows[sent.n - 1], reply.text);
    fetchMore();
}

void CheckConversation::quit()
{
    if (m_outcome != Outcome::Changed)
        m_complete = true;
    e.popState = PopState::QuitSent;
    e.subSend(QStringLiteral("QUIT"), SentCommand{Cmd::Quit});
}

void CheckConversation::quitReply(const Reply &reply)
{
    if (reply.ok && m_complete) {
        e.awaitClose(); // commit() once the server has closed
        return;
    }
    e.mailTable.dropRows(e.curAcct);
    const QString text = reply.ok ? QString() : statusText(reply).mid(4);
    e.teardown();
    if (!reply.ok)
        e.checkFailed(CheckFailure::ServerRefused, text);
    if (!text.isEmpty())
        e.ShowErrMsg(text);
}

void CheckConversation::closedCleanly()
{
    commit();
    e.host.checkSucceeded(e.curAcct);
}

void CheckConversation::commit()
{
    const int a = e.curAcct;
    if (!e.mailTable.hasAccount(a))
        return;
    AccountCheckData &data = e.mailTable.check(a);
    switch (m_outcome) {
    case Outcome::Nothing:
        return;
    case Outcome::Empty:
        data.mailCount = 0; // the size stays, so the next non-empty STAT is always a change
        e.mailTable.setRows(a, {});
        return;
    case Outcome::Unchanged:
        e.newMailCount = addCapped(e.newMailCount, statCount);
        return;
    case Outcome::Changed:
        break;
    }
    if (!e.recheckAfterDelete)
        data.hasNewMail = true;
    e.newMailCount = addCapped(e.newMailCount, statCount);
    data.mailCount = statCount;
    data.mailSize = statSize;
    // New mail comes after the mail already listed: "N" for exactly the rows not kept.
    if (m_byId)
        data.seenCount = m_keptLead;
    e.mailTable.setRows(a, std::move(m_rows));
    m_rows.clear();
}

} // namespace pop3
