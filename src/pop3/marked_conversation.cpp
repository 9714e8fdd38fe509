// The common start of the retrieve and delete conversations, after the logon (PopLogin):
//   PASS +OK     -> CAPA
//   CAPA         -> UIDL when offered, else STAT
//   UIDL         -> each marked message found by its id (gone ones skipped) -> act()
//   STAT         -> mailbox as listed: LIST; changed: error end
//   LIST         -> each marked message checked against its size (changed ones skipped) -> act()

#include "pop3/marked_conversation.h"

#include "pop3/check_engine.h"
#include "pop3/mailbox_listing.h"
#include "pop3/stat_reply.h"

#include <QHash>

namespace pop3 {

void MarkedConversation::begin()
{
    m_targets.clear();
}

QVector<int> MarkedConversation::wantedRows() const
{
    QVector<int> rows;
    if (!e.mailTable.hasAccount(e.curAcct))
        return rows;
    const int listed = qMin(e.mailTable.check(e.curAcct).mailCount, e.mailTable.capacity());
    for (int m = 1; m <= listed; ++m)
        if (wanted(e.mailTable.entry(m, e.curAcct)))
            rows.append(m);
    return rows;
}

void MarkedConversation::reply(const SentCommand &sent, Reply &reply)
{
    switch (sent.cmd) {
    case Cmd::Retr:
    case Cmd::Dele:
    case Cmd::Quit:
        ownReply(sent, reply);
        return;
    default:
        break;
    }
    if (e.popState == PopState::QuitSent)
        return;
    if (!reply.ok && sent.cmd != Cmd::Capa && sent.cmd != Cmd::List) {
        errorEnd(statusText(reply).mid(4));
        return;
    }
    switch (sent.cmd) {
    case Cmd::Pass:
        e.popState = PopState::CapaSent;
        e.subSend(QStringLiteral("CAPA"), SentCommand{Cmd::Capa});
        return;
    case Cmd::Capa:
        e.capabilities = reply.ok ? parseCapa(reply.body()) : Capabilities();
        if (e.capabilities.uidl) {
            e.popState = PopState::UidlSent;
            e.subSend(QStringLiteral("UIDL"), SentCommand{Cmd::Uidl});
        } else {
            e.popState = PopState::StatSent;
            e.subSend(QStringLiteral("STAT"), SentCommand{Cmd::Stat});
        }
        return;
    case Cmd::Uidl: {
        const std::optional<QVector<QByteArray>> uids = parseUidl(reply.body());
        if (!uids) {
            errorEnd(statusText(reply).mid(4));
            return;
        }
        locateById(*uids);
        return;
    }
    case Cmd::Stat: {
        // Without ids, numbers name what the list shows only while the mailbox is unchanged.
        const std::optional<StatReply> stat = parseStat(statusText(reply));
        if (!stat) {
            errorEnd(statusText(reply));
            return;
        }
        if (!e.mailboxAsListed(*stat)) {
            errorEnd(changedText());
            return;
        }
        e.popState = PopState::ListSent;
        e.subSend(QStringLiteral("LIST"), SentCommand{Cmd::List});
        return;
    }
    case Cmd::List: {
        const std::optional<QVector<qint64>> sizes = reply.ok ? parseList(reply.body()) : std::nullopt;
        if (reply.ok && !sizes) {
            errorEnd(statusText(reply).mid(4));
            return;
        }
        locateByNumber(sizes.value_or(QVector<qint64>()));
        return;
    }
    default:
        return;
    }
}

void MarkedConversation::locateById(const QVector<QByteArray> &uids)
{
    // An id the server gives twice names no one message: such a message counts as gone.
    QHash<QByteArray, int> numbers;
    QHash<QByteArray, int> count;
    for (qsizetype i = 0; i < uids.size(); ++i) {
        numbers.insert(uids[i], int(i) + 1);
        ++count[uids[i]];
    }
    QVector<Target> targets;
    int gone = 0;
    for (const int row : wantedRows()) {
        const QByteArray &uid = e.mailTable.entry(row, e.curAcct).uid;
        if (uid.isEmpty() || count.value(uid) != 1) {
            ++gone;
            continue;
        }
        targets.append(Target{numbers.value(uid), row});
    }
    located(std::move(targets), gone);
}

void MarkedConversation::locateByNumber(const QVector<qint64> &sizes)
{
    QVector<Target> targets;
    int gone = 0;
    for (const int row : wantedRows()) {
        const qint64 octets = e.mailTable.entry(row, e.curAcct).octets;
        // Rows listed by id cannot be found by number: the server stopped offering ids.
        const bool listedById = !e.mailTable.entry(row, e.curAcct).uid.isEmpty();
        const bool sizeDiffers = !sizes.isEmpty() && octets >= 0 && (row > sizes.size() || sizes[row - 1] != octets);
        if (listedById || sizeDiffers) {
            ++gone;
            continue;
        }
        targets.append(Target{row, row});
    }
    located(std::move(targets), gone);
}

void MarkedConversation::located(QVector<Target> targets, int gone)
{
    e.goneCount += gone;
    m_targets = std::move(targets);
    act();
}

void MarkedConversation::errorEnd(const QString &text)
{
    if (e.errorEnd(text, driverTimer()))
        e.host.setCaption(QStringLiteral("ポムク LAN"));
}

void MarkedConversation::quit()
{
    e.popState = PopState::QuitSent;
    e.subSend(QStringLiteral("QUIT"), SentCommand{Cmd::Quit});
}

} // namespace pop3
