#pragma once
// The server identity of an account: a list row, a pending journal entry and a connection
// belong to exactly one. Any change of these in the store makes the account another mailbox.

#include "settings/account.h"

#include <QString>

namespace settings {

struct AccountIdentity {
    QString host;
    quint16 port = 0;
    QString user;
    qint16 tlsMode = 0; // "Tls"+n: 0 plain, 1 TLS from the start, 2 STLS

    static AccountIdentity of(const Account &account)
    {
        return AccountIdentity{account.Hname.trimmed().toLower(), quint16(account.Portno), account.Uname,
                               account.Tls};
    }
    // One line naming the identity, for files that key entries by it (no CR, LF or TAB inside).
    QString key() const;

    bool operator==(const AccountIdentity &) const = default;
};

} // namespace settings
