#pragma once
// A message's identity taken from its header, for servers without UIDL: a later session can
// ask "TOP n 0" and prove that message n is still the message a row was listed from.

#include <QByteArray>
#include <QByteArrayView>

namespace pop3 {

// From a TOP or RETR response (status line first, unstuffed): a digest of the Message-ID, or,
// when there is none, of From, Subject and Date together. Empty when the header has none of
// them: such a message cannot be proven and is never acted on without UIDL.
QByteArray messageFingerprint(QByteArrayView response);

} // namespace pop3
