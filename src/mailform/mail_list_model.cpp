/*
 * Presents the rows of the mail list as a Qt table model whose cells are looked up in the observed
 * message table each time they are drawn. A row holds only an account, a message number and a new
 * flag. showRows installs the rows together with the table to watch, and watch registers the model
 * as that table's observer. The table's callbacks feed revalidate, which drops rows whose entry is
 * gone and signals a redraw of the rest, while tableDestroyed empties the model. data reaches
 * entries through entryOf, so a row whose message is no longer listed shows blank sender and
 * subject.
 */
#include "mailform/mail_list_model.h"

#include "mailform/mail_grid.h"

#include <QBrush>

namespace mailform {
namespace {

// Shown in the mark column for entries whose junkMark is set.
const QString kMark = QStringLiteral("○");
// Shown in the new column for rows flagged isNew.
const QString kNew = QStringLiteral("N");

} // namespace

MailListModel::MailListModel(QObject *parent) : QAbstractTableModel(parent) {}

MailListModel::~MailListModel()
{
    // Unregisters from the table so that it cannot call back into a destroyed model.
    watch(nullptr);
}

void MailListModel::watch(const pop3::MailTable *table)
{
    // The observer is cleared only while it is still this model, so an observer the table took
    // since then is left in place.
    if (m_table && m_table->observer() == this)
        m_table->setObserver(nullptr);
    m_table = table;
    if (m_table)
        m_table->setObserver(this);
}

void MailListModel::accountRowsChanged(int a)
{
    revalidate(a);
}

void MailListModel::tableReset()
{
    // Zero stands for every account, since after a reset any row may be stale.
    revalidate(0);
}

void MailListModel::tableDestroyed()
{
    // The table is going away, so the pointer and every row are dropped inside one reset; from
    // then on entryOf returns null for any row.
    beginResetModel();
    m_table = nullptr;
    m_rows = {};
    endResetModel();
}

void MailListModel::revalidate(int a)
{
    // From the bottom, so each removal leaves the indexes above it as they were.
    for (qsizetype row = m_rows.size() - 1; row >= 0;) {
        // Rows of another account, and rows whose entry is still listed, are passed over one by
        // one.
        if ((a != 0 && m_rows[row].account != a) || entryOf(int(row))) {
            --row;
            continue;
        }
        qsizetype first = row;
        // Widens the stale run upward while the row above is stale too, so each contiguous block
        // is removed with one signal pair; for example, with rows 2 to 4 stale and row 1 still
        // listed, first stops at 2 and three rows go at once.
        while (first > 0 && (a == 0 || m_rows[first - 1].account == a) && !entryOf(int(first - 1)))
            --first;
        beginRemoveRows(QModelIndex(), int(first), int(row));
        m_rows.remove(first, row - first + 1);
        endRemoveRows();
        // The row just above the removed block ended the inner loop's test, but the outer loop
        // checks it again on its own.
        row = first - 1;
    }
    // The redraw spans the first to the last remaining row of the account, so rows of other
    // accounts lying between them are redrawn as well.
    int top = -1;
    int bottom = -1;
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (a != 0 && m_rows[row].account != a)
            continue;
        if (top < 0)
            top = int(row);
        bottom = int(row);
    }
    // top stays -1 when no row of the account is left, and then nothing is signalled.
    if (top >= 0)
        Q_EMIT dataChanged(index(top, 0), index(bottom, kMailColumns - 1));
}

int MailListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MailListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kMailColumns;
}

const pop3::MailEntry *MailListModel::entryOf(int row) const
{
    // Null for no table and for any row outside the list, so callers need no range check of their
    // own.
    if (!m_table || row < 0 || row >= m_rows.size())
        return nullptr;
    const MailListRow &r = m_rows[row];
    // Only the rows the account lists now are messages; the slots after them hold nothing
    // that is on the server.
    if (!m_table->contains(r.message, r.account) || r.message > m_table->check(r.account).mailCount)
        return nullptr;
    return &m_table->entry(r.message, r.account);
}

QVariant MailListModel::data(const QModelIndex &index, int role) const
{
    // Guards against a view asking for a row the model no longer holds.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const MailListRow &r = m_rows[index.row()];
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        const pop3::MailEntry *e = entryOf(index.row());
        switch (col) {
        case ColNew:
            // The new mark, like the account and message columns, comes from the row itself and
            // stays even when the entry is gone, while sender and subject blank out.
            return r.isNew ? kNew : QString();
        case ColMark:
            return e && e->junkMark ? kMark : QString();
        case ColFrom:
            return e ? e->fromText : QString();
        case ColSubject:
            return e ? e->subjectText : QString();
        case ColAccount:
            return QString::number(r.account);
        case ColMessage:
            return QString::number(r.message);
        default:
            return QString();
        }
    }
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
        // Colours apply to columns up to ColAccount; the message column keeps the view's default
        // colours, as does any account the table lacks.
        if (col > ColAccount || !m_table || !m_table->hasAccount(r.account))
            return {};
        // The rows of an account whose last check failed are shown greyed: no run acts on
        // them until a check of the account goes through again.
        if (role == Qt::ForegroundRole && !m_table->actionable(r.account))
            return QBrush(Qt::gray);
        return QBrush(colourFromBgr(role == Qt::ForegroundRole ? m_table->check(r.account).look.textColour
                                                               : m_table->check(r.account).look.backColour));
    case Qt::FontRole:
        // A retrieved message shows sender and subject in bold.
        if (col == ColFrom || col == ColSubject) {
            const pop3::MailEntry *e = entryOf(index.row());
            // Bold only when a body has been retrieved; m_boldFont is a default QFont until
            // setBoldFont is called.
            if (e && !e->bodyText.isEmpty())
                return m_boldFont;
        }
        return {};
    case Qt::DecorationRole:
        if (col == ColAttach) {
            const pop3::MailEntry *e = entryOf(index.row());
            // The picture is returned only when one has been set and the entry has an attachment.
            if (e && e->hasAttach && !m_attachPicture.isNull())
                return m_attachPicture;
        }
        return {};
    default:
        return {};
    }
}

QVariant MailListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers come from m_headers; anything else falls back to the base
    // class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kMailColumns)
        return m_headers[size_t(section)];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags MailListModel::flags(const QModelIndex &index) const
{
    // Rows can be selected but never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void MailListModel::showRows(const pop3::MailTable &table, QVector<MailListRow> rows)
{
    beginResetModel();
    // Watching inside the reset means views never see the new rows against the old table.
    watch(&table);
    m_rows = std::move(rows);
    endResetModel();
}

void MailListModel::clearRows()
{
    // An empty list is left alone, so views are not reset for nothing.
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows = {};
    endResetModel();
}

void MailListModel::refreshRows()
{
    // Covers every row and column, since marks and bodies change in the table without any observer
    // call.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_rows.size()) - 1, kMailColumns - 1));
}

void MailListModel::refreshRow(int row)
{
    if (row >= 0 && row < m_rows.size())
        Q_EMIT dataChanged(index(row, 0), index(row, kMailColumns - 1));
}

void MailListModel::setHeaderText(int col, const QString &text)
{
    // Out-of-range columns and unchanged text are ignored, so headerDataChanged fires only on a
    // real change.
    if (col < 0 || col >= kMailColumns || m_headers[size_t(col)] == text)
        return;
    m_headers[size_t(col)] = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
}

} // namespace mailform
