#include "mailform/viewform.h"

#include "mailform/mail_grid.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>

namespace mailform {

ViewForm::ViewForm(QWidget *parent) : QWidget(parent, Qt::Window), m_text1(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("viewform"));
    setWindowTitle(QStringLiteral("Viewer"));
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setReadOnly(true);
    // A fixed-width face, so the header labels line up on their colons as they are written
    // and plain-text mail keeps its columns.
    QFont font;
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("Monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    m_text1->setFont(font);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A long address has no blank to break at; it breaks anywhere instead of running off
    // the right edge where nothing scrolls to it.
    m_text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    resize(platform::twipsToPixelsX(8580) - 8, platform::twipsToPixelsY(4335) - 30);
}

void ViewForm::showText(const QString &text)
{
    // Mail and the log come with CR LF line ends; the text box shows one line per pair.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text1->setPlainText(lines);
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - rect().center());
        }
    }
    show();
    raise();
}

QString ViewForm::text() const
{
    return m_text1->toPlainText();
}

void ViewForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ViewForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_text1->setGeometry(rect());
}

} // namespace mailform
