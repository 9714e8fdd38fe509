// pomkuopt: the options editor. Started by pomku, which waits for it to end and then
// reads the store again.

#include "options/option_window.h"
#include "options/pickers.h"
#include "options/store_failures.h"
#include "platform/dialogs.h"
#include "platform/file_opening.h"
#include "platform/program_start.h"
#include "platform/single_instance.h"
#include "platform/sound.h"
#include "platform/ui_font.h"
#include "platform/ui_language.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

int main(int argc, char **argv)
{
    // --version needs no display; everything else needs X11 (XWayland on Wayland).
    if (const int status = platform::settleBeforeApplication(QStringLiteral("pomkuopt"), argc, argv); status >= 0)
        return status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pomkuopt"));

    // A second editor ends silently; the first stays on the screen.
    platform::SingleInstance instance(QStringLiteral("pomkuopt"));
    if (!instance.acquire())
        return 0;

    QApplication::setFont(platform::japaneseUiFont());
    platform::useJapaneseUi(app);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/pomkuopt_%1.png").arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    QApplication::setWindowIcon(icon);

    platform::QtDialogs dialogs;
    options::reportStoreWriteFailures(dialogs);
    platform::SystemSound sound;
    options::QtFilePicker files([&sound](const QString &path) { sound.playAsync(path); });
    options::QtColorPicker colors;
    // Without a desktop program for it (no xdg-utils), a file opens in our own text window,
    // which belongs to the editor's window so that it can be used beside it.
    platform::FileOpener opener(dialogs);
    options::OptionServices services{dialogs, files, colors, [&opener](const QString &path) {
                                         opener.open(path, QApplication::activeModalWidget());
                                     }};
    options::OptionWindow window(services);
    window.show();
    window.exec();
    return 0;
}
