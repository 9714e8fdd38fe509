#pragma once
// A small read-only window for a plain-text file, for when the desktop has no program to open
// it with: the junk log and the user guide are code page 932 or UTF-8 text, shown as they are.

#include <QByteArray>
#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace platform {

// The bytes as text: UTF-8 when they are valid UTF-8 (a byte order mark is dropped),
// otherwise code page 932.
QString decodeTextFile(const QByteArray &bytes);

class TextFileView : public QWidget {
    Q_OBJECT
public:
    // A window of its own (deleted when closed); `parent` only keeps it above that window.
    explicit TextFileView(QWidget *parent = nullptr);

    void showFile(const QString &path, const QString &text);
    QPlainTextEdit *textBox() const { return m_text; }
    QString path() const { return m_path; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPlainTextEdit *m_text;
    QString m_path;
};

} // namespace platform
