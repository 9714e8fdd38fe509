#pragma once
// UIDs as IMAP writes them in sequence sets ("1:3,7,9:*"): parsed with a bound on how many
// numbers they may stand for, and written back compactly for commands.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace imap {

using Uid = quint32;

// "2,4:6" from sorted unique UIDs; empty for none.
QByteArray formatUidSet(const QList<Uid> &sortedUids);

// The UIDs a set names, sorted and unique. `star` stands for "*"; a set naming more than
// `limit` numbers, or not following the grammar, gives nothing.
std::optional<QList<Uid>> parseUidSet(QByteArrayView text, Uid star, qsizetype limit);

// Splits sorted UIDs into runs of at most `perCommand`, one command each.
QList<QList<Uid>> chunked(const QList<Uid> &uids, qsizetype perCommand);

} // namespace imap
