#pragma once
// Picture1: the hidden work surface of a shaped form. It holds the frame assigned to it and
// whatever was drawn on it since (the overlays), and can be read back pixel by pixel.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace mascot {

// One overlay of the mascot's frames: a block of its source picture copied onto the frame.
struct Overlay {
    QImage source;
    QSize block;
    QPoint at;
};
// Overlays 1 to 4 (index overlayNo - 1).
using OverlayTable = std::array<Overlay, 4>;

// The pictures are held as 32-bit RGB so a pixel is one word and compares in one step.
QImage toSurfaceFormat(const QImage &picture);

// A plain pixel copy (SRCCOPY) of `block` from the top-left of `source` to `at` on `target`.
// Only the part of the block that lies inside the source is copied.
void copyBlock(QImage &target, const QImage &source, QSize block, QPoint at);

class WorkSurface {
public:
    // Picture = frame: the surface takes the frame's size; earlier drawings are gone.
    void assign(const QImage &frame);
    const QImage &picture() const { return m_picture; }
    // What the surface holds now: the frame plus everything drawn on it since.
    const QImage &image() const { return m_image; }
    int width() const { return m_picture.width(); }
    int height() const { return m_picture.height(); }
    bool isEmpty() const { return m_picture.isNull(); }

    // BackColor = mask colour: clears every drawing; the assigned frame stays.
    void clearDrawing() { m_image = m_picture; }
    // Draws overlay 1..4 of the table given to the surface; false for any other number.
    bool drawOverlay(int overlayNo);
    void setOverlays(const OverlayTable *overlays) { m_overlays = overlays; }
    const OverlayTable *overlays() const { return m_overlays; }

private:
    QImage m_picture;
    QImage m_image;
    const OverlayTable *m_overlays = nullptr;
};

} // namespace mascot
