#pragma once
// Builds the design's controls: object name = the design's control name, text and tooltip
// as written, placed by twips through the screen's twips per pixel.

#include <QString>

class QCheckBox;
class QPoint;
class QRect;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace options {

// Position and size in twips. A size of 0 keeps the control's natural size (labels,
// check boxes and option buttons whose size the layout does not give).
struct Twips {
    int left;
    int top;
    int width = 0;
    int height = 0;
};

void place(QWidget *widget, Twips at);

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, const QString &tip, Twips at);
// The small "..." button beside a path box.
QPushButton *makeBrowseButton(QWidget *parent, const QString &name, Twips at);
QCheckBox *makeCheck(QWidget *parent, const QString &name, const QString &text, const QString &tip, Twips at);
QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &text, const QString &tip, Twips at);
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, Twips at);
QLineEdit *makeTextBox(QWidget *parent, const QString &name, const QString &tip, Twips at);
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, Twips at);

// The layout's frames carry their caption on the border line; Qt's styles draw it above the
// line and start the inside lower. Moves the frame's children down by what they lack below
// the caption and makes the frame that much taller, so nothing sits on its border.
void keepBelowCaption(QGroupBox *frame);
// Moves a control away from its place in the layout, keeping how far (QPoint) in its property
// "layoutShift" and adding up; a frame made taller keeps the pixels in "layoutGrowth".
void shiftFromLayout(QWidget *widget, QPoint by);
// The area inside a frame's border and below its caption.
QRect insideOf(QGroupBox *frame);

} // namespace options
