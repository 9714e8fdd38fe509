// The list model observes the message table: a change of one account's rows reaches exactly
// those rows of the model, through the model's own signals, checked by Qt's model tester.

#include "mailform/mail_list_model.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>

#include <gtest/gtest.h>

using mailform::MailListModel;
using mailform::MailListRow;

namespace {

// Builds `count` entries whose subjects are the tag plus the 1-based message number, so rows(3,
// "a") gives a1, a2, a3.
QVector<pop3::MailEntry> rows(int count, const QString &tag)
{
    QVector<pop3::MailEntry> out(count);
    for (int m = 1; m <= count; ++m)
        out[m - 1].subjectText = tag + QString::number(m);
    return out;
}

// Sets the account's mail count and then hands the table the new rows; the tests expect the
// model's signals to have arrived once this returns.
void list(pop3::MailTable &table, int a, int count, const QString &tag)
{
    table.check(a).mailCount = count;
    table.setRows(a, rows(count, tag));
}

QString subject(const MailListModel &model, int row)
{
    return model.data(model.index(row, mailform::ColSubject)).toString();
}

class MailListModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        table.create(2);
        list(table, 1, 3, QStringLiteral("a"));
        list(table, 2, 2, QStringLiteral("b"));
        table.setLook(1, pop3::AccountLook{QStringLiteral("Home"), 0x000000, 0xFFFFFF, 0, {}});
        table.setLook(2, pop3::AccountLook{QStringLiteral("Work"), 0xFF0000, 0xFFFFFF, 0, {}});
        // Pairs are (account, message), so model rows 0–2 are account 1's and rows 3–4 are account
        // 2's.
        model.showRows(table, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}});
    }

    pop3::MailTable table;
    MailListModel model;
    // Declared after the model, so the tester is built after it and destroyed before it; the fatal
    // mode aborts the test on any broken model contract.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(MailListModelTest, AnAccountsNewRowsReachOnlyItsRows)
{
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // Account 1 falls from 3 rows to 1: model rows 1..2 are removed, row 0 now reads c1, and
    // account 2's rows move up to 1..2.
    list(table, 1, 1, QStringLiteral("c")); // account 1 now lists one message
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), 2);
    EXPECT_EQ(subject(model, 0), QStringLiteral("c1"));
    EXPECT_EQ(subject(model, 1), QStringLiteral("b1"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 0) << "account 2's rows are not touched";

    changed.clear();
    // Same count as before, so no rows are removed and a single dataChanged covers rows 1..2.
    list(table, 2, 2, QStringLiteral("d"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 2);
    EXPECT_EQ(subject(model, 2), QStringLiteral("d2"));
    EXPECT_EQ(reset.size(), 0) << "no reset for a change of one account";
}

TEST_F(MailListModelTest, StaleRowsAreGreyedAndATableMadeAnewLeavesNothingBehind)
{
    table.check(2).stale = true;
    table.rowsChanged(2);
    // Model row 3 is account 2's first message, which is stale; row 0 belongs to account 1.
    EXPECT_EQ(model.data(model.index(3, mailform::ColFrom), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
    EXPECT_EQ(model.data(model.index(0, mailform::ColFrom), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));

    // A table made anew drops every row the model listed.
    table.create(1); // the options editor removed account 2
    EXPECT_EQ(model.rowCount(), 0) << "a new table lists nothing yet";

    list(table, 1, 2, QStringLiteral("e"));
    model.showRows(table, {{1, 1}, {1, 2}});
    // Dropping account 1's rows empties a model that listed only that account.
    table.dropRows(1);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(MailListModelLifetime, AModelGoneNoLongerObserves)
{
    pop3::MailTable table;
    table.create(1);
    {
        MailListModel model;
        model.showRows(table, {});
        // The model registers itself with the table while it lives and is gone from it after its
        // destructor.
        EXPECT_NE(table.observer(), nullptr);
    }
    EXPECT_EQ(table.observer(), nullptr);
    list(table, 1, 2, QStringLiteral("x")); // nobody to tell; must not reach a dead model
}

TEST(MailListModelLifetime, ATableGoneFirstLeavesAnEmptyModel)
{
    MailListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    {
        pop3::MailTable table;
        table.create(1);
        list(table, 1, 2, QStringLiteral("x"));
        model.showRows(table, {{1, 1}, {1, 2}});
        ASSERT_EQ(model.rowCount(), 2);
    }
    // The table went first, so the model lists nothing and hands out no entry.
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.entryOf(0), nullptr);
}

} // namespace
