#pragma once
// What the checker knows of every message on every server: mailTable(m, a) for message m of
// account a (both from 1), plus each account's check data. Shared by the engine, the list
// window, the filter and the mascot for the life of the program.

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
};

// Per-account data of the check cycle.
struct AccountCheckData {
    qint16 mailCount = 0;   // messages of the last changed STAT; rows listed
    qint32 mailSize = 0;    // octets of the last changed STAT
    qint16 seenCount = 0;   // mailCount at the previous list fill (for the "N" mark)
    bool hasNewMail = false;
};

class MailTable {
public:
    static constexpr int kInitialCapacity = 10;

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

    // m in 1..capacity(), a in 1..accountCount().
    MailEntry &entry(int m, int a);
    const MailEntry &entry(int m, int a) const;
    bool contains(int m, int a) const { return m >= 1 && m <= m_capacity && hasAccount(a); }
    bool hasAccount(int a) const { return a >= 1 && a <= m_accounts; }

    // a in 1..accountCount().
    AccountCheckData &check(int a);
    const AccountCheckData &check(int a) const;

private:
    int m_accounts = 0;
    int m_capacity = 0;
    QVector<MailEntry> m_entries;          // account-major: (a - 1) * capacity + (m - 1)
    QVector<AccountCheckData> m_checkData; // index a - 1
};

} // namespace pop3
