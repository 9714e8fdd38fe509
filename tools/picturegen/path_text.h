#pragma once

#include <QPainterPath>
#include <QString>

namespace picturegen {

// Builds a path from compact SVG-style path text: M, L, H, V, C, S, Q, Z and their
// relative lower-case forms, numbers separated by spaces or commas. Shapes read far
// better as a line of control points than as a dozen cubicTo calls.
QPainterPath pathFromText(const QString &text);

} // namespace picturegen
