#pragma once
// The list's rows as a model over the message table. A row keeps only which entry it shows
// (account and message number, the handlers' way of finding it) and whether it counts as
// new; sender, subject, "○", bold, the clip and the account's colours are read from the
// table when drawn, so a
// rebuild copies no text and the marks can never disagree with the table. The model observes
// the table: when an account's rows change, its rows here are redrawn, and those the account
// no longer lists are removed, with the model's own signals.

#include "pop3/mail_table.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QVector>

#include <array>

namespace mailform {

// Columns: "N" mark, "○" mark, attachment picture, sender, subject, account, message.
enum MailColumn : int {
    ColNew = 0,
    ColMark = 1,
    ColAttach = 2,
    ColFrom = 3,
    ColSubject = 4,
    ColAccount = 5,
    ColMessage = 6,
    kMailColumns = 7
};

struct MailListRow {
    qint32 account = 0;
    qint32 message = 0;
    bool isNew = false;
};

class MailListModel : public QAbstractTableModel, private pop3::MailTableObserver {
    Q_OBJECT
public:
    explicit MailListModel(QObject *parent = nullptr);
    ~MailListModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Replaces every row. Each account's rows take their colours from the table's look of it.
    void showRows(const pop3::MailTable &table, QVector<MailListRow> rows);
    void clearRows();
    // The table changed under the rows (marks, bodies): redraw them.
    void refreshRows();
    void refreshRow(int row);

    const MailListRow &row(int row) const { return m_rows[row]; }
    // The entry row `row` shows, or null when the account no longer lists it (the table was
    // made anew, or the account's rows were dropped or shortened since the fill).
    const pop3::MailEntry *entryOf(int row) const;

    void setHeaderText(int col, const QString &text);
    void setAttachPicture(const QPixmap &picture) { m_attachPicture = picture; }
    const QPixmap &attachPicture() const { return m_attachPicture; }
    void setBoldFont(const QFont &font) { m_boldFont = font; }

private:
    // pop3::MailTableObserver
    void accountRowsChanged(int a) override;
    void tableReset() override;
    void tableDestroyed() override;
    // Removes the rows of account `a` (0: any) that the table no longer lists and redraws
    // the others of it.
    void revalidate(int a);
    void watch(const pop3::MailTable *table);

    const pop3::MailTable *m_table = nullptr;
    QVector<MailListRow> m_rows;
    std::array<QString, kMailColumns> m_headers;
    QPixmap m_attachPicture;
    QFont m_boldFont;
};

} // namespace mailform
