#pragma once
// twipsPerPixelX and twipsPerPixelY, taken once when the mascot is made, and the conversions
// between the design's twips and the window system's pixels.

#include "platform/twips.h"

#include <cmath>

namespace mascot {

struct TwipsScale {
    int x = 15; // twipsPerPixelX
    int y = 15; // twipsPerPixelY

    static TwipsScale fromScreen() { return {platform::twipsPerPixelX(), platform::twipsPerPixelY()}; }

    int toPixelsX(double twips) const { return int(std::lround(twips / x)); }
    int toPixelsY(double twips) const { return int(std::lround(twips / y)); }
};

} // namespace mascot
