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

private:
    QColor m_color;
};

} // namespace options
