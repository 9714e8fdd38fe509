#include "pop3/secret_fetch.h"

#include "auth/token_command.h"

#include <QTimer>

namespace pop3 {

SecretFetch::SecretFetch(QObject *parent) : QObject(parent), m_tokenLimit(auth::kTokenTimeLimit) {}

SecretFetch::~SecretFetch()
{
    cancel();
}

void SecretFetch::fetch(SecretKind kind, const settings::AccountIdentity &identity, const QString &tokenCommand, Done done)
{
    cancel();
    m_done = std::move(done);
    m_request = new QObject(this);
    QObject *request = m_request;
    if (kind == SecretKind::KeyringPassword) {
        const settings::CredentialStore keyring(m_keyringLimit);
        keyring.read(identity, request, [this, request](const settings::KeyringResult &r) {
            answer(request, r.ok() ? SecretAnswer{r.password, {}} : SecretAnswer{{}, r.text});
        });
        return;
    }
    m_command = std::make_unique<auth::TokenCommand>();
    m_command->setTimeLimit(m_tokenLimit);
    connect(m_command.get(), &auth::TokenCommand::finished, request, [this, request](const auth::TokenResult &r) {
        // Whatever way the command ends, it may signal from inside its own start: the answer
        // always comes from the event loop.
        const SecretAnswer result{r.token, r.error};
        QTimer::singleShot(0, request, [this, request, result] { answer(request, result); });
    });
    m_command->start(tokenCommand);
}

void SecretFetch::cancel()
{
    if (m_command) {
        // Its process is ended with it.
        m_command->disconnect();
        m_command.reset();
    }
    delete m_request;
    m_request = nullptr;
    m_done = nullptr;
}

void SecretFetch::answer(QObject *request, const SecretAnswer &result)
{
    if (request != m_request)
        return;
    Done done = std::move(m_done);
    m_done = nullptr;
    // The command object may be the sender: let it go after its signal returns.
    if (m_command)
        m_command.release()->deleteLater();
    m_request->deleteLater();
    m_request = nullptr;
    if (done)
        done(result);
}

} // namespace pop3
