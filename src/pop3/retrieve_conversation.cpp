// The retrieve run: the click of RetrBt, the driver retrNext and the conversation after the
// marked messages are located (marked_conversation.cpp):
//   RETR      -> the response kept; the next RETRs or, after the last, QUIT
//   QUIT +OK  -> once the server has closed: subListSet2 of each response into its row;
//                teardown; retrtimer moves on to the next account
//   any -ERR  -> error end

#include "pop3/retrieve_conversation.h"

#include "pop3/check_engine.h"
#include "pop3/header_extraction.h"

namespace pop3 {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

void CheckEngine::startRetrieve()
{
    host.setBusyPointer(true);
    savedCaption = host.caption();
    Timer1.start();
    subDisConn();
    stopDrivers();
    curAcct = 0;
    goneCount = 0;
    sockLog.clear();
    retrNext();
}

void CheckEngine::retrNext()
{
    for (;;) {
        timeuptimer.stop();
        if (curAcct >= accountCount()) {
            closeConnection();
            host.ClearMarks();
            host.setCaption(savedCaption + goneNote());
            host.setMailBoxEnabled(true);
            host.setBusyPointer(false);
            return;
        }
        ++curAcct;
        if (m_retrieve.wantedRows().isEmpty())
            continue; // the account's Check flag is not consulted
        host.setCaption(QStringLiteral("ポムク LAN -メール取得中:") + accountName(curAcct) + QLatin1Char('-'));
        host.setRetrBtEnabled(false);
        host.setDelBtEnabled(false);
        host.setMailBoxEnabled(false);
        timeupCount = 1;
        timeuptimer.start();
        account = settings::loadadata(curAcct);
        logon(static_cast<qint16>(SockMode::Retrieve));
        return;
    }
}

void RetrieveConversation::begin()
{
    MarkedConversation::begin();
    m_next = 0;
    m_replied = 0;
    m_bodies.clear();
}

void RetrieveConversation::closedCleanly()
{
    for (auto &[row, response] : m_bodies) {
        if (!e.mailTable.contains(row, e.curAcct))
            continue;
        // Unlogged, the response is given up while its body is made: a large one is never
        // held twice, as bytes and as text.
        const bool logged = e.options.Option8value != 0;
        subListSet2(e.mailTable.entry(row, e.curAcct), response,
                    logged ? KeepResponse::Shortened : KeepResponse::Nothing);
        if (logged)
            e.sockLog += responseLogText(response) + kCrLf; // the shortened response
        response = QByteArray();
    }
    m_bodies.clear();
}

bool RetrieveConversation::wanted(const MailEntry &entry) const
{
    return entry.junkMark != 0 && entry.bodyText.isEmpty();
}

QString RetrieveConversation::changedText() const
{
    return QStringLiteral("サーバのメールが変わっていたので取得を中止したぜ");
}

platform::Timer &RetrieveConversation::driverTimer()
{
    return e.retrtimer;
}

void RetrieveConversation::act()
{
    fetchMore();
}

void RetrieveConversation::fetchMore()
{
    e.popState = PopState::RetrSent;
    const qsizetype window = commandWindow(e.capabilities.pipelining);
    if (!timeToRefill(m_next - m_replied, int(window)))
        return;
    while (m_next - m_replied < window && m_next < m_targets.size()) {
        const Target &t = m_targets[m_next++];
        e.queueCommand(QStringLiteral("RETR %1").arg(t.n), SentCommand{Cmd::Retr, t.n});
    }
    if (m_next > m_replied)
        e.flushCommands();
    else
        quit();
}

void RetrieveConversation::ownReply(const SentCommand &sent, Reply &reply)
{
    if (sent.cmd == Cmd::Quit) {
        // The bodies are stored once the server has closed with nothing more said.
        if (reply.ok)
            e.awaitClose();
        else
            e.teardown();
        return;
    }
    if (e.popState == PopState::QuitSent)
        return;
    if (!reply.ok) {
        errorEnd(statusText(reply).mid(4));
        return;
    }
    const Target t = m_targets[m_replied++];
    // The body ends with the message, not with the terminating line.
    m_bodies.append({t.row, std::move(reply.text)});
    fetchMore();
}

} // namespace pop3
