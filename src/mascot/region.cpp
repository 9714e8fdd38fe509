/*
 * Turns a shaped window's picture into its outline. MakeRuns redraws the surface with the chosen
 * overlay and records each horizontal stretch of non-mask pixels. MakeRegion then joins those
 * one-row runs into a QRegion through AddRun.
 */
#include "mascot/region.h"

#include "mascot/work_surface.h"

#include <QImage>
#include <QRect>

namespace mascot {

void MakeRuns(QList<RegionRun> &regionRuns, QRgb maskColour, WorkSurface &surface, int overlayNo)
{
    surface.clearDrawing();
    surface.drawOverlay(overlayNo);
    regionRuns.clear();

    const QImage &image = surface.image();
    const int W = image.width();
    const int H = image.height();
    // Alpha is masked off both here and in each pixel, so only the RGB value decides what counts
    // as mask.
    const QRgb mask = maskColour & RGB_MASK;
    for (int y = 0; y < H; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        bool inRun = false;
        for (int x = 0; x < W; ++x) {
            const bool isMask = (line[x] & RGB_MASK) == mask;
            // A run opens at a non-mask pixel and closes at the next mask pixel, whose x becomes
            // the exclusive right. For example, row 5 with mask, figure, figure, mask gives {1, 5,
            // 3, 5}.
            if (!isMask && !inRun) {
                regionRuns.append(RegionRun{x, y, 0, 0});
                inRun = true;
            } else if (isMask && inRun) {
                regionRuns.last().right = x;
                regionRuns.last().bottom = y;
                inRun = false;
            }
        }
        // A run still open at the end of the row closes at W, the image width.
        if (inRun) {
            regionRuns.last().right = W;
            regionRuns.last().bottom = y;
        }
    }
}

void AddRun(QRegion &region, int left, int top, int right, int bottom)
{
    // Runs come row by row from the top, so each rectangle lands after the region's last
    // band and Qt appends it without rebuilding the region.
    region += QRect(left, top, right - left, bottom - top);
}

QRegion MakeRegion(const QList<RegionRun> &regionRuns)
{
    QRegion region;
    for (const RegionRun &run : regionRuns)
        AddRun(region, run.left, run.top, run.right, run.bottom + 1);
    return region;
}

} // namespace mascot
