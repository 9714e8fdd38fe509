// The outline of a shaped window: runs scanned from the work surface, overlays drawn before
// the scan, the region made of the runs, and a second shaping replacing the first.

#include "mascot/region.h"
#include "mascot/shaped_form.h"
#include "mascot/work_surface.h"
#include "test_pictures.h"

#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using mascot::MakeRegion;
using mascot::MakeRuns;
using mascot::RegionRun;
using mascot::WorkSurface;

namespace {

// A figure colour that differs from testpics::kMask.
constexpr QRgb kInk = 0xFF204060;

// '.' is the mask colour, anything else a figure pixel. The top-left pixel decides the mask.
QImage art(const QStringList &rows, QRgb mask = testpics::kMask)
{
    // The width comes from the first row and the height from the row count; each pixel is set from
    // its character.
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            image.setPixel(x, y, rows[y][x] == u'.' ? mask : kInk);
    return image;
}

// Sets the overlays on the surface before assigning the frame, then scans with the mask colour
// read from the top-left pixel of the surface's picture.
QList<RegionRun> scan(const QImage &image, int overlayNo = 0, const mascot::OverlayTable *overlays = nullptr)
{
    WorkSurface surface;
    surface.setOverlays(overlays);
    surface.assign(image);
    QList<RegionRun> runs;
    MakeRuns(runs, surface.picture().pixel(0, 0), surface, overlayNo);
    return runs;
}

// A picture given as rows, with the runs expected from it as left, top, right, bottom. Right is
// exclusive and top equals bottom: a full row 1 of width 5 gives {0, 1, 5, 1}.
struct ScanCase {
    const char *what;
    QStringList rows;
    std::vector<RegionRun> runs;
};

} // namespace

// In the second case, row 1 "...###" gives 3 to 6. Row 2 "..#..#" gives 2 to 3 and 5 to 6, and the
// last run is closed at the width, 6.
TEST(RegionScan, RunsFollowTheRowsOfTheFigure)
{
    const ScanCase cases[] = {
        {"a row of figure pixels only is one run from 0 to W",
         {".....", "#####", "....."},
         {{0, 1, 5, 1}}},
        {"a run touching the right edge is closed at W",
         {"......", "...###", "..#..#"},
         {{3, 1, 6, 1}, {2, 2, 3, 2}, {5, 2, 6, 2}}},
        {"one mask pixel between two figures keeps them apart",
         {".....", "##.##"},
         {{0, 1, 2, 1}, {3, 1, 5, 1}}},
        {"rows are never merged, runs come top to bottom, left to right",
         {"..#.#", ".###.", "....."},
         {{2, 0, 3, 0}, {4, 0, 5, 0}, {1, 1, 4, 1}}},
        {"a one-pixel figure is a run of one",
         {"...", ".#.", "..."},
         {{1, 1, 2, 1}}},
    };
    for (const ScanCase &c : cases) {
        const QList<RegionRun> runs = scan(art(c.rows));
        EXPECT_EQ(std::vector<RegionRun>(runs.begin(), runs.end()), c.runs) << c.what;
    }
}

// The corner is green, so green pixels are mask. The kMask pixel at (3, 0) becomes a run of one,
// and the ink at x 1 to 2 on row 1 gives {1, 1, 3, 1}.
TEST(RegionScan, TheMaskIsWhateverColourTheTopLeftPixelHas)
{
    // A green corner makes green transparent; the usual mask colour is then figure.
    QImage image = art({"....", ".##."}, qRgb(0, 255, 0));
    image.setPixel(3, 0, testpics::kMask);
    const QList<RegionRun> runs = scan(image);
    EXPECT_EQ(std::vector<RegionRun>(runs.begin(), runs.end()),
              (std::vector<RegionRun>{{3, 0, 4, 0}, {1, 1, 3, 1}}));
}

TEST(RegionScan, AFrameWithoutFigureGivesNoRuns)
{
    // A frame of mask pixels only yields an empty list, not a zero-width run.
    EXPECT_TRUE(scan(art({"...", "..."})).isEmpty());
}

// Overlay number 1 takes overlays[0], a block at (1, 1) covering x 1 to 3 on rows 1 and 2. Its
// mask column at x = 1 erases the figure there, and its ink at x 2 to 3 becomes outline, so each
// row gives {2, y, 4, y}.
TEST(RegionScan, AnOverlayIsPartOfTheOutlineExceptItsMaskPixels)
{
    // Overlay 1, a 3 x 2 block at (1, 1): its left column is mask colour and lies on the
    // figure, its other pixels lie on the mask.
    QImage overlay = art({"###", "###"});
    overlay.setPixel(0, 0, testpics::kMask);
    overlay.setPixel(0, 1, testpics::kMask);
    mascot::OverlayTable overlays;
    overlays[0] = {overlay, QSize(3, 2), QPoint(1, 1)};
    const QImage frame = art({"......", ".#....", ".#....", "......"});

    const QList<RegionRun> with = scan(frame, 1, &overlays);
    EXPECT_EQ(std::vector<RegionRun>(with.begin(), with.end()),
              (std::vector<RegionRun>{{2, 1, 4, 1}, {2, 2, 4, 2}}))
        << "the overlay's mask pixels cut the figure under them; its other pixels are outline";

    // With this table, overlay numbers 0, 5 and -1 draw nothing, and the frame's own column at x =
    // 1 remains.
    for (int other : {0, 5, -1}) {
        const QList<RegionRun> without = scan(frame, other, &overlays);
        EXPECT_EQ(std::vector<RegionRun>(without.begin(), without.end()),
                  (std::vector<RegionRun>{{1, 1, 2, 1}, {1, 2, 2, 2}}))
            << "overlay number " << other << " adds nothing";
    }
}

// The block's width of 18 is copied, but the picture has only 18 rows. The runs therefore cover
// rows 97 to 114, each from 7 to 7 + 18 = 25.
TEST(RegionScan, AnOverlayBlockIsCutToItsSourcePicture)
{
    // The letter pile is 20 x 18 but an 18 x 20 block of it is copied: the two rows below the
    // picture are not copied and leave the frame as it was.
    QImage pile(20, 18, QImage::Format_RGB32);
    pile.fill(kInk);
    mascot::OverlayTable overlays;
    overlays[0] = {pile, QSize(18, 20), QPoint(7, 97)};
    QImage frame(77, 124, QImage::Format_RGB32);
    frame.fill(testpics::kMask);
    const QList<RegionRun> runs = scan(frame, 1, &overlays);
    ASSERT_EQ(runs.size(), 18);
    EXPECT_EQ(runs.first(), (RegionRun{7, 97, 25, 97}));
    EXPECT_EQ(runs.last(), (RegionRun{7, 114, 25, 114}));
}

// Ink falls where (7x + 13y) mod 11 is below 6, except at (0, 0), which is kept as mask so the
// corner picks kMask. The region must cover exactly the non-mask pixels and equal the union of the
// runs as one-pixel-high rectangles.
TEST(RegionScan, TheRegionIsTheUnionOfTheRuns)
{
    // A figure with many stretches per row, holes and edges.
    QImage image(77, 124, QImage::Format_RGB32);
    image.fill(testpics::kMask);
    for (int y = 0; y < 124; ++y)
        for (int x = 0; x < 77; ++x)
            if (((x * 7 + y * 13) % 11) < 6 && !(x == 0 && y == 0))
                image.setPixel(x, y, kInk);
    const QList<RegionRun> runs = scan(image);
    const QRegion region = MakeRegion(runs);
    EXPECT_TRUE(testpics::sameArea(region, testpics::nonMaskPixels(image)));

    QRegion unionOfRuns;
    for (const RegionRun &run : runs) {
        EXPECT_EQ(run.top, run.bottom);
        unionOfRuns += QRect(run.left, run.top, run.right - run.left, 1);
    }
    EXPECT_EQ(region, unionOfRuns);
}

// The first shaping uses overlay 1 at (0, 6). After a new assign, DeleteRegion and SetForm(0), the
// runs, the region, the mask and the canvas all come from the second frame alone.
TEST(ShapedFormTest, ASecondSetFormReplacesRunsOutlineAndDrawing)
{
    mascot::ShapedForm form;
    QImage overlay(4, 4, QImage::Format_RGB32);
    overlay.fill(qRgb(1, 2, 3));
    mascot::OverlayTable overlays;
    overlays[0] = {overlay, QSize(4, 4), QPoint(0, 6)};
    form.Picture1.setOverlays(&overlays);

    const QImage first = art({"..........", ".########.", ".########.", ".########.", "..........",
                              "..........", "..........", "..........", "..........", ".........."});
    const QImage second = art({"....", ".#..", "....", "...."});
    form.resize(10, 10);
    form.Picture1.assign(first);
    form.SetForm(1);
    // The expected outline is the first frame with the 4 x 4 overlay block pasted at (0, 6).
    ASSERT_TRUE(testpics::sameArea(form.windowRegion(), testpics::nonMaskPixels(testpics::withBlock(first, overlay, {4, 4}, {0, 6}))));
    ASSERT_EQ(form.canvas().pixel(1, 7), qRgb(1, 2, 3));

    form.Picture1.assign(second);
    form.DeleteRegion();
    form.SetForm(0);
    EXPECT_EQ(form.regionRuns(), (QList<RegionRun>{{1, 1, 2, 1}}));
    EXPECT_EQ(form.windowRegion(), QRegion(1, 1, 1, 1));
    EXPECT_EQ(form.mask(), QRegion(1, 1, 1, 1));
    EXPECT_EQ(form.canvas(), second) << "nothing of the earlier frame or its overlay is drawn";
    EXPECT_TRUE(form.isVisible());
}

// SetForm(2) uses overlays[1]. Its mask pixel at (1, 1) cuts the figure there, and its ink lands
// on (2, 1), so the mask is that single pixel. The overlay reaches the canvas only; Picture1 still
// holds the plain frame.
TEST(ShapedFormTest, SetFormShowsTheFrameWithTheOverlayOnTopAndDeleteRegionTakesTheOutlineOff)
{
    mascot::ShapedForm form;
    QImage overlay(2, 1, QImage::Format_RGB32);
    overlay.fill(qRgb(9, 9, 9));
    overlay.setPixel(0, 0, testpics::kMask);
    mascot::OverlayTable overlays;
    overlays[1] = {overlay, QSize(2, 1), QPoint(1, 1)};
    form.Picture1.setOverlays(&overlays);
    const QImage frame = art({"....", ".##.", "...."});
    form.resize(4, 3);
    form.Picture1.assign(frame);
    form.SetForm(2);

    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.mask(), QRegion(2, 1, 1, 1)) << "the overlay's mask pixel cut the figure";
    EXPECT_EQ(form.canvas().pixel(2, 1), qRgb(9, 9, 9)) << "the overlay is drawn over the frame";
    EXPECT_EQ(form.Picture1.picture(), frame) << "the work surface keeps the frame as assigned";

    form.DeleteRegion();
    EXPECT_TRUE(form.mask().isEmpty());
    EXPECT_FALSE(form.hasRegion());

    // After Unload the window is neither visible nor loaded.
    form.Unload();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isLoaded());
}

// An outline with no runs leaves the window hidden rather than shown with an empty mask.
TEST(ShapedFormTest, AFrameWithoutFigureLeavesTheWindowHidden)
{
    mascot::ShapedForm form;
    form.Picture1.assign(art({"...", "..."}));
    form.SetForm(0);
    EXPECT_TRUE(form.regionRuns().isEmpty());
    EXPECT_FALSE(form.isVisible()) << "an empty outline shows nothing and takes no click";
}
