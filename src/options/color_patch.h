#pragma once
// A bordered patch showing a colour; a click asks for another one.

#include <QColor>
#include <QFrame>

namespace options {

class ColorPatch : public QFrame {
    Q_OBJECT
public:
    explicit ColorPatch(QWidget *parent = nullptr);
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The focus shows as a ring inside the border, in a colour that stands out on the patch.
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QColor m_color;
};

} // namespace options
