#pragma once
// A balloon for words that no picture holds (what the mascot says about a failed check): drawn
// at run time like the picture balloons, black on white with the tail at the lower right
// pointing at the mascot's head, on the mask colour so the window takes its outline.

#include <QImage>
#include <QString>

namespace mascot {

// The pixels of the tail's tip that reach over the mascot, from the balloon's right edge.
inline constexpr int kWordBalloonOverlapPx = 12;

// Lines separated by '\n'; the picture's top-left pixel carries the mask colour.
QImage drawWordBalloon(const QString &text);

} // namespace mascot
