/*
 * Runs QtKeychain read, write and delete jobs, one entry per account keyed by
 * AccountIdentity::key() under one service name, and turns each outcome into a KeyringResult.
 * runJob checks the service first, then starts the job together with a single-shot timer owned by
 * the caller's context. A shared flag lets whichever of the two ends first give the answer and
 * silences the other. The *Now methods wrap the same calls in waitFor, which runs a local event
 * loop until the answer arrives.
 */
#include "settings/credential_store.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace settings {
namespace {

// QtKeychain's "service": the entries' attribute "server" in the Secret Service.
const QString kService = QStringLiteral("pomkucheck");
// The D-Bus name of the freedesktop Secret Service.
const QString kSecrets = QStringLiteral("org.freedesktop.secrets");

enum class Operation { Read, Write, Remove };

// Whether the service holds the entry in a locked collection: asked without any prompt.
bool entryIsLocked(const QString &key)
{
    // Any doubt answers false: with no bus or no service, a missing entry is reported as NotFound.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kSecrets))
        return false;
    // SearchItems answers with two lists of item paths: the unlocked matches first, then the
    // locked ones.
    QDBusMessage call = QDBusMessage::createMethodCall(kSecrets, QStringLiteral("/org/freedesktop/secrets"),
                                                       QStringLiteral("org.freedesktop.Secret.Service"),
                                                       QStringLiteral("SearchItems"));
    // The static registers the map type only on the first call, so the attributes marshal as a
    // string-to-string dictionary.
    static const QMetaType registered = qDBusRegisterMetaType<QMap<QString, QString>>();
    Q_UNUSED(registered);
    QMap<QString, QString> attributes{{QStringLiteral("server"), kService}, {QStringLiteral("user"), key}};
    call << QVariant::fromValue(attributes);
    // Waits at most 5 s; a timeout or an error reply counts as not locked.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return false;
    // Any path in the second list means the entry exists behind a lock.
    const auto locked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1));
    return !locked.isEmpty();
}

// The text depends only on the operation. QtKeychain's detail is appended after ": " when it has
// one.
QString errorText(Operation op, QKeychain::Error error, const QString &detail)
{
    Q_UNUSED(error);
    const QString what = op == Operation::Read ? QStringLiteral("キーリングからパスワードを読めなかったぜ")
        : op == Operation::Write                ? QStringLiteral("キーリングにパスワードをしまえなかったぜ")
                                                : QStringLiteral("キーリングのパスワードを消せなかったぜ");
    return detail.isEmpty() ? what : what + QStringLiteral(": ") + detail;
}

KeyringResult resultOf(Operation op, QKeychain::Job *job, const QString &key)
{
    KeyringResult r;
    switch (job->error()) {
    case QKeychain::NoError:
        r.status = KeyringStatus::Done;
        if (op == Operation::Read)
            r.password = static_cast<QKeychain::ReadPasswordJob *>(job)->textData();
        return r;
    case QKeychain::EntryNotFound:
        // Secret Service hides what a refused unlock prompt kept locked: ask it what is there.
        if (entryIsLocked(key)) {
            r.status = KeyringStatus::Locked;
            r.text = QStringLiteral("キーリングのロックが解除されなかったから、パスワードを読めなかったぜ");
            return r;
        }
        if (op == Operation::Remove) {
            r.status = KeyringStatus::Done; // nothing to remove is what removing wants
            return r;
        }
        r.status = KeyringStatus::NotFound;
        r.text = QStringLiteral("キーリングにこのアカウントのパスワードが見つからないぜ");
        return r;
    // A denial from the user and a denial from the service both mean Locked.
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        r.status = KeyringStatus::Locked;
        r.text = QStringLiteral("キーリングへのアクセスが断られたぜ");
        return r;
    // Gives the same status and text as runJob's early check.
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        r.status = KeyringStatus::NoService;
        r.text = QStringLiteral("キーリング(Secret Service)が動いてないぜ");
        return r;
    // These two fall through to the check on the error string below.
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::OtherError:
        break;
    }
    // libsecret's word for a collection left locked by a refused prompt.
    if (job->errorString().contains(QLatin1String("locked"), Qt::CaseInsensitive)) {
        r.status = KeyringStatus::Locked;
        r.text = QStringLiteral("キーリングのロックが解除されなかったぜ");
        return r;
    }
    // Every other case ends as Failed, with the operation's text and QtKeychain's error string.
    r.status = KeyringStatus::Failed;
    r.text = errorText(op, job->error(), job->errorString());
    return r;
}

void runJob(Operation op, const AccountIdentity &account, const QString &password, QObject *context,
            std::chrono::milliseconds limit, KeyringCallback done)
{
    // Computed once; the finished handler captures it for the lookup of a locked entry.
    const QString key = account.key();
    if (!CredentialStore::serviceAvailable()) {
        KeyringResult r{KeyringStatus::NoService, {}, QStringLiteral("キーリング(Secret Service)が動いてないぜ")};
        // Even this early answer comes through the event loop, not inside the call, and it is
        // dropped if `context` dies first.
        QTimer::singleShot(0, context, [done, r] { done(r); });
        return;
    }
    QKeychain::Job *job = nullptr;
    if (op == Operation::Read) {
        job = new QKeychain::ReadPasswordJob(kService);
    } else if (op == Operation::Write) {
        auto *write = new QKeychain::WritePasswordJob(kService);
        write->setTextData(password);
        job = write;
    } else {
        job = new QKeychain::DeletePasswordJob(kService);
    }
    // The job deletes itself after finishing. The password goes only to the keyring backend, never
    // to QtKeychain's fallback storage.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);

    // The first of the job's end and the time limit answers; the other finds `answered` set. A
    // job that outlives the limit (a prompt nobody answers) deletes itself when it ends.
    auto answered = std::make_shared<bool>(false);
    // Parented to `context`, like both connections below, so once the context is destroyed neither
    // the timer nor the job calls back.
    auto timer = new QTimer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, context, [answered, done, timer] {
        timer->deleteLater();
        if (*answered)
            return;
        *answered = true;
        done(KeyringResult{KeyringStatus::TimedOut, {},
                           QStringLiteral("キーリングが返事をしないから、あきらめたぜ")});
    });
    QObject::connect(job, &QKeychain::Job::finished, context, [answered, done, timer, op, key](QKeychain::Job *j) {
        if (*answered)
            return;
        *answered = true;
        // The job answered first, so the timer is stopped and its object freed.
        timer->stop();
        timer->deleteLater();
        done(resultOf(op, j, key));
    });
    timer->start(limit);
    job->start();
}

KeyringResult waitFor(const std::function<void(QObject *, KeyringCallback)> &start)
{
    // The loop is the context, so when waitFor returns, the timer dies with it, and a job ending
    // late finds no receiver.
    QEventLoop loop;
    KeyringResult result;
    bool finished = false;
    start(&loop, [&](const KeyringResult &r) {
        result = r;
        finished = true;
        loop.quit();
    });
    // exec is skipped if the callback already ran inside `start`. Other queued events are
    // delivered while the loop waits.
    if (!finished)
        loop.exec();
    return result;
}

} // namespace

bool CredentialStore::serviceAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a bus or its interface, nothing can be looked up.
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QStringList services = {kSecrets, QStringLiteral("org.kde.kwalletd6"), QStringLiteral("org.kde.kwalletd5")};
    for (const QString &name : services) {
        if (bus.interface()->isServiceRegistered(name))
            return true;
    }
    // Started on first use by D-Bus activation (gnome-keyring's service file).
    QDBusReply<QStringList> activatable = bus.interface()->call(QStringLiteral("ListActivatableNames"));
    // A failed ListActivatableNames call counts as no service.
    return activatable.isValid() && activatable.value().contains(kSecrets);
}

void CredentialStore::read(const AccountIdentity &account, QObject *context, KeyringCallback done) const
{
    // The asynchronous forms differ only in the operation. Each calls back once, within this
    // store's limit.
    runJob(Operation::Read, account, {}, context, m_limit, std::move(done));
}

void CredentialStore::write(const AccountIdentity &account, const QString &password, QObject *context,
                            KeyringCallback done) const
{
    runJob(Operation::Write, account, password, context, m_limit, std::move(done));
}

void CredentialStore::remove(const AccountIdentity &account, QObject *context, KeyringCallback done) const
{
    runJob(Operation::Remove, account, {}, context, m_limit, std::move(done));
}

KeyringResult CredentialStore::readNow(const AccountIdentity &account) const
{
    // Blocks the caller until the answer arrives.
    return waitFor([&](QObject *ctx, KeyringCallback cb) { read(account, ctx, std::move(cb)); });
}

KeyringResult CredentialStore::writeNow(const AccountIdentity &account, const QString &password) const
{
    return waitFor([&](QObject *ctx, KeyringCallback cb) { write(account, password, ctx, std::move(cb)); });
}

KeyringResult CredentialStore::removeNow(const AccountIdentity &account) const
{
    return waitFor([&](QObject *ctx, KeyringCallback cb) { remove(account, ctx, std::move(cb)); });
}

} // namespace settings
