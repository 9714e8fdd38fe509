/*
 * Builds the small pictures the mascot tests load, and helpers to compare outlines pixel by pixel.
 * pictures() fills each slot of MascotPictures with either frame(), a figure on a kMask
 * background, or solid(), a flat rectangle, and gives each slot its own colour from the *Colour
 * functions so that one sampled pixel shows which picture drew it. nonMaskPixels reads the mask
 * colour from pixel (0, 0), so pictures meant for outline checks keep kMask there. sameArea
 * compares two regions by their pixels, and withBlock pastes part of one picture onto a frame the
 * way an overlay lands on it. A message handler installed when the file is loaded drops the
 * offscreen platform's unsupported-feature notes.
 */
#include "test_pictures.h"

#include <QPainter>

namespace testpics {
namespace {

// The offscreen platform says so every time a window is restacked or shaped.
QtMessageHandler previousHandler = nullptr;
// Only messages with that prefix are dropped. Every other message goes on to the handler that was
// installed before, if there was one, so other warnings still appear.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}
// The comma expression runs during static initialisation. It saves the previous handler before
// this one takes over, and the bool gives the call a namespace-scope initialiser.
const bool installed = (previousHandler = qInstallMessageHandler(quietOffscreenNotes), true);

} // namespace

// Each family keeps two channels fixed and steps the third by n. For example, frameColour(5) is
// (70, 200, 40) and pieceColour(5) is (200, 70, 90).
QRgb frameColour(int n) { return qRgb(20 + 10 * n, 200, 40); }
QRgb pieceColour(int n) { return qRgb(200, 20 + 10 * n, 90); }
QRgb zapo2Colour(int n) { return qRgb(60, 90, 20 + 20 * n); }
QRgb zapo3Colour(int n) { return qRgb(120, 20 + 25 * n, 200); }

QImage frame(int w, int h, QRgb colour, int variant)
{
    // The figure's rectangles start at x = 18 and x = 28, so pixel (0, 0) always stays kMask and
    // nonMaskPixels finds the right mask colour.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kMask);
    QPainter painter(&image);
    // A head, and a body whose right side moves with the variant: every frame has its own
    // outline. The lap on the left, where the letter pile goes, is left to the mask.
    painter.fillRect(QRect(18, 16, 22, 28), QColor::fromRgb(colour));
    // The body is min(w - 29, 20 + variant) wide from x = 28, so it ends at column w - 2 at the
    // latest. Its rows run from 44 to h - 3. On a 77 x 124 frame with variant 5 it covers columns
    // 28 to 52 and rows 44 to 121.
    painter.fillRect(QRect(28, 44, qMin(w - 29, 20 + variant), h - 46), QColor::fromRgb(colour));
    return image;
}

namespace {

// A solid picture has no pixel apart from its own colour, so nonMaskPixels of it is empty. That is
// why pictures() sets kMask pixels on the solids whose outline a test compares.
QImage solid(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

mascot::MascotPictures pictures()
{
    mascot::MascotPictures p;
    for (int n : {0, 5, 9, 10, 12, 13, 14})
        p.pic_zapo[size_t(n)] = frame(77, 124, frameColour(n), n);
    for (int n : {1, 2, 3, 8})
        p.pic_zapo[size_t(n)] = solid(16, 20, pieceColour(n));
    // The letter pile, 20 x 18, with a mask-coloured left column: overlays have transparent
    // pixels of their own.
    QImage pile = solid(20, 18, pieceColour(4));
    for (int y = 0; y < 18; ++y)
        pile.setPixel(0, y, kMask);
    p.pic_zapo[4] = pile;
    p.pic_zapo[6] = solid(14, 14, pieceColour(6));
    p.pic_zapo[11] = solid(3, 2, pieceColour(11));
    p.pic_mail = solid(19, 13, kMailColour);

    p.pic_zapo2[0] = solid(16, 20, zapo2Colour(0));
    for (int n = 1; n <= 4; ++n)
        p.pic_zapo2[size_t(n)] = frame(77, 124, zapo2Colour(n), 20 + n);
    for (int n = 5; n <= 7; ++n) {
        QImage creature = solid(19, 24, zapo2Colour(n));
        for (int x = 0; x < 19; ++x)
            creature.setPixel(x, 0, kMask);
        p.pic_zapo2[size_t(n)] = creature;
    }
    // These are the walk frames pic_zapo3[0..6]: widths 44 to 71 and heights 150 or 152, the
    // ranges the walk test checks on each step.
    const QSize walk[7] = {{44, 152}, {44, 152}, {56, 152}, {71, 150}, {48, 152}, {56, 152}, {71, 150}};
    for (int n = 0; n < 7; ++n)
        p.pic_zapo3[size_t(n)] = frame(walk[n].width(), walk[n].height(), zapo3Colour(n), n);
    // The blue channel 250 - n tells the balloons apart. The two top corners are masked so that
    // each outline differs from the full rectangle.
    const QSize balloons[7] = {{50, 32}, {35, 20}, {35, 20}, {62, 32}, {62, 32}, {62, 32}, {19, 20}};
    for (int n = 0; n < 7; ++n) {
        QImage b = solid(balloons[n].width(), balloons[n].height(), qRgb(250, 250, 250 - n));
        b.setPixel(0, 0, kMask);
        b.setPixel(balloons[n].width() - 1, 0, kMask);
        p.pic_wd[size_t(n)] = b;
    }
    // These sizes are indexed like pic_item. Index 6 is the 34 x 67 picture that the screen-fit
    // test expects for itemFlag 7.
    const QSize items[12] = {{25, 28}, {29, 14}, {38, 24}, {22, 21}, {24, 35}, {9, 25},
                             {34, 67}, {7, 30},  {22, 25}, {24, 20}, {22, 21}, {19, 39}};
    for (int n = 0; n < 12; ++n) {
        QImage item = solid(items[n].width(), items[n].height(), qRgb(30, 30 + 15 * n, 30));
        item.setPixel(0, 0, kMask);
        p.pic_item[size_t(n)] = item;
    }
    return p;
}

QRegion nonMaskPixels(const QImage &image)
{
    QRegion region;
    // RGB_MASK drops alpha, so pixels are compared by colour only. An image whose top-left pixel
    // is not mask-coloured gives a wrong region.
    const QRgb mask = image.pixel(0, 0) & RGB_MASK;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & RGB_MASK) != mask)
                region += QRect(x, y, 1, 1);
    return region;
}

::testing::AssertionResult sameArea(const QRegion &actual, const QRegion &expected)
{
    // The XOR is empty exactly when both regions cover the same pixels. On failure, the three
    // bounding boxes show where the mismatch lies.
    const QRegion difference = actual.xored(expected);
    if (difference.isEmpty())
        return ::testing::AssertionSuccess();
    const QRect a = actual.boundingRect(), e = expected.boundingRect(), d = difference.boundingRect();
    return ::testing::AssertionFailure()
           << "areas differ: actual within (" << a.x() << "," << a.y() << " " << a.width() << "x" << a.height()
           << "), expected within (" << e.x() << "," << e.y() << " " << e.width() << "x" << e.height()
           << "), differing pixels within (" << d.x() << "," << d.y() << " " << d.width() << "x" << d.height() << ")";
}

QImage withBlock(const QImage &frame, const QImage &source, QSize block, QPoint at)
{
    // The work is done on a converted copy, so the caller's frame is left unchanged.
    QImage image = frame.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    // Source mode copies the block's pixels as they are, including mask-coloured ones, so a masked
    // column of the block turns frame pixels back into mask.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The block is clipped to the source. For example, {18, 20} taken from the 20 x 18 pile copies
    // 18 x 18 pixels, and at (7, 97) that covers x 7–24 and y 97–114.
    painter.drawImage(at, source, QRect(QPoint(0, 0), block).intersected(source.rect()));
    return image;
}

} // namespace testpics
