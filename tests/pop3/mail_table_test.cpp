/*
 * Checks the two-dimensional mail table, addressed as (mail number, account number), both starting
 * at 1. create sets the account count and resets every account to ten empty slots with zeroed
 * check data, even on a table already in use. growTo only ever raises the capacity, keeping every
 * entry at its number and the per-account check data; resizeAccounts changes the number of
 * accounts, keeping the capacity and the accounts that remain. expectSame compares the text and
 * flag fields that sample fills in.
 */
#include "pop3/mail_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using pop3::MailEntry;
using pop3::MailTable;

namespace {

// Each field gets a tag-dependent or marked value, so an entry that moved to another slot or was
// reset no longer compares equal to its sample.
MailEntry sample(const QString &tag)
{
    MailEntry e;
    e.fromText = u"from "_s + tag;
    e.subjectText = u"subject "_s + tag;
    e.junkMark = -1;
    e.hasAttach = -1;
    e.attachNames = u"\"a.pdf\" "_s;
    e.bodyText = u"body "_s + tag;
    return e;
}

// Only these six fields are compared; where names the slot in any failure message.
void expectSame(const MailEntry &got, const MailEntry &want, const char *where)
{
    EXPECT_EQ(got.fromText, want.fromText) << where;
    EXPECT_EQ(got.subjectText, want.subjectText) << where;
    EXPECT_EQ(got.junkMark, want.junkMark) << where;
    EXPECT_EQ(got.hasAttach, want.hasAttach) << where;
    EXPECT_EQ(got.attachNames, want.attachNames) << where;
    EXPECT_EQ(got.bodyText, want.bodyText) << where;
}

} // namespace

TEST(MailTable, CreatedEmptyWithCapacityTen)
{
    MailTable table;
    table.create(3);
    EXPECT_EQ(table.accountCount(), 3);
    EXPECT_EQ(table.capacity(), 10);
    // contains accepts mail numbers 1 to capacity and accounts 1 to accountCount; zero is out of
    // range in either position.
    EXPECT_TRUE(table.contains(10, 3));
    EXPECT_FALSE(table.contains(11, 1));
    EXPECT_FALSE(table.contains(1, 4));
    EXPECT_FALSE(table.contains(0, 1));
    EXPECT_FALSE(table.contains(1, 0));
    for (int a = 1; a <= 3; ++a) {
        EXPECT_EQ(table.check(a).mailCount, 0);
        for (int m = 1; m <= 10; ++m)
            expectSame(table.entry(m, a), MailEntry{}, "fresh table");
    }
}

TEST(MailTable, GrowingKeepsEveryEntryAndNeverShrinks)
{
    MailTable table;
    table.create(2);
    table.entry(1, 1) = sample(u"1/1"_s);
    table.entry(10, 1) = sample(u"10/1"_s);
    table.entry(3, 2) = sample(u"3/2"_s);
    table.entry(10, 2) = sample(u"10/2"_s);
    table.check(2).mailCount = 10;

    // Growing from 10 to 250 keeps slots 1 and 10 of both accounts where they were, fills 11 to
    // 250 with empty entries and leaves mailCount alone.
    table.growTo(250);
    EXPECT_EQ(table.capacity(), 250);
    expectSame(table.entry(1, 1), sample(u"1/1"_s), "1/1 after growth");
    expectSame(table.entry(10, 1), sample(u"10/1"_s), "10/1 after growth");
    expectSame(table.entry(3, 2), sample(u"3/2"_s), "3/2 after growth");
    expectSame(table.entry(10, 2), sample(u"10/2"_s), "10/2 after growth");
    expectSame(table.entry(11, 1), MailEntry{}, "new slot of account 1");
    expectSame(table.entry(250, 2), MailEntry{}, "new slot of account 2");
    EXPECT_EQ(table.check(2).mailCount, 10);

    // A target below the current capacity changes nothing: capacity stays 250 and entries stay
    // put.
    table.growTo(12);
    EXPECT_EQ(table.capacity(), 250);
    expectSame(table.entry(10, 2), sample(u"10/2"_s), "after a smaller count");
}

TEST(MailTable, CreatedAnewIsEmptyAgain)
{
    MailTable table;
    table.create(1);
    table.growTo(40);
    table.entry(40, 1) = sample(u"x"_s);
    table.check(1).mailCount = 40;
    table.check(1).mailSize = 123456;

    // Re-creating drops the grown capacity back to 10 and clears both the entries and the count
    // and size of each account.
    table.create(2);
    EXPECT_EQ(table.capacity(), 10);
    EXPECT_EQ(table.accountCount(), 2);
    expectSame(table.entry(1, 1), MailEntry{}, "re-created");
    EXPECT_EQ(table.check(1).mailCount, 0);
    EXPECT_EQ(table.check(1).mailSize, 0);
}

TEST(MailTable, ResizingAccountsKeepsTheRemainingOnes)
{
    MailTable table;
    table.create(3);
    table.growTo(15);
    table.entry(15, 2) = sample(u"15/2"_s);
    table.check(2).seenCount = 7;

    // Dropping account 3 keeps capacity 15 and account 2's entry and seenCount; adding two
    // accounts later gives them empty slots up to that capacity.
    table.resizeAccounts(2);
    EXPECT_EQ(table.accountCount(), 2);
    EXPECT_EQ(table.capacity(), 15);
    expectSame(table.entry(15, 2), sample(u"15/2"_s), "kept account");
    EXPECT_EQ(table.check(2).seenCount, 7);

    table.resizeAccounts(4);
    expectSame(table.entry(15, 2), sample(u"15/2"_s), "after adding accounts");
    expectSame(table.entry(1, 4), MailEntry{}, "added account");
}
