#pragma once
// Opening a file for the user (the junk log, the user guide): the desktop's program for it
// when the desktop has one (xdg-open), else our own text window; a box says when neither can.

#include <QString>

#include <functional>

class QWidget;

namespace platform {

class Dialogs;

enum class OpenedWith { Desktop, TextView, Nothing };

class FileOpener {
public:
    // desktopOpen: hands the file to the desktop, false when it has nothing to open it with
    // (QDesktopServices::openUrl when not given).
    explicit FileOpener(Dialogs &dialogs, std::function<bool(const QString &path)> desktopOpen = {});

    // parent: the window the text window belongs to (it stays usable beside a modal one).
    OpenedWith open(const QString &path, QWidget *parent = nullptr);

    // The largest file the text window takes.
    static constexpr qint64 kMaxTextBytes = 32 * 1024 * 1024;

private:
    void tellUser(const QString &text);

    Dialogs &m_dialogs;
    std::function<bool(const QString &path)> m_desktopOpen;
};

} // namespace platform
