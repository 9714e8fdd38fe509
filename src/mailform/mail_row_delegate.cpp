/*
 * Paints list cells with the style's item drawing, but with the selection and focus states
 * removed, so each cell keeps the colours the model gives it. For the attachment column the
 * decoration is taken out of the style option and drawn afterwards by drawCellPicture. That
 * picture is drawn centred at its device-independent size and clipped to the cell.
 */
#include "mailform/mail_row_delegate.h"

#include "mailform/mail_list_model.h"

#include <QApplication>
#include <QPainter>

namespace mailform {

void MailRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Without these flags the style does not fill the cell with the highlight colour.
    cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QPixmap picture;
    if (index.column() == ColAttach) {
        // The clip is drawn by hand, centred and unscaled, instead of as a left-aligned icon.
        picture = index.data(Qt::DecorationRole).value<QPixmap>();
        // All three are emptied so the style neither draws the icon nor keeps room for it.
        cell.icon = QIcon();
        cell.features &= ~QStyleOptionViewItem::HasDecoration;
        cell.decorationSize = QSize();
    }
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (!picture.isNull())
        drawCellPicture(painter, option.rect, picture);
}

void MailRowDelegate::drawCellPicture(QPainter *painter, const QRect &cell, const QPixmap &picture)
{
    const QSize size = picture.deviceIndependentSize().toSize();
    // For example, a 16 by 16 picture in a 40 by 20 cell at (100, 0) lands at (112, 2); a picture
    // larger than the cell gets negative offsets.
    const QRect target(cell.x() + (cell.width() - size.width()) / 2, cell.y() + (cell.height() - size.height()) / 2,
                       size.width(), size.height());
    painter->save();
    // The clip keeps an oversized picture inside its cell, and save and restore keep the clip from
    // reaching later cells.
    painter->setClipRect(cell);
    painter->drawPixmap(target, picture);
    painter->restore();
}

} // namespace mailform
