/*
 * Decodes a text file's bytes and shows them in a read-only, word-wrapped window. decodeTextFile
 * tries strict UTF-8 first and falls back to fromAnsi. showFile takes text that is already
 * decoded, titles the window with the file name, and raises and focuses it. Escape closes the
 * window, and WA_DeleteOnClose then deletes it.
 */
#include "platform/text_file_view.h"

#include "platform/codepage.h"
#include "platform/twips.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace platform {

QString decodeTextFile(const QByteArray &bytes)
{
    // The whole array is decoded in one stateless call, so hasError() covers every byte. A single
    // invalid sequence sends the entire file to fromAnsi.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        // Only a leading U+FEFF is removed; one later in the text stays.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    return fromAnsi(bytes);
}

// Qt::Window makes this a top-level window even when it has a parent.
TextFileView::TextFileView(QWidget *parent) : QWidget(parent, Qt::Window), m_text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("textfileview"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_text->setObjectName(QStringLiteral("textBox"));
    m_text->setReadOnly(true);
    // Read-only, but the keyboard can still move through it and select.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Wrapping at word boundaries or anywhere lets long lines without spaces still fit the width,
    // so no horizontal scrolling is needed.
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A fixed-width Japanese face: the guide's tables and the junk log's lines keep their columns.
    QFont font;
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("Monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    m_text->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    // 8580 by 6000 twips is 572 by 400 pixels at 96 DPI, where there are 15 twips per pixel.
    resize(twipsToPixelsX(8580), twipsToPixelsY(6000));
}

void TextFileView::showFile(const QString &path, const QString &text)
{
    m_path = path;
    setWindowTitle(QFileInfo(path).fileName());
    m_text->setPlainText(text);
    show();
    raise();
    activateWindow();
    m_text->setFocus();
}

void TextFileView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // All other keys get QWidget's default handling.
    QWidget::keyPressEvent(event);
}

} // namespace platform
