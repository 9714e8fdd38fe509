/*
 * Tries the desktop handler first and only then reads the file itself: an unreadable or oversized
 * file, or one containing a NUL byte, ends in an exclamation box through Dialogs, and anything
 * else is decoded and shown in a new TextFileView.
 */
#include "platform/file_opening.h"

#include "platform/dialogs.h"
#include "platform/text_file_view.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace platform {

FileOpener::FileOpener(Dialogs &dialogs, std::function<bool(const QString &path)> desktopOpen)
    : m_dialogs(dialogs), m_desktopOpen(std::move(desktopOpen))
{
    // With no function given, the path goes to QDesktopServices as a local file URL.
    if (!m_desktopOpen)
        m_desktopOpen = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
}

OpenedWith FileOpener::open(const QString &path, QWidget *parent)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (m_desktopOpen(path))
        return OpenedWith::Desktop;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tellUser(QStringLiteral("「%1」を開けなかったぜ\r\n%2").arg(QFileInfo(path).fileName(), shown));
        return OpenedWith::Nothing;
    }
    // The size is checked before reading, so a file over kMaxTextBytes is never loaded.
    if (file.size() > kMaxTextBytes) {
        tellUser(QStringLiteral("「%1」は大きすぎて俺には見せられないぜ\r\n%2\r\nテキストエディタで開いてくれよな")
                     .arg(QFileInfo(path).fileName(), shown));
        return OpenedWith::Nothing;
    }
    const QByteArray bytes = file.read(kMaxTextBytes);
    // A NUL byte marks the data as not text, so the text window is not used.
    if (bytes.contains('\0')) {
        tellUser(QStringLiteral("「%1」を開けるプログラムが見つからなかったぜ\r\n%2").arg(QFileInfo(path).fileName(), shown));
        return OpenedWith::Nothing;
    }
    // FileOpener keeps no pointer to the view it creates.
    auto *view = new TextFileView(parent);
    view->showFile(path, decodeTextFile(bytes));
    return OpenedWith::TextView;
}

void FileOpener::tellUser(const QString &text)
{
    m_dialogs.message({text, QStringLiteral("ポムク"), MsgIcon::Exclamation, MsgButtons::Ok, 0});
}

} // namespace platform
