#pragma once
// Fills mailTable from the server's replies: sender, subject and the attachment sign from a
// TOP response; body and attachment names from a RETR response. Both take the response as
// the bytes the server sent (status line, message, terminating line), so each text can be
// read in the charset it was written in.

#include "pop3/mail_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace pop3 {

// Only the first characters of a response with attachments become the body, so a large
// attachment is never decoded or stored.
inline constexpr int kAttachedBodyLimit = 5000;

// `response` is a complete TOP response. Writes the row of its message: the sender and the
// subject from the header block's From and Subject fields (unfolded, decoded), the
// attachment sign, the mark cleared; the stored body is emptied when the sender or the
// subject changed, because another message now has this number.
void subListSet(MailEntry &e, QByteArrayView response);

// What a RETR response is left as: shortened for the log, or given up (emptied) so a large
// body's bytes go back while its text is made.
enum class KeepResponse { Shortened, Nothing };

// `response` is a complete RETR response; it is shortened in place (attachments, and for
// plain-text bodies taken as they are the first part's delimiter and headers, removed) so the log
// records the shortened text. Writes body, attachment sign and attachment names of the row
// of its message.
void subListSet2(MailEntry &e, QByteArray &response, KeepResponse keep = KeepResponse::Shortened);

// A response as the conversation log shows it: UTF-8 when it is valid UTF-8, else code
// page 932, with ISO-2022-JP runs turned into their text.
QString responseLogText(QByteArrayView response);

} // namespace pop3
