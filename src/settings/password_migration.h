#pragma once
// Moving an account's password from the store's encoded "Passw"+n into the keyring. The file
// gives it up only after the keyring confirmed it: the write succeeded and reading it back gives
// the same password. Then "Passw"+n is emptied and "Pwkeyring"+n set to 1 in one replacement of
// the file; any failure before leaves the file as it was.

#include "settings/credential_store.h"

namespace settings {

KeyringResult movePasswordToKeyring(int n, const CredentialStore &keyring);

} // namespace settings
