// pomkuopt: the options editor. Started by pomku, which waits for it to end and then
// reads the store again.

#include "options/option_window.h"
#include "options/pickers.h"
#include "platform/dialogs.h"
#include "platform/single_instance.h"
#include "platform/sound.h"
#include "platform/ui_font.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QIcon>
#include <QUrl>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pomkuopt"));

    // A second editor ends silently; the first stays on the screen.
    platform::SingleInstance instance(QStringLiteral("pomkuopt"));
    if (!instance.acquire())
        return 0;

    QApplication::setFont(platform::japaneseUiFont());
    const QString icon = QStringLiteral(":/icons/pomkuopt.png");
    if (QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));

    platform::QtDialogs dialogs;
    platform::SystemSound sound;
    options::QtFilePicker files([&sound](const QString &path) { sound.playAsync(path); });
    options::QtColorPicker colors;
    options::OptionServices services{dialogs, files, colors, [](const QString &path) {
                                         QDesktopServices::openUrl(QUrl::fromLocalFile(path));
                                     }};
    options::OptionWindow window(services);
    window.show();
    window.exec();
    return 0;
}
