#pragma once
// Where the options editor puts an account's password: into the desktop's keyring when one
// runs ("Pwkeyring"+n 1, "Passw"+n empty), else the store's encoded "Passw"+n. The file gives a
// password up only after the keyring took it and gave the same back; a keyring that fails or
// is refused is told to the user and the password stays in the file.

#include "platform/dialogs.h"
#include "settings/account.h"
#include "settings/account_identity.h"
#include "settings/credential_store.h"

#include <QString>

#include <optional>

namespace options {

// The keyring as the editor uses it, behind an interface so tests can put a double in place.
class PasswordKeyring {
public:
    virtual ~PasswordKeyring() = default;
    virtual bool available() const = 0;
    virtual settings::KeyringResult read(const settings::AccountIdentity &who) const = 0;
    virtual settings::KeyringResult write(const settings::AccountIdentity &who, const QString &password) const = 0;
    virtual settings::KeyringResult remove(const settings::AccountIdentity &who) const = 0;
};

// The desktop's Secret Service through the credential store.
class SecretServiceKeyring : public PasswordKeyring {
public:
    bool available() const override;
    settings::KeyringResult read(const settings::AccountIdentity &who) const override;
    settings::KeyringResult write(const settings::AccountIdentity &who, const QString &password) const override;
    settings::KeyringResult remove(const settings::AccountIdentity &who) const override;

private:
    settings::CredentialStore m_store;
};

// Writes `password` for `who` and reads it back: Done only when the keyring gives the same.
settings::KeyringResult keepInKeyring(const PasswordKeyring &keyring, const settings::AccountIdentity &who,
                                      const QString &password);

// What the editor knew of the password when its OK was pressed.
struct PasswordEdit {
    std::optional<settings::Account> stored; // the account as stored before; none for a new one
    bool typed = false;                      // the user changed the password box
    int number = 0;                          // the account's number in the store
    int count = 0;                           // accounts stored
};

// Sets `account.Pwkeyring` for saving it, writing the keyring as needed; tells the user through
// `dialogs` what failed, and once that no keyring runs.
void placePassword(settings::Account &account, const PasswordEdit &edit, const PasswordKeyring &keyring,
                   platform::Dialogs &dialogs);

// Removes the keyring entry of account n (of `count`) before the account is deleted, unless
// another account of the same server and user keeps its password there too.
void forgetPassword(int n, int count, const PasswordKeyring &keyring);

// Accounts 1..count whose password is still in the file.
QList<int> accountsWithFilePassword(int count);

// Once per store, when a keyring runs and some password is in the file: asks whether to move
// them all into the keyring, and does so for a yes. Returns the accounts moved.
QList<int> offerKeyringMove(int count, const PasswordKeyring &keyring, platform::Dialogs &dialogs);

} // namespace options
