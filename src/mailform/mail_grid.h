#pragma once
// lvwMailBox: the list's grid, a table view over MailListModel. Row 0 is the fixed header
// row and rows 1.. are messages, as the handlers count them; widths are kept in twips so
// stored layouts never drift.

#include "mailform/mail_list_model.h"

#include <QTableView>

#include <array>

namespace mailform {

class MailGrid : public QTableView {
    Q_OBJECT
public:
    using enum MailColumn; // MailGrid::ColMark and the rest, as the handlers name them
    static constexpr int kColumns = kMailColumns;

    explicit MailGrid(QWidget *parent = nullptr);

    MailListModel *listModel() const { return m_model; }
    // The attachment picture of column 2; rows are at least as high as it.
    void setAttachPicture(const QPixmap &picture);

    // Rows including the header row (the design's Rows).
    int rowCountWithHeader() const { return m_model->rowCount() + 1; }
    // Back to the header row alone.
    void clearMessageRows() { m_model->clearRows(); }

    // Cells by design row (0 is the header row).
    QString cellText(int row, int col) const;
    QColor cellTextColour(int row, int col) const;
    QColor cellBackColour(int row, int col) const;
    bool isBold(int row, int col) const;
    bool hasCellPicture(int row, int col) const;

    // The design's row-major text array over all rows including the header.
    int faIndex(int row, int col) const { return row * kColumns + col; }
    QString textAt(int index) const { return cellText(index / kColumns, index % kColumns); }

    // Widths in twips. The stored width is what the layout keeps; the width of a column (the
    // design's ColWidth) is the same, except that the subject column gives up the scroll bar's
    // share (kScrollBarTwips) while more rows are listed than fit. The share follows the rows
    // and the grid's height, so a stored width never grows or shrinks by it.
    // The clip column is shown at least as wide as the clip; what it takes beyond its stored
    // width comes off the subject column, so the columns' total stays.
    void setStoredWidthTwips(int col, int twips);
    int storedWidthTwips(int col) const { return m_widthTwips[size_t(col)]; }
    // Sets the width as shown (the stored width is that plus the share).
    void setColumnWidthTwips(int col, int twips);
    int columnWidthTwips(int col) const { return m_widthTwips[size_t(col)] - shareOf(col); }
    // The twips the subject column gives up now for the scroll bar (0 or kScrollBarTwips).
    int scrollBarShareTwips() const { return m_shareTwips; }
    // Whole message rows that fit under the header row.
    int visibleRows() const;
    // The share as the rows and the height now give it (also called on every change of them).
    void updateScrollBarShare();
    int rowHeightPx() const;
    // The narrowest the clip column is shown: the clip and a 2-pixel margin either side.
    int clipColumnMinPx() const;

    // Current design row (0 when no message row is current).
    int currentDesignRow() const { return currentIndex().isValid() ? currentIndex().row() + 1 : 0; }
    void setCurrentDesignRow(int row);

Q_SIGNALS:
    // A click on a cell (it made that row the current row).
    void rowClicked();
    void rowDoubleClicked();
    // Enter on the current row (open it).
    void rowActivated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Space marks and unmarks the current row as a click does; Enter opens it.
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    QModelIndex cellIndex(int row, int col) const;
    // Pixels the clip column is shown wider than stored.
    int clipExtraPx() const;
    void applyColumnWidths();
    int shareOf(int col) const { return col == ColSubject ? m_shareTwips : 0; }
    void recordUserWidth(int col, int px);
    // The whole of a message row in viewport coordinates.
    QRect rowRect(int tableRow) const;

    MailListModel *m_model = nullptr;
    std::array<int, kColumns> m_widthTwips{};
    int m_shareTwips = 0;
    bool m_settingWidth = false;
};

// The grid font: a Japanese UI font at 9 points, with fallbacks.
QFont japaneseListFont();

// 0x00BBGGRR as stored to a colour.
QColor colourFromBgr(qint32 value);

} // namespace mailform
