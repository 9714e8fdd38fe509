/*
 * Decides where each account's password is kept when the options editor saves, deletes or converts
 * accounts, working through the PasswordKeyring interface and the settings store. placePassword
 * settles one account's "Pwkeyring" flag just before it is saved, writing, checking or removing
 * keyring entries on the way; forgetPassword cleans up before a deletion; offerKeyringMove moves
 * passwords out of the file. A keyring entry belongs to a server-and-user identity, so several
 * accounts may share one, and every removal first asks sharedByAnother. The two notices are
 * remembered in the store, so each is shown at most once.
 */
#include "options/password_keeping.h"

#include "settings/keyring_notices.h"
#include "settings/settings_store.h"

namespace options {
namespace {

// The caption of every message box in this file.
const QString kTitle = QStringLiteral("ポムク");

void tell(platform::Dialogs &dialogs, const QString &text)
{
    dialogs.message({text, kTitle, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, 0});
}

void sayNoKeyringOnce(platform::Dialogs &dialogs)
{
    if (settings::noticeGiven(settings::KeyringNotice::NoKeyring))
        return;
    // Remembered before the box is shown, so the notice is not repeated even on later calls in the
    // same run.
    settings::rememberNotice(settings::KeyringNotice::NoKeyring);
    dialogs.message({QStringLiteral("ｷｰﾘﾝｸﾞ(Secret Service)が動いてないから、ﾊﾟｽﾜｰﾄﾞは今までどおり設定ﾌｧｲﾙに"
                                    "符号化してしまっておくぜ。符号化は暗号じゃないから、ﾌｧｲﾙを読める奴には"
                                    "分かっちまうってことは覚えといてくれよな"),
                     kTitle, platform::MsgIcon::Information, platform::MsgButtons::Ok, 0});
}

// Whether an account other than `except` keeps the password of `who` in the keyring.
bool sharedByAnother(const settings::AccountIdentity &who, int except, int count)
{
    // Reads each account from the store, so it sees what is saved, not what the editor holds;
    // `except` skips the account being changed. Example: accounts 2 and 5 share an identity with
    // Pwkeyring 1; for except 2 the loop finds 5 and returns true, so the entry survives.
    for (int n = 1; n <= count; ++n) {
        if (n == except)
            continue;
        const settings::Account a = settings::loadadata(n);
        if (a.Pwkeyring == 1 && settings::AccountIdentity::of(a) == who)
            return true;
    }
    return false;
}

} // namespace

bool SecretServiceKeyring::available() const
{
    return settings::CredentialStore::serviceAvailable();
}

settings::KeyringResult SecretServiceKeyring::read(const settings::AccountIdentity &who) const
{
    return m_store.readNow(who);
}

settings::KeyringResult SecretServiceKeyring::write(const settings::AccountIdentity &who,
                                                    const QString &password) const
{
    return m_store.writeNow(who, password);
}

settings::KeyringResult SecretServiceKeyring::remove(const settings::AccountIdentity &who) const
{
    return m_store.removeNow(who);
}

settings::KeyringResult keepInKeyring(const PasswordKeyring &keyring, const settings::AccountIdentity &who,
                                      const QString &password)
{
    // A failed write or read is handed back as it came, with its own text for the user.
    settings::KeyringResult written = keyring.write(who, password);
    if (!written.ok())
        return written;
    settings::KeyringResult readBack = keyring.read(who);
    if (!readBack.ok())
        return readBack;
    // Only a round trip that returns the same text lets callers set Pwkeyring to 1.
    if (readBack.password != password) {
        return {settings::KeyringStatus::Failed, {},
                QStringLiteral("ｷｰﾘﾝｸﾞにしまったﾊﾟｽﾜｰﾄﾞが同じに読み返せなかったぜ")};
    }
    return {settings::KeyringStatus::Done, {}, {}};
}

void placePassword(settings::Account &account, const PasswordEdit &edit, const PasswordKeyring &keyring,
                   platform::Dialogs &dialogs)
{
    // A new account (no stored copy) never counts as having been in the keyring.
    const bool wasInKeyring = edit.stored && edit.stored->Pwkeyring == 1;
    const settings::AccountIdentity now = settings::AccountIdentity::of(account);
    // True when the server or user name changed, so the entry, keyed by identity, no longer
    // matches the account.
    const bool movedServer = edit.stored && settings::AccountIdentity::of(*edit.stored) != now;

    // An empty, untouched box for a keyring password means the editor could not read it; nothing
    // is written or removed here.
    if (wasInKeyring && !edit.typed && account.Passw.isEmpty()) {
        // The keyring could not be read when the editor opened: its entry stays as it was.
        account.Pwkeyring = 1;
        if (movedServer)
            tell(dialogs, QStringLiteral("ｷｰﾘﾝｸﾞのﾊﾟｽﾜｰﾄﾞを読めなかったから、ｻｰﾊﾞやﾕｰｻﾞｰ名を変えたこのｱｶｳﾝﾄには"
                                         "ﾊﾟｽﾜｰﾄﾞが無いぜ。ﾊﾟｽﾜｰﾄﾞを入れ直してくれよな"));
        return;
    }
    // The file is the default; the flag becomes 1 only after keepInKeyring succeeds below.
    account.Pwkeyring = 0;
    // A password the user left as it was in the file stays there until the user agrees to move it.
    const bool wantKeyring = !account.Passw.isEmpty() && (wasInKeyring || edit.typed || !edit.stored);
    // The keyring is only asked whether it runs when something is to be written or an old entry
    // may need removing.
    const bool hasKeyring = (wantKeyring || wasInKeyring) && keyring.available();
    if (wantKeyring && hasKeyring) {
        const settings::KeyringResult kept = keepInKeyring(keyring, now, account.Passw);
        // Pwkeyring stays 0, so the account is saved with its password in the file, and the old
        // entry is left alone.
        if (!kept.ok()) {
            tell(dialogs, kept.text + QStringLiteral("\nﾊﾟｽﾜｰﾄﾞは設定ﾌｧｲﾙにしまっておいたぜ"));
            return;
        }
        account.Pwkeyring = 1;
    } else if (wantKeyring) {
        sayNoKeyringOnce(dialogs);
    }
    // The entry under the old server or user, or of a password now empty, is no one's.
    const settings::AccountIdentity before = edit.stored ? settings::AccountIdentity::of(*edit.stored) : now;
    // Example: a keyring password the user cleared gives wantKeyring false and Pwkeyring 0, so the
    // entry is removed unless another account still uses it.
    if (wasInKeyring && hasKeyring && (movedServer || account.Pwkeyring == 0)
        && !sharedByAnother(before, edit.number, edit.count))
        keyring.remove(before);
}

void forgetPassword(int n, int count, const PasswordKeyring &keyring)
{
    // The account is read from the store, so this must run before the deletion is written.
    const settings::Account a = settings::loadadata(n);
    if (a.Pwkeyring != 1 || !keyring.available())
        return;
    const settings::AccountIdentity who = settings::AccountIdentity::of(a);
    if (!sharedByAnother(who, n, count))
        keyring.remove(who);
}

QList<int> accountsWithFilePassword(int count)
{
    QList<int> found;
    for (int n = 1; n <= count; ++n) {
        const settings::Account a = settings::loadadata(n);
        // A nonempty "Passw" with Pwkeyring other than 1 is taken as a password in the file.
        if (a.Pwkeyring != 1 && !a.Passw.isEmpty())
            found.append(n);
    }
    return found;
}

QList<int> offerKeyringMove(int count, const PasswordKeyring &keyring, platform::Dialogs &dialogs)
{
    if (settings::noticeGiven(settings::KeyringNotice::MoveOffered))
        return {};
    const QList<int> inFile = accountsWithFilePassword(count);
    // These checks come before the notice is remembered, so an offer that could not be made can
    // still come later.
    if (inFile.isEmpty() || !keyring.available())
        return {};
    // Remembered before asking, so a "No" is never asked again.
    settings::rememberNotice(settings::KeyringNotice::MoveOffered);
    const platform::MsgResult answer = dialogs.message(
        {QStringLiteral("設定ﾌｧｲﾙにﾊﾟｽﾜｰﾄﾞが入ってるｱｶｳﾝﾄがあるぜ。ﾃﾞｽｸﾄｯﾌﾟのｷｰﾘﾝｸﾞに移しておこうか？"), kTitle,
         platform::MsgIcon::Question, platform::MsgButtons::YesNo, 0});
    if (answer != platform::MsgResult::Yes)
        return {};

    QList<int> moved;
    QStringList failures;
    for (const int n : inFile) {
        const settings::Account a = settings::loadadata(n);
        const settings::KeyringResult kept = keepInKeyring(keyring, settings::AccountIdentity::of(a), a.Passw);
        // A failing account is named with the keyring's text and keeps its password in the file.
        if (!kept.ok()) {
            failures << a.Aname + QStringLiteral(": ") + kept.text;
            continue;
        }
        // The emptied password and the flag are committed together, so the file never shows one
        // change without the other.
        settings::WriteBatch batch;
        settings::writeSetting(settings::numberedKey(QStringLiteral("Passw"), n), QString());
        settings::writeInt16(settings::numberedKey(QStringLiteral("Pwkeyring"), n), 1);
        if (!batch.commit())
            break; // the store's own failure box has told the user; the file is as it was
        moved.append(n);
    }
    if (!failures.isEmpty())
        tell(dialogs, QStringLiteral("このｱｶｳﾝﾄのﾊﾟｽﾜｰﾄﾞはｷｰﾘﾝｸﾞに移せなかったから、設定ﾌｧｲﾙに残しておいたぜ\n")
                          + failures.join(u'\n'));
    // Only accounts whose file change was committed.
    return moved;
}

} // namespace options
