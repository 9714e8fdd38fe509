#pragma once
// viewform: the plain-text viewer for a retrieved message and for the POP3 log.

#include <QWidget>

class QPlainTextEdit;

namespace mailform {

class ViewForm : public QWidget {
    Q_OBJECT
public:
    explicit ViewForm(QWidget *parent = nullptr);
    // Replaces the text and shows the window (not modal); centred the first time.
    void showText(const QString &text);
    QString text() const;
    QPlainTextEdit *Text1() const { return m_text1; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Esc closes the viewer.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPlainTextEdit *m_text1;
    bool m_placed = false;
};

} // namespace mailform
