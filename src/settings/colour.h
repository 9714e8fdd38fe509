#pragma once
// Stored colours are int32 0x00BBGGRR (red in the low byte).

#include <QColor>

namespace settings {

inline QColor colorFromStored(qint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline qint32 storedFromColor(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace settings
