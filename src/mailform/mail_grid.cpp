/*
 * Builds the message list as a QTableView over MailListModel, with fixed-height rows sized to the
 * font and the attachment picture. Column widths live in m_widthTwips and reach the view only
 * through applyColumnWidths, which takes the scroll-bar share off the subject column, widens the
 * clip column to fit the picture at the subject's expense, and hides any column stored at zero.
 * updateScrollBarShare recomputes the share on row changes, model resets and relayouts, and
 * resizes. Widths the user drags return through recordUserWidth, while m_settingWidth keeps widths
 * set in code from being recorded. Cells are reached by design row, row 0 being the header.
 */
#include "mailform/mail_grid.h"

#include "mailform/mail_row_delegate.h"
#include "platform/twips.h"
#include "platform/ui_font.h"
#include "settings/checker_options.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace mailform {
namespace {

constexpr int kClipMarginPx = 2;
constexpr int kFramePx = 2;

} // namespace

QFont japaneseListFont()
{
    return platform::japaneseUiFont();
}

QColor colourFromBgr(qint32 value)
{
    // The low byte is red, the next green and the third blue, and the top byte is ignored:
    // 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

MailGrid::MailGrid(QWidget *parent) : QTableView(parent), m_model(new MailListModel(this))
{
    setFont(japaneseListFont());
    // The bold font is taken after setFont, so it matches the list font in all but weight.
    QFont bold = font();
    bold.setBold(true);
    m_model->setBoldFont(bold);
    setModel(m_model);
    setItemDelegate(new MailRowDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // Tab leaves the list for the buttons; the arrow keys move between rows.
    setTabKeyNavigation(false);
    // A sender or subject wider than its column ends in "…", so the cut is seen.
    setTextElideMode(Qt::ElideRight);
    setShowGrid(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // An empty picture here sets row height, header height and column widths before any real
    // picture arrives.
    setAttachPicture(QPixmap());
    // A width the user drags is remembered in twips; widths set in code keep their exact twips.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int px) {
        if (!m_settingWidth && col >= 0 && col < kColumns)
            recordUserWidth(col, px);
    });
    // Every change in the number of rows may cross the number of visible rows, so each one
    // recomputes the share.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, &MailGrid::updateScrollBarShare);
    connect(m_model, &QAbstractItemModel::modelReset, this, &MailGrid::updateScrollBarShare);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &MailGrid::updateScrollBarShare);
}

int MailGrid::visibleRows() const
{
    return settings::visibleMessageRows(height(), rowHeightPx());
}

void MailGrid::updateScrollBarShare()
{
    // The share applies only while more rows exist than fit: 12 rows with 10 visible give
    // kScrollBarTwips, 10 rows give 0.
    const int share = m_model->rowCount() > visibleRows() ? settings::kScrollBarTwips : 0;
    // Widths are reapplied only when the share changes, so resizes and new rows do not reset the
    // columns each time.
    if (share == m_shareTwips)
        return;
    m_shareTwips = share;
    applyColumnWidths();
}

void MailGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateScrollBarShare();
}

void MailGrid::setAttachPicture(const QPixmap &picture)
{
    m_model->setAttachPicture(picture);
    // Text rows are the font height plus 4 px and picture rows the picture's height plus 2 px: a
    // 13 px font with a 16 px picture gives max(17, 18) = 18 px, used for the header too.
    const int textRow = QFontMetrics(font()).height() + 4;
    const int pictureRow = picture.isNull() ? 0 : picture.deviceIndependentSize().toSize().height() + 2;
    const int rowHeight = qMax(textRow, pictureRow);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setFixedHeight(rowHeight);
    applyColumnWidths();
    updateScrollBarShare();
}

int MailGrid::rowHeightPx() const
{
    return verticalHeader()->defaultSectionSize();
}

int MailGrid::clipColumnMinPx() const
{
    const QPixmap &picture = m_model->attachPicture();
    // A 16 px wide picture gives 16 + 2 × 2 = 20 px; no picture gives 0.
    return picture.isNull() ? 0 : picture.deviceIndependentSize().toSize().width() + 2 * kClipMarginPx;
}

int MailGrid::clipExtraPx() const
{
    const int stored = m_widthTwips[ColAttach];
    if (stored <= 0)
        return 0; // a hidden clip column stays hidden
    // When the stored width shows as 15 px and the clip needs 20, the extra is 5; a stored width
    // of 20 px or more gives 0.
    return qMax(0, clipColumnMinPx() - platform::twipsToPixelsX(stored));
}

void MailGrid::applyColumnWidths()
{
    const int extra = clipExtraPx();
    // setColumnWidth fires sectionResized, which must not be taken for a drag by the user.
    m_settingWidth = true;
    for (int col = 0; col < kColumns; ++col) {
        // The share comes off only the subject column, clamped at 0 twips before conversion.
        int px = platform::twipsToPixelsX(qMax(0, m_widthTwips[size_t(col)] - shareOf(col)));
        if (col == ColAttach)
            px += extra;
        else if (col == ColSubject)
            px = qMax(0, px - extra);
        setColumnWidth(col, px);
        // Hiding follows a stored width of exactly 0, not the shown pixels, so a subject squeezed
        // to 0 px stays a visible column.
        setColumnHidden(col, m_widthTwips[size_t(col)] == 0);
    }
    m_settingWidth = false;
}

void MailGrid::setStoredWidthTwips(int col, int twips)
{
    if (col < 0 || col >= kColumns)
        return;
    // A negative width is stored as 0, which hides the column.
    m_widthTwips[size_t(col)] = qMax(0, twips);
    applyColumnWidths();
}

void MailGrid::setColumnWidthTwips(int col, int twips)
{
    if (col >= 0 && col < kColumns)
        setStoredWidthTwips(col, twips + shareOf(col));
}

void MailGrid::recordUserWidth(int col, int px)
{
    if (col == ColAttach) {
        // Never narrower than the clip; once the user sizes it, nothing is borrowed any more,
        // so the subject keeps the width it shows.
        const int shown = qMax(px, clipColumnMinPx());
        m_widthTwips[ColAttach] = platform::pixelsToTwipsX(shown);
        // The subject's shown pixels plus the current share become its stored width, so the next
        // applyColumnWidths gives it the same pixels now that the clip borrows nothing.
        m_widthTwips[ColSubject] = platform::pixelsToTwipsX(columnWidth(ColSubject)) + m_shareTwips;
        if (shown != px) {
            // Widening the column in code would fire sectionResized again; the flag keeps that out
            // of recordUserWidth.
            m_settingWidth = true;
            setColumnWidth(ColAttach, shown);
            m_settingWidth = false;
        }
        return;
    }
    // The subject's shown pixels get back what the clip borrowed and the share, so its stored
    // width is the width it would have without either.
    m_widthTwips[size_t(col)] = platform::pixelsToTwipsX(col == ColSubject ? px + clipExtraPx() : px) + shareOf(col);
}

QModelIndex MailGrid::cellIndex(int row, int col) const
{
    // Design row r is model row r − 1, so design row 1 is the first message.
    return m_model->index(row - 1, col);
}

QString MailGrid::cellText(int row, int col) const
{
    if (row == 0)
        return m_model->headerData(col, Qt::Horizontal).toString();
    return cellIndex(row, col).data().toString();
}

QColor MailGrid::cellTextColour(int row, int col) const
{
    return cellIndex(row, col).data(Qt::ForegroundRole).value<QBrush>().color();
}

QColor MailGrid::cellBackColour(int row, int col) const
{
    return cellIndex(row, col).data(Qt::BackgroundRole).value<QBrush>().color();
}

bool MailGrid::isBold(int row, int col) const
{
    const QVariant f = cellIndex(row, col).data(Qt::FontRole);
    // A cell with no font role counts as not bold.
    return f.isValid() && f.value<QFont>().bold();
}

bool MailGrid::hasCellPicture(int row, int col) const
{
    return !cellIndex(row, col).data(Qt::DecorationRole).value<QPixmap>().isNull();
}

void MailGrid::setCurrentDesignRow(int row)
{
    // The current index is placed in the ColNew column of the row.
    setCurrentIndex(cellIndex(row, ColNew));
}

// A click below the last row would otherwise toggle whichever row was current before.
void MailGrid::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    // Emitted after the base class has handled the press, and only when it lands on a cell.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        Q_EMIT rowClicked();
}

void MailGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        Q_EMIT rowDoubleClicked();
}

void MailGrid::keyPressEvent(QKeyEvent *event)
{
    // Space and Enter act only on a current row with no modifier held, and both keys are accepted
    // either way, so the base class never sees them.
    const bool onRow = currentIndex().isValid() && event->modifiers() == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Space:
        if (onRow)
            Q_EMIT rowClicked();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (onRow)
            Q_EMIT rowActivated();
        event->accept();
        return;
    default:
        QTableView::keyPressEvent(event);
    }
}

QRect MailGrid::rowRect(int tableRow) const
{
    // Rows outside the model, including −1 from an invalid index, give an empty rectangle, which
    // paintEvent and update treat as nothing to draw.
    if (tableRow < 0 || tableRow >= m_model->rowCount())
        return {};
    // The rectangle starts at −horizontalOffset and spans the header's full length, so it covers
    // the whole row however far the list is scrolled.
    return QRect(-horizontalOffset(), rowViewportPosition(tableRow), horizontalHeader()->length(), rowHeight(tableRow));
}

// The current row is framed rather than filled, so its account colours stay readable. The
// frame is the highlight colour while the list has the keyboard focus, grey otherwise, so
// where the keys act is seen.
void MailGrid::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    const QRect row = rowRect(currentIndex().row());
    if (!currentIndex().isValid() || row.isEmpty())
        return;
    QPainter painter(viewport());
    const QColor frame = hasFocus() && isEnabled() ? palette().color(QPalette::Active, QPalette::Highlight)
                                                   : palette().color(QPalette::Disabled, QPalette::Mid);
    // Four strips of kFramePx are drawn inside the row: top, bottom, left and right. bottom() is
    // the row's last pixel, so bottom() − kFramePx + 1 puts the bottom strip on its last two pixel
    // rows.
    painter.fillRect(QRect(row.left(), row.top(), row.width(), kFramePx), frame);
    painter.fillRect(QRect(row.left(), row.bottom() - kFramePx + 1, row.width(), kFramePx), frame);
    painter.fillRect(QRect(row.left(), row.top(), kFramePx, row.height()), frame);
    painter.fillRect(QRect(row.right() - kFramePx + 1, row.top(), kFramePx, row.height()), frame);
    // The clip fills its row's height; it lies over the frame rather than being cut by it.
    const QModelIndex clip = m_model->index(currentIndex().row(), ColAttach);
    const QPixmap picture = clip.data(Qt::DecorationRole).value<QPixmap>();
    // The clip is drawn again over the frame unless its column is hidden.
    if (!picture.isNull() && !isColumnHidden(ColAttach))
        MailRowDelegate::drawCellPicture(&painter, visualRect(clip), picture);
}

void MailGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // The frame's colour depends on focus, so the viewport is repainted when focus arrives or
    // leaves.
    viewport()->update();
}

void MailGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void MailGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Only the old and the new current rows are repainted to move the frame; an invalid previous
    // index gives an empty rectangle.
    viewport()->update(rowRect(previous.row()));
    viewport()->update(rowRect(current.row()));
}

} // namespace mailform
