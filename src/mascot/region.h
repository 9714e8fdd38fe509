#pragma once
// Region: the outline of a shaped window, cut from its picture. Every pixel of the frame that
// has the mask colour is left out, so only the drawn figure shows and takes the mouse.

#include <QList>
#include <QRegion>
#include <QRgb>

namespace mascot {

class WorkSurface;

// One stretch of non-mask pixels on one row; right is exclusive, top and bottom are the row.
struct RegionRun {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
    bool operator==(const RegionRun &) const = default;
};

// Clears the drawings on the surface, draws overlay `overlayNo` (1..4, others none) so it
// becomes part of the outline, and scans the surface row by row, left to right, into runs.
// The list is replaced completely; a surface without a non-mask pixel gives no runs.
void MakeRuns(QList<RegionRun> &regionRuns, QRgb maskColour, WorkSurface &surface, int overlayNo);

// ORs the rectangle (left, top)-(right, bottom), both ends exclusive, into the region.
void AddRun(QRegion &region, int left, int top, int right, int bottom);

// The union of the one-pixel-high rectangles of the runs, in their order.
QRegion MakeRegion(const QList<RegionRun> &regionRuns);

} // namespace mascot
