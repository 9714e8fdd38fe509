#pragma once
// What the checker knows of every message on every server: mailTable(m, a) for message m of
// account a (both from 1), plus each account's check data. Shared by the engine, the list
// window, the filter and the mascot for the life of the program. Whoever shows the rows
// observes the table: each change of an account's rows is announced for that account.

#include "settings/account_identity.h"

#include <QString>
#include <QVector>

namespace pop3 {

struct MailEntry {
    QString fromText;
    QString subjectText;
    qint16 junkMark = 0;   // -1: marked "○" (selected for retrieval / deletion)
    qint16 hasAttach = 0;  // -1: has attachments
    QString attachNames;   // each name in double quotes followed by a space
    QString bodyText;      // empty until retrieved
    // An encoded word in the sender or subject could not be decoded: the text may be
    // Japanese that cannot be read, so the rules never take it for text without Japanese.
    bool fromUndecoded = false;
    bool subjectUndecoded = false;
    // The mailbox the row was listed from; a session of any other never acts on the row.
    settings::AccountIdentity identity;
    QByteArray uid;         // the server's unique id (UIDL); empty when the server has none
    qint64 octets = -1;     // the size LIST gave at the check; -1 unknown
    qint32 number = 0;      // the message's number at the check that listed it
    // The message's own identity from its header (Message-ID, else From, Subject and Date),
    // so a later session without UIDL can prove the message at a number is this one.
    QByteArray fingerprint;
};

// How the list shows an account's rows and sounds their arrival, as the account was loaded
// when its rows were last bound. The list reads this, never the store, so an edit of the
// settings during a run cannot make a row show or sound as another account.
struct AccountLook {
    QString name;                  // "Aname"
    qint32 textColour = 0;         // "Scolor1", 0x00BBGGRR
    qint32 backColour = 16777088;  // "Scolor2", 0x00BBGGRR
    qint16 soundMode = 0;          // "Wavmode": 0 the common sound, 1 its own, else none
    QString soundFile;             // "Wavdir2_"

    static AccountLook of(const settings::Account &account)
    {
        return AccountLook{account.Aname, account.Scolor1, account.Scolor2, account.Wavmode, account.Wavdir2_};
    }
    bool operator==(const AccountLook &) const = default;
};

// Per-account data of the check cycle.
// Rows 1..mailCount always come from one complete check.
struct AccountCheckData {
    qint32 mailCount = 0;   // rows listed (of the last check that went through)
    qint32 statCount = 0;   // messages of the last changed STAT
    qint64 mailSize = 0;    // octets of the last changed STAT; -1: the next STAT is a change
    qint32 seenCount = 0;   // rows already shown at the previous list fill (the rest get "N")
    bool hasNewMail = false;
    // The last check failed: the rows are those of the check before, shown but neither
    // markable nor acted on until a check goes through again.
    bool stale = false;
    // The server refused TOP: changed mailboxes are listed without asking it again.
    bool noTop = false;
    settings::AccountIdentity identity; // the mailbox the rows belong to
    AccountLook look;                   // the account as loaded when the rows were bound
    // An IMAP account: the folder and its UIDVALIDITY the rows were listed from (0: none), and
    // the folder's UIDNEXT at that check (0: unknown; statCount holds its EXISTS).
    QString folder;
    quint32 uidValidity = 0;
    quint32 uidNext = 0;
};

// Told of every change of the rows.
class MailTableObserver {
public:
    virtual ~MailTableObserver() = default;
    // The rows (or the check data) of account a changed.
    virtual void accountRowsChanged(int a) = 0;
    // The table was made anew or its accounts resized: no row can be trusted.
    virtual void tableReset() = 0;
    // The table is going away: nothing of it may be read any more.
    virtual void tableDestroyed() = 0;
};

class MailTable {
public:
    static constexpr int kInitialCapacity = 10;

    MailTable() = default;
    MailTable(const MailTable &) = delete;
    MailTable &operator=(const MailTable &) = delete;
    ~MailTable();

    // Creates the table empty with capacity 10 for `accounts` accounts; clears every
    // account's check data so the next check reads every mailbox again.
    void create(int accounts);
    // Resizes the per-account data to `accounts`, keeping existing values (settings reload
    // without a change of the account count keeps everything).
    void resizeAccounts(int accounts);

    int accountCount() const { return m_accounts; }
    int capacity() const { return m_capacity; }
    // Grows the message dimension to `count`, keeping every entry; never shrinks.
    void growTo(int count);

    // The rows of account a become `rows` (message 1 first), growing the table as needed; the
    // slots after them are emptied.
    void setRows(int a, QVector<MailEntry> rows);
    // Account a lists nothing: every slot emptied, mailCount 0 and a size no STAT gives, so the
    // next check reads the mailbox again.
    void dropRows(int a);
    // The rows of account a belong to mailbox `id` from now on: when it is another mailbox
    // than before, the rows are dropped (true), so nothing of the old one can be acted on.
    bool bindIdentity(int a, const settings::AccountIdentity &id);
    // Account a is shown as `look` from now on (told to the observer when it changed).
    void setLook(int a, const AccountLook &look);
    // Whether the rows of account a may be marked and acted on.
    bool actionable(int a) const { return hasAccount(a) && !check(a).stale; }

    // m in 1..capacity(), a in 1..accountCount().
    MailEntry &entry(int m, int a);
    const MailEntry &entry(int m, int a) const;
    bool contains(int m, int a) const { return m >= 1 && m <= m_capacity && hasAccount(a); }
    bool hasAccount(int a) const { return a >= 1 && a <= m_accounts; }

    // a in 1..accountCount().
    AccountCheckData &check(int a);
    const AccountCheckData &check(int a) const;

    // Tells the observer (one at a time; null: none) of each change made through the calls
    // above; a caller that edits entries in place calls rowsChanged itself. Watching is no
    // change of the table, so a view holding it read-only may register.
    void setObserver(MailTableObserver *observer) const { m_observer = observer; }
    MailTableObserver *observer() const { return m_observer; }
    void rowsChanged(int a);

private:
    void reset();

    int m_accounts = 0;
    int m_capacity = 0;
    QVector<MailEntry> m_entries;          // account-major: (a - 1) * capacity + (m - 1)
    QVector<AccountCheckData> m_checkData; // index a - 1
    mutable MailTableObserver *m_observer = nullptr;
};

} // namespace pop3
