#include "options/controls.h"

#include "platform/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace options {
namespace {

template <typename W>
W *named(W *widget, const QString &name, const QString &tip)
{
    widget->setObjectName(name);
    if (!tip.isEmpty())
        widget->setToolTip(tip);
    return widget;
}

} // namespace

void place(QWidget *widget, Twips at)
{
    if (at.width > 0 && at.height > 0) {
        widget->setGeometry(platform::twipsRect(at.left, at.top, at.width, at.height));
        return;
    }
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
    auto *button = named(new QPushButton(text, parent), name, tip);
    // No button takes Enter: in this window Enter must never save or delete anything.
    button->setAutoDefault(false);
    place(button, at);
    return button;
}

QPushButton *makeBrowseButton(QWidget *parent, const QString &name, Twips at)
{
    QPushButton *button = makeButton(parent, name, QStringLiteral("..."), QStringLiteral("参照"), at);
    button->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
    return button;
}

QCheckBox *makeCheck(QWidget *parent, const QString &name, const QString &text, const QString &tip, Twips at)
{
    auto *box = named(new QCheckBox(text, parent), name, tip);
    place(box, at);
    return box;
}

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &text, const QString &tip, Twips at)
{
    auto *button = named(new QRadioButton(text, parent), name, tip);
    place(button, at);
    return button;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, Twips at)
{
    auto *label = named(new QLabel(text, parent), name, QString());
    place(label, at);
    return label;
}

QLineEdit *makeTextBox(QWidget *parent, const QString &name, const QString &tip, Twips at)
{
    auto *box = named(new QLineEdit(parent), name, tip);
    place(box, at);
    return box;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, Twips at)
{
    auto *frame = named(new QGroupBox(caption, parent), name, QString());
    place(frame, at);
    return frame;
}

} // namespace options
