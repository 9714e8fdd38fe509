#include "mail_grid.h"

#include "platform/twips.h"
#include "platform/ui_font.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QMouseEvent>

namespace mailform {
namespace {

// The attachment picture is larger than its narrow column: it is drawn scaled into the cell,
// whole, rather than cut off.
class CellPictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        plain.icon = QIcon();
        plain.features &= ~QStyleOptionViewItem::HasDecoration;
        plain.decorationSize = QSize();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
        const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
        if (picture.isNull())
            return;
        const QRect cell = option.rect.adjusted(1, 1, -1, -1);
        const QSize size = picture.size().scaled(cell.size(), Qt::KeepAspectRatio);
        const QRect target(cell.x() + (cell.width() - size.width()) / 2, cell.y() + (cell.height() - size.height()) / 2,
                           size.width(), size.height());
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(target, picture);
        painter->restore();
    }
};

} // namespace

QFont japaneseListFont()
{
    return platform::japaneseUiFont();
}

QColor colourFromBgr(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

MailGrid::MailGrid(QWidget *parent) : QTableWidget(0, kColumns, parent)
{
    setFont(japaneseListFont());
    setHorizontalHeaderLabels(QStringList(kColumns, QString()));
    verticalHeader()->hide();
    const int rowHeight = QFontMetrics(font()).height() + 4;
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setFixedHeight(rowHeight);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setShowGrid(true);
    setIconSize(QSize(rowHeight - 2, rowHeight - 2));
    setItemDelegateForColumn(ColAttach, new CellPictureDelegate(this));
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A width the user drags is remembered in twips; widths set in code keep their exact twips.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int px) {
        if (!m_settingWidth && col >= 0 && col < kColumns)
            m_widthTwips[size_t(col)] = platform::pixelsToTwipsX(px);
    });
}

int MailGrid::rowHeightPx() const
{
    return verticalHeader()->defaultSectionSize();
}

int MailGrid::insertMessageRow(const QString &tabSeparated, int position)
{
    const QStringList cells = tabSeparated.split(QLatin1Char('\t'));
    const int tableRow = qBound(0, position - 1, rowCount());
    insertRow(tableRow);
    for (int col = 0; col < kColumns; ++col)
        setItem(tableRow, col, new QTableWidgetItem(col < cells.size() ? cells[col] : QString()));
    return tableRow + 1;
}

QTableWidgetItem *MailGrid::itemAt(int row, int col) const
{
    if (row < 1 || col < 0 || col >= kColumns)
        return nullptr;
    return item(row - 1, col);
}

QString MailGrid::cellText(int row, int col) const
{
    if (row == 0) {
        const QTableWidgetItem *header = horizontalHeaderItem(col);
        return header ? header->text() : QString();
    }
    const QTableWidgetItem *cell = itemAt(row, col);
    return cell ? cell->text() : QString();
}

void MailGrid::setCellText(int row, int col, const QString &text)
{
    if (row == 0) {
        if (col >= 0 && col < kColumns)
            setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        return;
    }
    if (QTableWidgetItem *cell = itemAt(row, col))
        cell->setText(text);
}

void MailGrid::setRowColours(int row, const QColor &text, const QColor &background)
{
    for (int col = 0; col <= ColAccount; ++col) {
        if (QTableWidgetItem *cell = itemAt(row, col)) {
            cell->setForeground(text);
            cell->setBackground(background);
        }
    }
}

void MailGrid::setBold(int row, int col, bool bold)
{
    if (QTableWidgetItem *cell = itemAt(row, col)) {
        QFont f = font();
        f.setBold(bold);
        cell->setFont(f);
    }
}

bool MailGrid::isBold(int row, int col) const
{
    const QTableWidgetItem *cell = itemAt(row, col);
    return cell && cell->font().bold();
}

void MailGrid::setCellPicture(int row, int col, const QPixmap &picture)
{
    if (QTableWidgetItem *cell = itemAt(row, col))
        cell->setData(Qt::DecorationRole, picture.isNull() ? QVariant() : QVariant(picture));
}

bool MailGrid::hasCellPicture(int row, int col) const
{
    const QTableWidgetItem *cell = itemAt(row, col);
    return cell && cell->data(Qt::DecorationRole).isValid();
}

void MailGrid::setColumnWidthTwips(int col, int twips)
{
    if (col < 0 || col >= kColumns)
        return;
    m_widthTwips[size_t(col)] = qMax(0, twips);
    m_settingWidth = true;
    setColumnWidth(col, platform::twipsToPixelsX(m_widthTwips[size_t(col)]));
    setColumnHidden(col, m_widthTwips[size_t(col)] == 0);
    m_settingWidth = false;
}

// A click below the last row would otherwise toggle whichever row was current before.
void MailGrid::mousePressEvent(QMouseEvent *event)
{
    QTableWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        Q_EMIT rowClicked();
}

void MailGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        Q_EMIT rowDoubleClicked();
}

} // namespace mailform
