/*
 * Gives the twips per pixel for the primary screen's logical DPI, or 15 when there is no screen or
 * no positive DPI.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace platform {

int twipsPerPixel()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 15;
    const double dpi = screen->logicalDotsPerInch();
    if (dpi <= 0)
        return 15;
    // 96 DPI gives 1440/96 = 15 and 120 DPI gives 12. Above 2880 DPI rounding would give 0, so
    // qMax keeps the result at least 1.
    return qMax(1, static_cast<int>(std::lround(1440.0 / dpi)));
}

} // namespace platform
