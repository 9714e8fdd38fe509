// The delete run: the driver deleNext and the conversation:
//   the logon (PopLogin) up to PASS; at the +OK to USER curMno = first marked message
//   PassSent      +OK  -> STAT               StatSent
//   StatSent      +OK  -> mailbox as listed: DELE curMno; changed: error end
//   DeleSent      +OK  -> DELE curMno        DeleSent, or LastDeleSent for the last one
//   LastDeleSent  +OK  -> QUIT               QuitSent   (the server deletes on QUIT)
//   QuitSent      +OK  -> teardown; deltimer moves on to the next account
//   any           -ERR -> error end

#include "pop3/delete_conversation.h"

#include "pop3/check_engine.h"
#include "pop3/stat_reply.h"

namespace pop3 {
namespace {

constexpr qint32 kJunkCounterMax = 99999;
const QString kCrLf = QStringLiteral("\r\n");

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
        int count = 0;
        for (int m = 1; m <= mailTable.capacity(); ++m)
            count += DeleteConversation::wanted(*this, m) ? 1 : 0;
        junkCounter = static_cast<qint32>(qMin<qint64>(qint64(junkCounter) + count, kJunkCounterMax));
        if (count == 0)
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

bool DeleteConversation::wanted(const CheckEngine &engine, int mno)
{
    return engine.mailTable.contains(mno, engine.curAcct) && engine.mailTable.entry(mno, engine.curAcct).junkMark != 0;
}

qint16 DeleteConversation::nextWanted(const CheckEngine &engine, int after)
{
    for (int m = after + 1; m <= engine.mailTable.capacity(); ++m)
        if (wanted(engine, m))
            return static_cast<qint16>(m);
    return 0;
}

void DeleteConversation::reply(const QString &c)
{
    const QString h = c.left(4).toUpper();
    if (h.contains(QLatin1String("+OK")))
        positiveReply(c);
    else if (h.contains(QLatin1String("-ERR")))
        errorEnd(c.mid(4));
}

void DeleteConversation::userAccepted()
{
    e.curMno = nextWanted(e, 0);
}

void DeleteConversation::errorEnd(const QString &text)
{
    if (e.errorEnd(text, e.deltimer))
        e.host.setCaption(QStringLiteral("ポムク LAN"));
}

void DeleteConversation::positiveReply(const QString &c)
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
        // Deleting by number is only safe while the numbers name what the user marked.
        const std::optional<StatReply> stat = parseStat(c);
        if (!stat) {
            errorEnd(c);
            return;
        }
        if (!e.mailboxAsListed(*stat)) {
            errorEnd(QStringLiteral("サーバのメールが変わっていたので削除を中止したぜ"));
            return;
        }
        if (e.curMno == 0) {
            command = QStringLiteral("QUIT");
            e.popState = PopState::QuitSent;
            break;
        }
        command = deleCommand();
        break;
    }
    case PopState::DeleSent:
        command = deleCommand();
        break;
    case PopState::LastDeleSent:
        command = QStringLiteral("QUIT");
        e.popState = PopState::QuitSent;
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

QString DeleteConversation::deleCommand()
{
    const QString command = QStringLiteral("DELE ") + QString::number(e.curMno);
    const qint16 next = nextWanted(e, e.curMno);
    if (next != 0) {
        e.curMno = next;
        e.popState = PopState::DeleSent;
    } else {
        e.popState = PopState::LastDeleSent;
    }
    return command;
}

} // namespace pop3
