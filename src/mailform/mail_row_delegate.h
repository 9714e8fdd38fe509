#pragma once
// Draws one cell of the list: the account's colours, bold sender and subject of a retrieved
// message, the marks, and the attachment clip at its own size. The current row is framed by
// the grid, so no cell is filled with the selection colour: the account's colours stay.

#include <QStyledItemDelegate>

namespace mailform {

class MailRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // A cell picture at its own size, centred in `cell` and cut to it.
    static void drawCellPicture(QPainter *painter, const QRect &cell, const QPixmap &picture);
};

} // namespace mailform
