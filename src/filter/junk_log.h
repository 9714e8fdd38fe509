#pragma once
// The junk log "ゴミメール.txt": appended to, never truncated, code page 932 and CR LF.

#include "pop3/mail_table.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

namespace filter {

// One run's block: the date line, then per account with marked listed messages its name in
// brackets and "From:"/"Subject:" with an empty line for each marked message.
QString junkLogBlock(const pop3::MailTable &table, const std::function<QString(int account)> &accountName,
                     const QDateTime &now);

// Appends the block to the log in the data folder; false when the file could not be written.
bool appendJunkLog(const QString &block);

} // namespace filter
