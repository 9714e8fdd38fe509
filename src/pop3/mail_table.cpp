/*
 * Stores every account's mail rows in one flat vector, account after account, each account with
 * room for m_capacity rows; mail and account numbers start at 1. entry(3, 2) with capacity 10
 * reads index 1*10+2 = 12. Per-account check data sits in a separate vector. Changes are reported
 * to the observer, per account or as a full reset.
 */
#include "pop3/mail_table.h"

#include <QtGlobal>

namespace pop3 {

MailTable::~MailTable()
{
    if (m_observer)
        m_observer->tableDestroyed();
}

void MailTable::create(int accounts)
{
    m_accounts = qMax(0, accounts);
    m_capacity = kInitialCapacity;
    m_entries = QVector<MailEntry>(m_accounts * m_capacity);
    m_checkData = QVector<AccountCheckData>(m_accounts);
    reset();
}

void MailTable::resizeAccounts(int accounts)
{
    accounts = qMax(0, accounts);
    if (m_capacity == 0)
        m_capacity = kInitialCapacity;
    QVector<MailEntry> entries(accounts * m_capacity);
    // Only accounts present both before and after are copied. New accounts start with empty rows,
    // and removed ones are dropped.
    for (int a = 1; a <= qMin(accounts, m_accounts); ++a)
        for (int m = 1; m <= m_capacity; ++m)
            entries[(a - 1) * m_capacity + (m - 1)] = std::move(entry(m, a));
    m_entries = std::move(entries);
    m_checkData.resize(accounts);
    m_accounts = accounts;
    reset();
}

void MailTable::growTo(int count)
{
    if (count <= m_capacity)
        return;
    // The copy goes through entry(), which still indexes with the old capacity. That is why
    // m_capacity changes only afterwards. With capacity 10, growTo(15) moves account 2, row 3 from
    // index 12 to 17.
    QVector<MailEntry> entries(m_accounts * count);
    for (int a = 1; a <= m_accounts; ++a)
        for (int m = 1; m <= m_capacity; ++m)
            entries[(a - 1) * count + (m - 1)] = std::move(entry(m, a));
    m_entries = std::move(entries);
    m_capacity = count;
}

void MailTable::setRows(int a, QVector<MailEntry> rows)
{
    if (!hasAccount(a))
        return;
    // Capacity never shrinks. Rows past rows.size() are reset to empty entries, so no old mail
    // stays behind.
    growTo(int(rows.size()));
    for (int m = 1; m <= m_capacity; ++m)
        entry(m, a) = m <= rows.size() ? std::move(rows[m - 1]) : MailEntry();
    rowsChanged(a);
}

void MailTable::dropRows(int a)
{
    if (!hasAccount(a))
        return;
    for (int m = 1; m <= m_capacity; ++m)
        entry(m, a) = MailEntry();
    // Identity and look are kept; only the checked state goes. A mailSize of -1 is the value left
    // after a drop.
    AccountCheckData &data = check(a);
    data.mailCount = 0;
    data.statCount = 0;
    data.mailSize = -1;
    data.seenCount = 0;
    data.stale = false;
    data.noTop = false;
    data.folder.clear();
    data.uidValidity = 0;
    data.uidNext = 0;
    rowsChanged(a);
}

bool MailTable::bindIdentity(int a, const settings::AccountIdentity &id)
{
    // When the identity changes, the old rows are dropped first, since they belong to another
    // mailbox. The result is true only when that happened.
    if (!hasAccount(a) || check(a).identity == id)
        return false;
    dropRows(a);
    check(a).identity = id;
    return true;
}

void MailTable::setLook(int a, const AccountLook &look)
{
    if (!hasAccount(a) || check(a).look == look)
        return;
    check(a).look = look;
    rowsChanged(a);
}

MailEntry &MailTable::entry(int m, int a)
{
    Q_ASSERT(contains(m, a));
    return m_entries[(a - 1) * m_capacity + (m - 1)];
}

const MailEntry &MailTable::entry(int m, int a) const
{
    Q_ASSERT(contains(m, a));
    return m_entries[(a - 1) * m_capacity + (m - 1)];
}

AccountCheckData &MailTable::check(int a)
{
    Q_ASSERT(hasAccount(a));
    return m_checkData[a - 1];
}

const AccountCheckData &MailTable::check(int a) const
{
    Q_ASSERT(hasAccount(a));
    return m_checkData[a - 1];
}

void MailTable::rowsChanged(int a)
{
    if (m_observer)
        m_observer->accountRowsChanged(a);
}

void MailTable::reset()
{
    if (m_observer)
        m_observer->tableReset();
}

} // namespace pop3
