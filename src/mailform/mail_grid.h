#pragma once
// lvwMailBox: the list's grid. Row 0 is the fixed header row and rows 1.. are messages, as
// the handlers count them; widths are kept in twips so stored layouts never drift.

#include <QPixmap>
#include <QStringList>
#include <QTableWidget>

#include <array>

namespace mailform {

class MailGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 7;
    // Columns: "N" mark, "○" mark, attachment picture, sender, subject, account, message.
    enum Column { ColNew = 0, ColMark = 1, ColAttach = 2, ColFrom = 3, ColSubject = 4, ColAccount = 5, ColMessage = 6 };

    explicit MailGrid(QWidget *parent = nullptr);

    // Rows including the header row (the design's Rows).
    int rowCountWithHeader() const { return rowCount() + 1; }
    // Back to the header row alone.
    void clearMessageRows() { setRowCount(0); }
    // Inserts a message row from tab-separated cell texts at design row `position`
    // (1.. ; past the end appends); returns the design row of the new row.
    int insertMessageRow(const QString &tabSeparated, int position);

    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString &text);
    void setRowColours(int row, const QColor &text, const QColor &background);
    void setBold(int row, int col, bool bold);
    bool isBold(int row, int col) const;
    void setCellPicture(int row, int col, const QPixmap &picture);
    bool hasCellPicture(int row, int col) const;

    // The design's row-major text array over all rows including the header.
    int faIndex(int row, int col) const { return row * kColumns + col; }
    QString textAt(int index) const { return cellText(index / kColumns, index % kColumns); }

    void setColumnWidthTwips(int col, int twips);
    int columnWidthTwips(int col) const { return m_widthTwips[size_t(col)]; }
    int rowHeightPx() const;

    // Current design row (0 when no message row is current).
    int currentDesignRow() const { return currentRow() + 1; }
    void setCurrentDesignRow(int row) { setCurrentCell(row - 1, 0); }

    // Clicking a cell selects its row as the current row and reports it.
Q_SIGNALS:
    void rowClicked();
    void rowDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QTableWidgetItem *itemAt(int row, int col) const;
    std::array<int, kColumns> m_widthTwips{};
    bool m_settingWidth = false;
};

// The grid font: a Japanese UI font at 9 points, with fallbacks.
QFont japaneseListFont();

// 0x00BBGGRR as stored to a colour.
QColor colourFromBgr(qint32 value);

} // namespace mailform
