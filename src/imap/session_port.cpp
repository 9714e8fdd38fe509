/*
 * Builds the session's fixed copy of an account from its stored settings: a blank or
 * whitespace-only folder becomes INBOX, and the token command is trimmed.
 */
#include "imap/session_port.h"

namespace imap {

AccountSnapshot AccountSnapshot::of(const settings::Account &account)
{
    AccountSnapshot s;
    s.identity = settings::AccountIdentity::of(account);
    s.folder = account.Folder.trimmed().isEmpty() ? QStringLiteral("INBOX") : account.Folder;
    s.user = account.Uname;
    s.password = account.Passw;
    s.tlsMode = account.Tls;
    s.tlsPin = account.TlsPin;
    s.authMechanism = account.Authmech;
    s.tokenCommand = account.Tokencmd.trimmed();
    s.keyringPassword = account.Pwkeyring == 1;
    return s;
}

} // namespace imap
