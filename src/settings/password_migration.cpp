/*
 * Moves account n's password into the keyring, writing it and reading it back before the file
 * gives it up. The store is reloaded first, so the account's values are current.
 */
#include "settings/password_migration.h"

#include "settings/account.h"
#include "settings/settings_store.h"

namespace settings {

KeyringResult movePasswordToKeyring(int n, const CredentialStore &keyring)
{
    reloadStore();
    const Account account = loadadata(n);
    // A password already in the keyring, or no password at all, leaves nothing to move.
    if (account.Pwkeyring == 1 || account.Passw.isEmpty())
        return KeyringResult{KeyringStatus::Done, {}, {}};
    const AccountIdentity identity = AccountIdentity::of(account);
    KeyringResult written = keyring.writeNow(identity, account.Passw);
    if (!written.ok())
        return written;
    KeyringResult readBack = keyring.readNow(identity);
    if (!readBack.ok())
        return readBack;
    if (readBack.password != account.Passw) {
        return KeyringResult{KeyringStatus::Failed, {},
                             QStringLiteral("キーリングにしまったパスワードが同じに読み返せないから、ファイルに残したぜ")};
    }
    // Both changes are written in one replacement. If the commit fails, the store's failure text
    // is returned and the keyring still holds the copy.
    WriteBatch batch;
    writeSetting(numberedKey(QStringLiteral("Passw"), n), QString());
    writeInt16(numberedKey(QStringLiteral("Pwkeyring"), n), 1);
    if (!batch.commit())
        return KeyringResult{KeyringStatus::Failed, {}, storeWriteFailureText(storeFilePath())};
    return KeyringResult{KeyringStatus::Done, {}, {}};
}

} // namespace settings
