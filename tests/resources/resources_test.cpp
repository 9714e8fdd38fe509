// The picture set as the programs load it from the resources: sizes, the mask colour rules
// of the shaped windows, and pieces that fit the frames they are copied onto.
#include "resources/picture_names.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace pomku::pictures;

enum class Use { WholeFrame, Piece, Alpha };

struct Expected
{
    QString path;
    int width;
    int height;
    Use use;
};

std::vector<Expected> expectedPictures()
{
    std::vector<Expected> all;
    for (int n : {0, 5, 9, 10, 12, 13, 14})
        all.push_back({zapo(n), 77, 124, Use::WholeFrame});
    for (int n : {1, 2, 3, 8})
        all.push_back({zapo(n), 16, 20, Use::Piece});
    all.push_back({zapo(4), 20, 18, Use::Piece});
    all.push_back({zapo(6), 14, 14, Use::Piece});
    all.push_back({zapo(11), 3, 2, Use::Piece});
    all.push_back({mail(), 19, 13, Use::Piece});
    all.push_back({zapo2(0), 16, 20, Use::Piece});
    for (int n = 1; n <= 4; ++n)
        all.push_back({zapo2(n), 77, 124, Use::WholeFrame});
    for (int n = 5; n <= 7; ++n)
        all.push_back({zapo2(n), 19, 24, Use::Piece});
    const int walkSizes[7][2] = {{44, 152}, {44, 152}, {56, 152}, {71, 150}, {48, 152}, {56, 152}, {71, 150}};
    for (int n = 0; n < 7; ++n)
        all.push_back({zapo3(n), walkSizes[n][0], walkSizes[n][1], Use::WholeFrame});
    const int balloonSizes[7][2] = {{50, 32}, {35, 20}, {35, 20}, {62, 32}, {62, 32}, {62, 32}, {19, 20}};
    for (int n = 0; n < 7; ++n)
        all.push_back({balloon(n), balloonSizes[n][0], balloonSizes[n][1], Use::WholeFrame});
    const int itemSizes[12][2] = {{25, 28}, {29, 14}, {38, 24}, {22, 21}, {24, 35}, {9, 25},
                                  {34, 67}, {7, 30},  {22, 25}, {24, 20}, {22, 21}, {19, 39}};
    for (int n = 0; n < 12; ++n)
        all.push_back({item(n), itemSizes[n][0], itemSizes[n][1], Use::WholeFrame});
    for (const QString &button : {mailButton(1), mailButton(2), retrieveButton(), deleteButton(), alchemyButton()})
        all.push_back({button, 16, 16, Use::Alpha});
    all.push_back({attachmentClip(), 16, 16, Use::Alpha});
    for (const QString &program : {QStringLiteral("pomku"), QStringLiteral("pomkuopt")})
        for (int size : programIconSizes())
            all.push_back({programIcon(program, size), size, size, Use::Alpha});
    return all;
}

QImage load(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

bool isMask(QRgb c)
{
    return (c & 0xffffff) == (maskColour & 0xffffff);
}

// Copies `block` of `piece` onto `target` at `at`, as the mascot's plain pixel copy does:
// clipped to both pictures.
void copyPiece(QImage &target, const QImage &piece, QPoint at, QSize block)
{
    for (int y = 0; y < block.height() && y < piece.height(); ++y)
        for (int x = 0; x < block.width() && x < piece.width(); ++x)
            if (target.rect().contains(at + QPoint(x, y)))
                target.setPixel(at + QPoint(x, y), piece.pixel(x, y));
}

// Number of separate figures (8-connected groups of non-mask pixels).
int figureCount(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<bool> seen(size_t(w) * h, false);
    int figures = 0;
    std::vector<QPoint> stack;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[size_t(y) * w + x] || isMask(image.pixel(x, y)))
                continue;
            ++figures;
            stack.push_back({x, y});
            seen[size_t(y) * w + x] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (!image.rect().contains(q) || seen[size_t(q.y()) * w + q.x()] || isMask(image.pixel(q)))
                            continue;
                        seen[size_t(q.y()) * w + q.x()] = true;
                        stack.push_back(q);
                    }
                }
            }
        }
    }
    return figures;
}

TEST(PictureSet, EveryPictureIsThereAtItsSize)
{
    for (const auto &e : expectedPictures()) {
        const QImage image(e.path);
        ASSERT_FALSE(image.isNull()) << qPrintable(e.path);
        EXPECT_EQ(image.width(), e.width) << qPrintable(e.path);
        EXPECT_EQ(image.height(), e.height) << qPrintable(e.path);
    }
}

TEST(PictureSet, WholeFramesAreOneFigureOnTheMaskColour)
{
    for (const auto &e : expectedPictures()) {
        if (e.use != Use::WholeFrame)
            continue;
        const QImage image = load(e.path);
        EXPECT_TRUE(isMask(image.pixel(0, 0))) << qPrintable(e.path);
        EXPECT_EQ(figureCount(image), 1) << qPrintable(e.path);
    }
}

TEST(PictureSet, NoEdgeBlendsIntoTheMaskColour)
{
    // A pixel close to the mask colour but not equal to it would show as a pink fringe
    // where the window is cut out: a quarter of any colour blended into the mask is still
    // within this distance.
    for (const auto &e : expectedPictures()) {
        if (e.use == Use::Alpha)
            continue;
        const QImage image = load(e.path);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                ASSERT_EQ(qAlpha(c), 255) << qPrintable(e.path);
                if (isMask(c))
                    continue;
                const int dr = qRed(c) - 255, dg = qGreen(c), db = qBlue(c) - 128;
                EXPECT_GT(dr * dr + dg * dg + db * db, 64 * 64)
                    << qPrintable(e.path) << " pixel " << x << "," << y << " is nearly the mask colour";
            }
        }
    }
}

// The letter pile and the alchemy overlays become part of the outline: the shaped window
// must still be one figure with them.
struct OverlayUse
{
    QString frame;
    QString overlay;
    QPoint at;
    QSize block;
};

std::vector<OverlayUse> overlayUses()
{
    std::vector<OverlayUse> uses;
    for (int n : {0, 5, 9, 10, 12, 13, 14})
        uses.push_back({zapo(n), zapo(4), {7, 97}, {18, 20}});
    uses.push_back({zapo2(1), zapo2(5), {7, 92}, {19, 24}});
    uses.push_back({zapo2(2), zapo2(5), {7, 92}, {19, 24}});
    uses.push_back({zapo2(3), zapo2(6), {7, 92}, {19, 24}});
    uses.push_back({zapo2(4), zapo2(6), {7, 92}, {19, 24}});
    uses.push_back({zapo2(3), zapo2(7), {7, 92}, {19, 24}});
    return uses;
}

TEST(PictureSet, FramesWithOverlaysStayOneFigure)
{
    for (const auto &use : overlayUses()) {
        QImage surface = load(use.frame);
        copyPiece(surface, load(use.overlay), use.at, use.block);
        EXPECT_EQ(figureCount(surface), 1) << qPrintable(use.frame) << " + " << qPrintable(use.overlay);
    }
}

// A piece copied onto a frame replaces a whole block. Its outer ring of pixels must equal
// the frame's there (otherwise the head, hand or lap jumps when the piece comes and goes),
// and it must be opaque wherever the shaped window is visible.
struct PieceUse
{
    QString piece;
    QString frame;
    QPoint at;
    QSize block;
    bool sameRing;
    QString overlay = {}; // outline overlay of the frame, if any
    QPoint overlayAt = {};
    QSize overlayBlock = {};
};

std::vector<PieceUse> pieceUses()
{
    const QSize face(16, 20);
    std::vector<PieceUse> uses;
    for (int n : {1, 2, 3})
        uses.push_back({zapo(n), zapo(0), {20, 20}, face, true});
    for (int n : {8, 1})
        uses.push_back({zapo(n), zapo(5), {20, 20}, face, true});
    uses.push_back({zapo2(0), zapo(0), {20, 20}, face, true, zapo(4), {7, 97}, {18, 20}});
    uses.push_back({zapo2(0), zapo2(3), {20, 20}, face, true, zapo2(6), {7, 92}, {19, 24}});
    uses.push_back({zapo2(0), zapo3(4), {13, 20}, face, true});
    uses.push_back({zapo(6), zapo(5), {28, 42}, {14, 14}, true});
    uses.push_back({zapo(11), zapo(10), {26, 35}, {3, 2}, false});
    uses.push_back({zapo(11), zapo(14), {26, 35}, {3, 2}, false});
    uses.push_back({zapo(11), zapo(12), {26, 34}, {3, 2}, false});
    for (int n : {0, 5, 9, 10, 12, 13, 14}) {
        // The pile is 18 pixels high, so only 18 x 18 of the 18 x 20 block is copied.
        uses.push_back({zapo(4), zapo(n), {7, 97}, {18, 18}, true});
        uses.push_back({mail(), zapo(n), {7, 95}, {19, 13}, false, zapo(4), {7, 97}, {18, 20}});
        uses.push_back({mail(), zapo(n), {7, 95}, {19, 13}, false});
    }
    uses.push_back({zapo2(5), zapo2(1), {7, 92}, {19, 24}, true});
    uses.push_back({zapo2(5), zapo2(2), {7, 92}, {19, 24}, true});
    uses.push_back({zapo2(6), zapo2(3), {7, 92}, {19, 24}, true});
    uses.push_back({zapo2(6), zapo2(4), {7, 92}, {19, 24}, true});
    uses.push_back({zapo2(7), zapo2(3), {7, 92}, {19, 24}, true});
    return uses;
}

TEST(PictureSet, PiecesFitTheFramesTheyAreCopiedOnto)
{
    for (const auto &use : pieceUses()) {
        const QString what = use.piece + QStringLiteral(" on ") + use.frame;
        const QImage piece = load(use.piece);
        QImage outline = load(use.frame);
        if (!use.overlay.isEmpty())
            copyPiece(outline, load(use.overlay), use.overlayAt, use.overlayBlock);
        for (int y = 0; y < use.block.height(); ++y) {
            for (int x = 0; x < use.block.width(); ++x) {
                const QPoint at = use.at + QPoint(x, y);
                const bool ring = x == 0 || y == 0 || x == use.block.width() - 1 || y == use.block.height() - 1;
                if (use.sameRing && ring) {
                    EXPECT_EQ(piece.pixel(x, y), outline.pixel(at))
                        << qPrintable(what) << " differs at the edge, " << x << "," << y;
                }
                if (!isMask(outline.pixel(at))) {
                    EXPECT_FALSE(isMask(piece.pixel(x, y)))
                        << qPrintable(what) << " would show the mask colour at " << x << "," << y;
                }
            }
        }
    }
}

TEST(PictureSet, EnvelopeLiesWhollyOnTheFigure)
{
    // The envelope is copied onto the window, not into the outline: every pixel of it must
    // land on the figure, with or without the letter pile.
    const QImage envelope = load(mail());
    for (int n : {0, 5, 9, 10, 12, 13, 14}) {
        const QImage frame = load(zapo(n));
        for (int y = 0; y < envelope.height(); ++y)
            for (int x = 0; x < envelope.width(); ++x) {
                EXPECT_FALSE(isMask(frame.pixel(7 + x, 95 + y))) << n << ": " << x << "," << y;
                EXPECT_FALSE(isMask(envelope.pixel(x, y)));
            }
    }
}

TEST(PictureSet, BalloonsCarryTheirWords)
{
    // Black words on a white body: every word balloon has both, the heart is red.
    for (int n = 0; n < 6; ++n) {
        const QImage image = load(balloon(n));
        int white = 0, dark = 0;
        for (int y = 2; y < image.height() - 6; ++y)
            for (int x = 2; x < image.width() - 4; ++x) {
                const QRgb c = image.pixel(x, y);
                if (qGray(c) > 245)
                    ++white;
                else if (qGray(c) < 90 && !isMask(c))
                    ++dark;
            }
        EXPECT_GT(white, dark) << n;
        EXPECT_GT(dark, 12) << n << " has no words drawn in";
    }
    const QImage heart = load(balloon(6));
    int red = 0;
    for (int y = 0; y < heart.height(); ++y)
        for (int x = 0; x < heart.width(); ++x)
            if (qRed(heart.pixel(x, y)) > 150 && qGreen(heart.pixel(x, y)) < 80 && !isMask(heart.pixel(x, y)))
                ++red;
    EXPECT_GT(red, 100);
}

TEST(PictureSet, ButtonsClipAndIconsAreTransparentAroundTheirPicture)
{
    for (const auto &e : expectedPictures()) {
        if (e.use != Use::Alpha)
            continue;
        const QImage image = load(e.path);
        EXPECT_TRUE(QImage(e.path).hasAlphaChannel()) << qPrintable(e.path);
        EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)) | qAlpha(image.pixel(image.width() - 1, 0)), 0)
            << qPrintable(e.path);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        EXPECT_GT(opaque, image.width() * image.height() / 8) << qPrintable(e.path);
    }
}

} // namespace
