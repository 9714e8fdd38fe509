// The delete run: the driver deleNext and the conversation after the marked messages are
// located (marked_conversation.cpp):
//   located   -> their log entries written and made durable (else: nothing deleted, QUIT)
//   DELE      -> the next DELEs; after a refusal none; when all are answered, QUIT
//   QUIT +OK  -> the log keeps what the server deleted, the counter grows by it; teardown
//   cut short -> without QUIT (so the server deletes nothing) and the entries withdrawn

#include "pop3/delete_conversation.h"

#include "pop3/check_engine.h"

namespace pop3 {
namespace {

constexpr qint32 kJunkCounterMax = 99999;

} // namespace

void CheckEngine::deleNext()
{
    for (;;) {
        timeuptimer.stop();
        if (curAcct >= accountCount()) {
            closeConnection();
            recheckAfterDelete = true;
            clearNewFlags();
            checkmail(0);
            return;
        }
        ++curAcct;
        if (m_delete.wantedRows().isEmpty())
            continue;
        host.setCaption(QStringLiteral("ポムク LAN -メール削除中:") + accountName(curAcct) + QLatin1Char('-'));
        host.setDelBtEnabled(false);
        host.setRetrBtEnabled(false);
        host.setMailBoxEnabled(false);
        timeupCount = 1;
        timeuptimer.start();
        account = settings::loadadata(curAcct);
        logon(static_cast<qint16>(SockMode::Delete));
        return;
    }
}

void DeleteConversation::begin()
{
    MarkedConversation::begin();
    m_deleted.clear();
    m_next = 0;
    m_replied = 0;
    m_stopped = false;
    m_deleting = false;
    m_recorded = false;
    m_error.clear();
}

bool DeleteConversation::wanted(const MailEntry &entry) const
{
    return entry.junkMark != 0;
}

QString DeleteConversation::changedText() const
{
    return QStringLiteral("サーバのメールが変わっていたので削除を中止したぜ");
}

platform::Timer &DeleteConversation::driverTimer()
{
    return e.deltimer;
}

void DeleteConversation::act()
{
    if (m_targets.isEmpty()) {
        quit();
        return;
    }
    if (DeletionLog *log = e.deletionLog()) {
        QList<DeletedMessage> messages;
        for (const Target &t : m_targets) {
            const MailEntry &entry = e.mailTable.entry(t.row, e.curAcct);
            messages.append(DeletedMessage{entry.fromText, entry.subjectText, entry.uid});
        }
        // No message leaves the server unless its entry is safely in the log first.
        if (!log->record(settings::AccountIdentity::of(e.account), e.account.Aname, messages)) {
            m_targets.clear();
            quit();
            e.tellUser(QStringLiteral("ゴミメールの記録が書けなかったので削除をやめたぜ"));
            return;
        }
        m_recorded = true;
    }
    m_deleted = QList<bool>(m_targets.size(), false);
    m_deleting = true;
    sendMore();
}

void DeleteConversation::sendMore()
{
    e.popState = PopState::DeleSent;
    const qsizetype window = commandWindow(e.capabilities.pipelining);
    if (!timeToRefill(m_next - m_replied, int(window)))
        return;
    while (!m_stopped && m_next - m_replied < window && m_next < m_targets.size()) {
        const Target &t = m_targets[m_next++];
        e.queueCommand(QStringLiteral("DELE %1").arg(t.n), SentCommand{Cmd::Dele, t.n});
    }
    if (m_next > m_replied) {
        e.flushCommands();
        return;
    }
    // Still deleting while QUIT is handed over: should the line go down right then, the
    // server deletes nothing and the entries are withdrawn.
    quit();
    m_deleting = false;
}

void DeleteConversation::ownReply(const SentCommand &sent, Reply &reply)
{
    if (sent.cmd == Cmd::Quit) {
        quitReply(reply);
        return;
    }
    if (sent.cmd != Cmd::Dele || m_replied >= m_deleted.size())
        return;
    if (reply.ok) {
        m_deleted[m_replied] = true;
    } else if (!m_stopped) {
        m_stopped = true;
        m_error = statusText(reply).mid(4);
    }
    ++m_replied;
    sendMore();
}

void DeleteConversation::quitReply(const Reply &reply)
{
    const qsizetype deleted = reply.ok ? m_deleted.count(true) : 0;
    if (reply.ok) {
        if (m_recorded && !e.deletionLog()->confirm(settings::AccountIdentity::of(e.account), m_deleted))
            e.tellUser(QStringLiteral("ゴミメールの記録を直せなかったぜ。消えていないメールも書いてあるかもしれないぜ"));
    } else {
        // "-ERR" to QUIT: some deletions may have been made, which ones is not said. The
        // entries stay (a deleted message must never go unlogged); nothing is counted.
        if (m_error.isEmpty())
            m_error = statusText(reply).mid(4);
    }
    m_recorded = false;
    e.junkCounter = static_cast<qint32>(qMin<qint64>(qint64(e.junkCounter) + deleted, kJunkCounterMax));
    const QString error = m_error;
    e.teardown();
    if (!error.isEmpty()) {
        e.host.setCaption(QStringLiteral("ポムク LAN"));
        e.ShowErrMsg(error);
    }
}

void DeleteConversation::abandoned()
{
    // Cut short before QUIT was sent: the server deletes nothing, so nothing stays logged.
    // After QUIT without its answer the outcome is unknown: the entries stay, as a deleted
    // message must never go unlogged; nothing is counted.
    if (m_recorded && m_deleting)
        e.deletionLog()->withdraw(settings::AccountIdentity::of(e.account));
    m_recorded = false;
    m_deleting = false;
}

} // namespace pop3
