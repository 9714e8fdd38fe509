/*
 * Converts pictures to 32-bit RGB and copies pixel blocks between them; WorkSurface keeps the
 * assigned frame and a working copy that overlays are drawn onto.
 */
#include "mascot/work_surface.h"

#include <QPainter>

namespace mascot {

QImage toSurfaceFormat(const QImage &picture)
{
    if (picture.isNull() || picture.format() == QImage::Format_RGB32)
        return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

void copyBlock(QImage &target, const QImage &source, QSize block, QPoint at)
{
    // Clipped to the source: a 30x30 block from a 20x10 source copies 20x10.
    const QRect from = QRect(QPoint(0, 0), block).intersected(source.rect());
    if (from.isEmpty() || target.isNull())
        return;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, source, from);
}

void WorkSurface::assign(const QImage &frame)
{
    m_picture = toSurfaceFormat(frame);
    m_image = m_picture;
}

bool WorkSurface::drawOverlay(int overlayNo)
{
    // Numbers are 1-based; without a table, nothing is drawn.
    if (!m_overlays || overlayNo < 1 || overlayNo > int(m_overlays->size()))
        return false;
    const Overlay &overlay = (*m_overlays)[size_t(overlayNo - 1)];
    copyBlock(m_image, overlay.source, overlay.block, overlay.at);
    return true;
}

} // namespace mascot
