#pragma once
// Window positions and sizes of the design are in twips (1/1440 inch); the screen's twips
// per pixel converts them. Stored values stay in twips.

namespace platform {

// round(1440 / logical DPI) of the primary screen: 15 at 96 DPI. 15 when there is no screen.
int twipsPerPixel();

// Twips to pixels with the given twips per pixel (rounded to the nearest pixel).
constexpr int twipsToPixels(int twips, int twipsPerPixel)
{
    const int half = twipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / twipsPerPixel : -((-twips + half) / twipsPerPixel);
}

} // namespace platform
