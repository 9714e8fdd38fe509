// The check conversation, one reply at a time, after the logon (PopLogin) up to PASS:
//   PassSent  +OK  -> STAT             StatSent
//   StatSent  +OK  -> the STAT decision: QUIT, or TOP 1 5 (TopSent)
//   TopSent   ...  -> collect; complete: subListSet, then TOP n+1 5 or QUIT
//   QuitSent  +OK  -> teardown; logontimer moves on to the next account
//   any       -ERR -> error end

#include "pop3/check_conversation.h"

#include "pop3/check_engine.h"
#include "pop3/header_extraction.h"
#include "pop3/stat_reply.h"

#include <limits>

namespace pop3 {
namespace {

const QString kTop = QStringLiteral("TOP");
const QString kCrLf = QStringLiteral("\r\n");

qint16 addCapped(qint16 total, qint16 count)
{
    const int sum = int(total) + int(count);
    return static_cast<qint16>(qMin(sum, int(std::numeric_limits<qint16>::max())));
}

} // namespace

void CheckConversation::reply(const QString &c)
{
    const QString h = c.left(4).toUpper();
    if (h.contains(QLatin1String("+OK")) && e.pendingCmd != kTop)
        positiveReply(c);
    else if (h.contains(QLatin1String("-ERR")))
        errorEnd(c.mid(4));
    else if (e.popState == PopState::TopSent)
        collectTop();
}

void CheckConversation::errorEnd(const QString &text)
{
    e.errorEnd(text, e.logontimer);
}

void CheckConversation::positiveReply(const QString &c)
{
    e.socket().select(SockEvent::Read);
    e.sockTag = SockTag::SockSending;
    QString command;
    switch (e.popState) {
    case PopState::PassSent:
        command = QStringLiteral("STAT");
        e.popState = PopState::StatSent;
        break;
    case PopState::StatSent:
        if (!statDecision(c, command))
            return;
        break;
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

bool CheckConversation::statDecision(const QString &c, QString &command)
{
    const std::optional<StatReply> stat = parseStat(c);
    if (!stat) {
        errorEnd(c);
        return false;
    }
    statCount = stat->count;
    statSize = stat->size;
    if (!e.mailTable.hasAccount(e.curAcct)) {
        // The options editor re-created the table without this account meanwhile: nothing of
        // it is listed any more.
        e.pendingCmd.clear();
        e.popState = PopState::QuitSent;
        command = QStringLiteral("QUIT");
        return true;
    }
    AccountCheckData &data = e.mailTable.check(e.curAcct);
    if (statCount == 0) {
        data.mailCount = 0;
        e.pendingCmd.clear();
        e.popState = PopState::QuitSent;
        command = QStringLiteral("QUIT");
    } else if (statCount == data.mailCount && statSize == data.mailSize) {
        // Unchanged: the entries stay as the last check left them.
        e.newMailCount = addCapped(e.newMailCount, statCount);
        e.pendingCmd.clear();
        e.popState = PopState::QuitSent;
        command = QStringLiteral("QUIT");
    } else {
        if (!e.recheckAfterDelete)
            data.hasNewMail = true;
        e.newMailCount = addCapped(e.newMailCount, statCount);
        data.mailCount = statCount;
        data.mailSize = statSize;
        e.mailTable.growTo(statCount);
        topNo = 1;
        e.popState = PopState::TopSent;
        e.clearRcvBuf();
        e.pendingCmd = kTop;
        command = QStringLiteral("TOP 1 5");
    }
    return true;
}

void CheckConversation::collectTop()
{
    if (!e.rcvBufComplete(true))
        return;
    if (e.options.Option8value != 0)
        e.sockLog += responseLogText(e.rcvBytes) + kCrLf + kCrLf;
    subListSet(e.mailTable, e.rcvBytes, topNo, e.curAcct);
    if (topNo < statCount) {
        ++topNo;
        e.clearRcvBuf();
        e.pendingCmd = kTop;
        e.popState = PopState::TopSent;
        e.subSend(QStringLiteral("TOP ") + QString::number(topNo) + QStringLiteral(" 5") + kCrLf);
    } else {
        e.pendingCmd.clear();
        e.popState = PopState::QuitSent;
        e.subSend(QStringLiteral("QUIT") + kCrLf);
    }
}

} // namespace pop3
