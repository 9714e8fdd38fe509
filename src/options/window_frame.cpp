/*
 * Gives the editor's windows their font, title bar flags and fixed size, and centres them on the
 * primary screen.
 */
#include "options/window_frame.h"

#include "platform/twips.h"
#include "platform/ui_font.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace options {

void setUpFixedWindow(QWidget *window, int clientWidthTwips, int clientHeightTwips)
{
    window->setFont(platform::japaneseUiFont());
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Width and height are converted separately, as each axis has its own conversion.
    window->setFixedSize(platform::twipsToPixelsX(clientWidthTwips), platform::twipsToPixelsY(clientHeightTwips));
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window stays where it is.
    if (!screen)
        return;
    // The frame includes the title bar, so the whole window is centred within the space not taken
    // by panels.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace options
