#pragma once
// Fills mailTable from the server's replies: sender, subject and the attachment sign from a
// TOP response; body and attachment names from a RETR response. Both take the response as
// the bytes the server sent (status line, message, terminating line), so each text can be
// read in the charset it was written in.

#include "decode/carrier_emoji.h"
#include "pop3/mail_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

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

// The content subListSet2 takes as it is for the body of a RETR response: that of a single
// text/plain part with no attachment name and nothing its classic cut would change.
struct PlainContent {
    qsizetype begin = 0; // after the response's first blank line
    QByteArray charset;
    decode::Carrier sender = decode::Carrier::Unnamed;
    bool operator==(const PlainContent &) const = default;
};
// The plain content of `response` (whole, or up to the end of its header block), or nullopt
// when subListSet2 takes its body another way.
std::optional<PlainContent> plainContentOf(QByteArrayView response);
// What subListSet2 writes of a response whose plain content's text is `body`.
void setPlainBody(MailEntry &e, QString body);

// A response as the conversation log shows it: UTF-8 when it is valid UTF-8, else code
// page 932, with ISO-2022-JP runs turned into their text.
QString responseLogText(QByteArrayView response);

} // namespace pop3
