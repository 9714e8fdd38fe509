#include "mascot/shaped_form.h"

#include "platform/desktop_window.h"

#include <QPaintEvent>
#include <QPainter>

namespace mascot {

ShapedForm::ShapedForm(QWidget *parent) : QWidget(parent)
{
    platform::prepareDesktopWindow(*this, m_onTop);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ShapedForm::SetForm(int overlayNo)
{
    cutOutline(overlayNo);
    platform::restackDesktopWindow(*this, m_onTop);
    // An outline without a pixel cannot be given to the window system (an empty mask means
    // "no mask"), so such a frame leaves the window hidden.
    if (m_windowRegion.isEmpty()) {
        hide();
        return;
    }
    if (!isVisible()) {
        show();
        platform::restackDesktopWindow(*this, m_onTop);
    }
}

void ShapedForm::cutOutline(int overlayNo)
{
    // The outline and the background are in place before the window is shown or repainted,
    // so a new frame never shows with the old outline, nor flashes unshaped.
    const QRgb maskColour = Picture1.isEmpty() ? 0 : Picture1.picture().pixel(0, 0);
    MakeRuns(m_regionRuns, maskColour, Picture1, overlayNo);
    ++m_scanCount;
    m_windowRegion = MakeRegion(m_regionRuns);
    m_hasRegion = true;
    m_outlineFrame = Picture1.picture().cacheKey();
    m_outlineOverlay = overlayNo;
    setMask(m_windowRegion);

    setBackground(Picture1.picture());
    if (Picture1.overlays() && overlayNo >= 1 && overlayNo <= int(Picture1.overlays()->size())) {
        const Overlay &overlay = (*Picture1.overlays())[size_t(overlayNo - 1)];
        drawBlock(overlay.source, overlay.block, overlay.at);
    }

    m_loaded = true;
}

void ShapedForm::DeleteRegion()
{
    clearMask();
    m_windowRegion = QRegion();
    m_hasRegion = false;
    m_outlineFrame = 0;
    m_outlineOverlay = -1;
}

void ShapedForm::Unload()
{
    hide();
    DeleteRegion();
    m_loaded = false;
}

void ShapedForm::restack()
{
    platform::restackDesktopWindow(*this, m_onTop);
}

bool ShapedForm::outlineIs(const QImage &frame, int overlayNo) const
{
    return m_hasRegion && m_outlineOverlay == overlayNo && m_outlineFrame == toSurfaceFormat(frame).cacheKey();
}

void ShapedForm::setBackground(const QImage &picture)
{
    m_canvas = toSurfaceFormat(picture);
    m_dirty = true;
}

void ShapedForm::drawBlock(const QImage &source, QSize block, QPoint at)
{
    copyBlock(m_canvas, source, block, at);
    m_dirty = true;
}

void ShapedForm::flushDrawing()
{
    if (m_dirty && isVisible())
        repaint();
}

void ShapedForm::refresh()
{
    if (isVisible())
        repaint();
}

void ShapedForm::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &r : event->region())
        painter.drawImage(r, m_canvas, r);
    m_dirty = false;
}

} // namespace mascot
