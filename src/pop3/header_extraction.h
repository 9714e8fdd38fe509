#pragma once
// Fills mailTable from the server's replies: sender, subject and the attachment sign from a
// TOP response; body and attachment names from a RETR response.

#include "pop3/mail_table.h"

#include <QString>

namespace pop3 {

// Only the first characters of a response with attachments become the body, so a large
// attachment is never decoded or stored.
inline constexpr int kAttachedBodyLimit = 5000;

// `rstrBuf` is a complete TOP response (status line, header block, five body lines, the
// terminating line). Writes entry (topNo, curAcct): sender, unfolded subject, the
// attachment sign, the mark cleared; the stored body is emptied when the sender or the
// subject changed, because another message now has this number. Numbers outside the table
// are ignored.
void subListSet(MailTable &table, const QString &rstrBuf, int topNo, int curAcct);
// The same into one entry (a row of a check not yet committed).
void subListSet(MailEntry &e, const QString &rstrBuf);

// `rstrBuf` is a complete RETR response; it is shortened in place (attachments and the
// first part's delimiter and headers removed) and the log records the shortened text.
// Writes body, attachment sign and attachment names of entry (mno, curAcct).
void subListSet2(MailTable &table, QString &rstrBuf, int mno, int curAcct);
void subListSet2(MailEntry &e, QString &rstrBuf);
// subListSet2 that consumes the response: it becomes the body in place (nothing to log).
void takeRetrieved(MailEntry &e, QString &&response);

} // namespace pop3
