// The retrieve run: the click of RetrBt, the driver retrNext and the conversation:
//   the logon (PopLogin) up to PASS; at the greeting's +OK curMno = first wanted message
//   PassSent  +OK  -> STAT                StatSent
//   StatSent  +OK  -> mailbox as listed: RETR curMno (RetrSent); changed: error end
//   RetrSent  ...  -> collect; complete: subListSet2, then RETR next or QUIT
//   QuitSent  +OK  -> teardown; retrtimer moves on to the next account
//   any       -ERR -> error end

#include "pop3/retrieve_conversation.h"

#include "pop3/check_engine.h"
#include "pop3/header_extraction.h"
#include "pop3/stat_reply.h"

namespace pop3 {
namespace {

const QString kRetr = QStringLiteral("RETR");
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
            host.setCaption(savedCaption);
            host.setMailBoxEnabled(true);
            host.setBusyPointer(false);
            return;
        }
        ++curAcct;
        if (RetrieveConversation::nextWanted(*this, 0) == 0)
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

bool RetrieveConversation::wanted(const CheckEngine &engine, int mno)
{
    if (!engine.mailTable.contains(mno, engine.curAcct))
        return false;
    const MailEntry &entry = engine.mailTable.entry(mno, engine.curAcct);
    return entry.junkMark != 0 && entry.bodyText.isEmpty();
}

qint16 RetrieveConversation::nextWanted(const CheckEngine &engine, int after)
{
    for (int m = after + 1; m <= engine.mailTable.capacity(); ++m)
        if (wanted(engine, m))
            return static_cast<qint16>(m);
    return 0;
}

void RetrieveConversation::reply(const QString &c)
{
    const QString h = c.left(4).toUpper();
    if (h.contains(QLatin1String("+OK")) && e.pendingCmd != kRetr)
        positiveReply(c);
    else if (h.contains(QLatin1String("-ERR")))
        errorEnd(c.mid(4));
    else if (e.popState == PopState::RetrSent)
        collectRetr();
}

void RetrieveConversation::greeted()
{
    e.curMno = nextWanted(e, 0);
}

void RetrieveConversation::errorEnd(const QString &text)
{
    if (e.errorEnd(text, e.retrtimer))
        e.host.setCaption(QStringLiteral("ポムク LAN"));
}

void RetrieveConversation::positiveReply(const QString &c)
{
    e.socket().select(SockEvent::Read);
    e.sockTag = SockTag::SockSending;
    QString command;
    switch (e.popState) {
    case PopState::PassSent:
        command = QStringLiteral("STAT");
        e.popState = PopState::StatSent;
        break;
    case PopState::StatSent: {
        // Message numbers name what the list shows only while the mailbox is unchanged.
        const std::optional<StatReply> stat = parseStat(c);
        if (!stat) {
            errorEnd(c);
            return;
        }
        if (!e.mailboxAsListed(*stat)) {
            errorEnd(QStringLiteral("サーバのメールが変わっていたので取得を中止したぜ"));
            return;
        }
        if (e.curMno == 0) {
            command = QStringLiteral("QUIT");
            e.popState = PopState::QuitSent;
            break;
        }
        command = QStringLiteral("RETR ") + QString::number(e.curMno);
        e.clearRcvBuf();
        e.pendingCmd = kRetr;
        e.popState = PopState::RetrSent;
        break;
    }
    case PopState::QuitSent:
        e.teardown();
        return;
    default:
        command = QStringLiteral("NOOP");
        break;
    }
    e.subSend(command + kCrLf);
    e.sockTag = SockTag::SockReceiving;
}

void RetrieveConversation::collectRetr()
{
    if (!e.rcvBufComplete(false))
        return;
    subListSet2(e.mailTable, e.rcvBytes, e.curMno, e.curAcct);
    if (e.options.Option8value != 0)
        e.sockLog += responseLogText(e.rcvBytes) + kCrLf;
    e.pendingCmd.clear();
    const qint16 next = nextWanted(e, e.curMno);
    if (next != 0) {
        e.curMno = next;
        e.clearRcvBuf();
        e.pendingCmd = kRetr;
        e.popState = PopState::RetrSent;
        e.subSend(QStringLiteral("RETR ") + QString::number(next) + kCrLf);
    } else {
        e.popState = PopState::QuitSent;
        e.subSend(QStringLiteral("QUIT") + kCrLf);
    }
}

} // namespace pop3
