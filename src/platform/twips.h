#pragma once
// Window positions, sizes and the stored layout are in twips (1/1440 inch); pictures are
// pixels. Twips per pixel = round(1440 / logical DPI) of the primary screen (15 at 96 DPI).

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <cmath>

namespace platform {

// Twips per pixel at a logical DPI; no screen (or a screen that reports none) counts as 96.
inline int twipsPerPixelAt(double dpi)
{
    return qMax(1, int(std::lround(1440.0 / (dpi > 0 ? dpi : 96.0))));
}

inline int twipsPerPixelX()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return twipsPerPixelAt(s ? s->logicalDotsPerInchX() : 96.0);
}

inline int twipsPerPixelY()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return twipsPerPixelAt(s ? s->logicalDotsPerInchY() : 96.0);
}

// Twips to pixels along x or y, rounded to the nearest pixel.
inline int twipsToPixelsX(double twips) { return int(std::lround(twips / twipsPerPixelX())); }
inline int twipsToPixelsY(double twips) { return int(std::lround(twips / twipsPerPixelY())); }
inline int pixelsToTwipsX(int px) { return px * twipsPerPixelX(); }
inline int pixelsToTwipsY(int px) { return px * twipsPerPixelY(); }

// A rectangle given as twips left, top, width, height (the layout tables' form).
inline QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height));
}

} // namespace platform
