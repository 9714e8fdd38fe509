#pragma once
// A window whose outline is the picture it shows (zapoform, wdform, itemform). The frame is
// assigned to Picture1, SetForm cuts the window to its non-mask pixels and shows it with the
// frame as background; what is drawn afterwards persists until the background is replaced.

#include "mascot/region.h"
#include "mascot/work_surface.h"

#include <QImage>
#include <QList>
#include <QRegion>
#include <QWidget>

namespace mascot {

class ShapedForm : public QWidget {
    Q_OBJECT
public:
    explicit ShapedForm(QWidget *parent = nullptr);

    WorkSurface Picture1;

    // Shapes the window from Picture1 (with overlay `overlayNo` in the outline and on top of
    // the frame), makes the frame its background and shows it without activating it.
    void SetForm(int overlayNo = 0);
    // The same without showing the window (a form that is loaded before it is placed).
    void cutOutline(int overlayNo = 0);
    // Takes the outline off: the window is rectangular until the next SetForm.
    void DeleteRegion();
    // Hidden and without outline; the next SetForm loads it again.
    void Unload();
    bool isLoaded() const { return m_loaded; }

    // "Option6value": in front of all windows, or behind all of them.
    void setAlwaysOnTop(bool onTop) { m_onTop = onTop; }
    bool alwaysOnTop() const { return m_onTop; }
    // SetWindowPos without showing: back to the front or the back of the stack.
    void restack();

    // The persistent drawing: the background picture plus what was copied onto it.
    void setBackground(const QImage &picture);
    void drawBlock(const QImage &source, QSize block, QPoint at);
    const QImage &canvas() const { return m_canvas; }
    // Repaints now if anything changed since the last paint (a step's drawing and its outline
    // reach the screen together).
    void flushDrawing();
    // "Refresh": repaint now.
    void refresh();

    const QList<RegionRun> &regionRuns() const { return m_regionRuns; }
    // The outline the window has now; empty when it has none.
    const QRegion &windowRegion() const { return m_windowRegion; }
    bool hasRegion() const { return m_hasRegion; }
    // Identifies the frame and overlay the current outline was cut from (the frame memo).
    bool outlineIs(const QImage &frame, int overlayNo) const;
    // Number of scans so far (a held frame is shown without one).
    int scanCount() const { return m_scanCount; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<RegionRun> m_regionRuns;
    QRegion m_windowRegion;
    bool m_hasRegion = false;
    qint64 m_outlineFrame = 0;
    int m_outlineOverlay = -1;
    QImage m_canvas;
    bool m_dirty = false;
    bool m_loaded = false;
    bool m_onTop = false;
    int m_scanCount = 0;
};

} // namespace mascot
