#pragma once
// The secret a login needs beyond the account's name, when it is not at hand: the password from
// the desktop's keyring ("Pwkeyring" 1) or an OAuth2 access token from the account's token
// command. Both take time (a keyring prompt, a program), so the answer comes later, from the
// event loop, once; cancel() drops a fetch under way (its command is ended), and a new fetch
// replaces the old. Nothing here logs or keeps the secret.

#include "settings/account_identity.h"
#include "settings/credential_store.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace auth {
class TokenCommand;
}

namespace pop3 {

enum class SecretKind { KeyringPassword, Token };

struct SecretAnswer {
    QString secret;
    QString error; // why there is none, in the program's voice

    bool ok() const { return error.isEmpty(); }
};

class SecretFetch : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const SecretAnswer &)>;

    explicit SecretFetch(QObject *parent = nullptr);
    ~SecretFetch() override;

    void setKeyringLimit(std::chrono::milliseconds limit) { m_keyringLimit = limit; }
    void setTokenLimit(std::chrono::milliseconds limit) { m_tokenLimit = limit; }

    // The keyring's password of the account with this identity, or the token its command prints.
    void fetch(SecretKind kind, const settings::AccountIdentity &identity, const QString &tokenCommand, Done done);
    void cancel();
    bool busy() const { return m_request != nullptr; }

private:
    void answer(QObject *request, const SecretAnswer &result);

    std::chrono::milliseconds m_keyringLimit = settings::CredentialStore::kDefaultLimit;
    std::chrono::milliseconds m_tokenLimit;
    // The fetch under way: callbacks carry it and are dropped once it is no longer this one.
    QObject *m_request = nullptr;
    std::unique_ptr<auth::TokenCommand> m_command;
    Done m_done;
};

} // namespace pop3
