/*
 * Builds the options windows' controls and places them by twips. Each make function creates the
 * widget under its parent and passes it through made, which sets the object name and any tooltip
 * and then calls place. place converts the twips to pixels through the platform helpers, and a
 * width or height of 0 keeps that side's natural size. For frames, insideOf asks the style where
 * the contents start. keepBelowCaption then moves the children below the caption through
 * shiftFromLayout and grows the frame, recording what moved in the "layoutShift" and
 * "layoutGrowth" properties.
 */
#include "options/controls.h"

#include "platform/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace options {
namespace {

// Names the new control, gives it its tooltip and puts it in place.
template <typename W>
W *made(W *widget, const QString &name, const QString &tip, Twips at)
{
    widget->setObjectName(name);
    // Labels and frames pass an empty tip, so they get no tooltip at all.
    if (!tip.isEmpty())
        widget->setToolTip(tip);
    place(widget, at);
    return widget;
}

} // namespace

void place(QWidget *widget, Twips at)
{
    // With both sizes given, the whole rectangle is converted in one step, and natural size plays
    // no part.
    if (at.width > 0 && at.height > 0) {
        widget->setGeometry(platform::twipsRect(at.left, at.top, at.width, at.height));
        return;
    }
    // The natural size comes first; a given width or height then replaces just that side. For
    // example, {720, 255} keeps both natural sides and only converts the position.
    widget->adjustSize();
    QSize size = widget->size();
    if (at.width > 0)
        size.setWidth(platform::twipsToPixelsX(at.width));
    if (at.height > 0)
        size.setHeight(platform::twipsToPixelsY(at.height));
    widget->setGeometry(QRect(QPoint(platform::twipsToPixelsX(at.left), platform::twipsToPixelsY(at.top)), size));
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, const QString &tip, Twips at)
{
    auto *button = new QPushButton(text, parent);
    // No button takes Enter: in this window Enter must never save or delete anything.
    button->setAutoDefault(false);
    return made(button, name, tip, at);
}

QPushButton *makeBrowseButton(QWidget *parent, const QString &name, Twips at)
{
    QPushButton *button = makeButton(parent, name, QStringLiteral("..."), QStringLiteral("参照"), at);
    // Removing the style's padding leaves the three dots the whole of the small square the button
    // is given.
    button->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
    return button;
}

QCheckBox *makeCheck(QWidget *parent, const QString &name, const QString &text, const QString &tip, Twips at)
{
    return made(new QCheckBox(text, parent), name, tip, at);
}

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &text, const QString &tip, Twips at)
{
    return made(new QRadioButton(text, parent), name, tip, at);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, Twips at)
{
    return made(new QLabel(text, parent), name, QString(), at);
}

QLineEdit *makeTextBox(QWidget *parent, const QString &name, const QString &tip, Twips at)
{
    return made(new QLineEdit(parent), name, tip, at);
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, Twips at)
{
    return made(new QGroupBox(caption, parent), name, QString(), at);
}

QRect insideOf(QGroupBox *frame)
{
    // The option is filled as the style would fill it for this box, with the title, frame and
    // label, so the contents rectangle it returns starts below the caption.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, frame);
}

void keepBelowCaption(QGroupBox *frame)
{
    const QRect inside = insideOf(frame);
    const QList<QWidget *> children = frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // shift is the furthest any direct child sits above the inside's top. Children already below
    // give negative values, so shift never drops below 0. For example, an inside top of 20 and a
    // child at y 12 give a shift of 8.
    int shift = 0;
    for (const QWidget *child : children)
        shift = std::max(shift, inside.top() - child->y());
    // When no child sits above the line, nothing moves, the frame keeps its size and neither
    // property is set.
    if (shift == 0)
        return;
    int bottom = 0;
    // Every child moves by the same amount, so their spacing is kept; bottom then holds the lowest
    // edge after the move.
    for (QWidget *child : children) {
        shiftFromLayout(child, QPoint(0, shift));
        bottom = std::max(bottom, child->geometry().bottom());
    }
    // The frame grows by exactly what the lowest child overhangs. "layoutGrowth" is set to that
    // value, not added to an earlier one.
    const int lacking = bottom - inside.bottom();
    if (lacking > 0) {
        frame->resize(frame->width(), frame->height() + lacking);
        frame->setProperty("layoutGrowth", lacking);
    }
}

void shiftFromLayout(QWidget *widget, QPoint by)
{
    widget->move(widget->pos() + by);
    // Before the first shift the property is unset, so toPoint gives (0, 0) and the first shift is
    // stored as it is; later shifts add to it.
    widget->setProperty("layoutShift", widget->property("layoutShift").toPoint() + by);
}

} // namespace options
