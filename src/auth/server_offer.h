#pragma once
// What a server says about logging in, read from its own lines: the SASL mechanisms of a POP3
// CAPA reply ("SASL SCRAM-SHA-256 PLAIN") or an IMAP CAPABILITY line ("AUTH=CRAM-MD5"), and the
// APOP timestamp of a POP3 greeting ("+OK ready <1896.697170952@host>"). Server lines are
// hostile: names are taken only in SASL's own syntax, and a malformed timestamp is no timestamp.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace auth {

struct ServerOffer {
    QList<QByteArray> sasl;     // upper-case SASL names, each once
    bool clearLoginAllowed = true; // false after IMAP's LOGINDISABLED
    std::optional<QByteArray> apopTimestamp; // with its angle brackets

    bool offers(QByteArrayView name) const;
};

// The lines of a CAPA reply, without the status line and the final ".".
ServerOffer offerFromPop3Capa(const QList<QByteArray> &capaLines);
// One IMAP CAPABILITY list: the untagged line, or the bracketed code of a greeting or reply.
ServerOffer offerFromImapCapability(QByteArrayView line);
// The timestamp of an RFC 1939 greeting, or nothing when it has none fit to hash.
std::optional<QByteArray> apopTimestampOf(QByteArrayView greeting);

} // namespace auth
