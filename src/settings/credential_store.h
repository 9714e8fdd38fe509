#pragma once
// Account passwords in the desktop's Secret Service (GNOME Keyring, KeePassXC, KWallet) through
// QtKeychain, one entry per account keyed by its server identity (AccountIdentity::key()), so
// renumbered accounts keep theirs and an account pointed at another server, user or TLS mode
// finds none. QtKeychain's jobs are asynchronous: the callbacks come from the event loop, once,
// within the time limit; the *Now forms wait for them with a local event loop. A locked keyring
// asks through the service's own prompt; a refused or impossible prompt is a Locked result, a
// prompt left unanswered a TimedOut one: never a hang.

#include "settings/account_identity.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

namespace settings {

enum class KeyringStatus {
    Done,      // written, removed, or read (password holds it)
    NotFound,  // no entry for this account
    NoService, // no Secret Service on the session bus
    Locked,    // the keyring stayed locked: its prompt was refused or could not be shown
    TimedOut,  // no answer within the limit
    Failed,    // any other error of the service
};

struct KeyringResult {
    KeyringStatus status = KeyringStatus::Failed;
    QString password; // a read's result
    QString text;     // what to tell the user, in the program's voice; empty when Done

    bool ok() const { return status == KeyringStatus::Done; }
};

using KeyringCallback = std::function<void(const KeyringResult &)>;

class CredentialStore {
public:
    // Long enough for a user to type the keyring's password into its prompt.
    static constexpr std::chrono::milliseconds kDefaultLimit{120000};

    explicit CredentialStore(std::chrono::milliseconds limit = kDefaultLimit) : m_limit(limit) {}

    // Whether a Secret Service (or KWallet) runs or can be started on the session bus.
    static bool serviceAvailable();

    // `context` ends the call's interest: no callback after it is destroyed.
    void read(const AccountIdentity &account, QObject *context, KeyringCallback done) const;
    void write(const AccountIdentity &account, const QString &password, QObject *context, KeyringCallback done) const;
    void remove(const AccountIdentity &account, QObject *context, KeyringCallback done) const;

    KeyringResult readNow(const AccountIdentity &account) const;
    KeyringResult writeNow(const AccountIdentity &account, const QString &password) const;
    KeyringResult removeNow(const AccountIdentity &account) const;

private:
    std::chrono::milliseconds m_limit;
};

} // namespace settings
