#pragma once
// itemform: the seasonal item, one of twelve pictures (one per month) in a shaped window that
// can be dragged anywhere. There is at most one item.

#include "mascot/shaped_form.h"
#include "mascot/twips_scale.h"
#include "mascot/window_drag.h"

#include <QImage>

#include <array>
#include <functional>

namespace mascot {

class itemform : public ShapedForm {
    Q_OBJECT
public:
    // canMove: the busy guard, asked before every move (CanAct with 0).
    itemform(const std::array<QImage, 12> &pic_item, TwipsScale scale, std::function<bool()> canMove);

    // Item `no` (0..11, the month less one) with its bottom-right corner at (x, y) twips.
    // A corner that would put part of the item off the screen is moved in as far as needed.
    void ShowItem(int no, int x, int y);
    // Moves a shown item back whole onto the screen it is on (or the primary one).
    void keepOnScreen();
    int itemNo() const { return isLoaded() ? m_no : -1; }
    // The window's right and bottom edges, twips (what is stored at exit).
    double rightTwips() const { return double(x() + width()) * m_scale.x; }
    double bottomTwips() const { return double(y() + height()) * m_scale.y; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const std::array<QImage, 12> &m_pictures;
    TwipsScale m_scale;
    std::function<bool()> m_canMove;
    WindowDrag m_drag{*this};
    int m_no = -1;
};

} // namespace mascot
