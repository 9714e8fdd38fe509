/*
 * Builds three review pages from a set of generated pictures. The first is a contact sheet with
 * every picture enlarged. The second is a composition sheet that rebuilds the mascot's shaped
 * window from frames, overlays and pieces, and also places speech balloons beside it. The third is
 * a walk sheet that lines the walk frames up against a fixed right edge. Pictures are looked up by
 * the bare name byName derives from each path, so the composition and walk sheets rely on those
 * names. composeWindow and cutOut both treat the top-left pixel as a key colour and turn it into
 * transparency.
 */
#include "sheets.h"

#include "palette.h"

#include <QFont>
#include <QHash>
#include <QPainter>

#include <algorithm>

namespace picturegen {

namespace {

// Background of every sheet; the two desktop colours are the dark and light grounds that
// transparent pictures are shown against.
const QColor pageColour(236, 236, 232);
const QColor desktopDark(40, 64, 96);
const QColor desktopLight(208, 216, 224);

// Maps each picture to the last path segment with its final four characters dropped, such as a
// three-letter extension with its dot. When two paths give the same name, QHash::insert keeps the
// later picture.
QHash<QString, QImage> byName(const QList<Picture> &set)
{
    QHash<QString, QImage> names;
    for (const auto &picture : set) {
        QString name = picture.path.section(u'/', -1);
        name.chop(4);
        names.insert(name, picture.image);
    }
    return names;
}

QImage enlarged(const QImage &image, int factor)
{
    // Fast transformation is nearest-neighbour, so a factor of 4 turns each pixel into a sharp 4 x
    // 4 block instead of a blur.
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// What the shaped mascot window shows: the frame, cut to the outline of the frame with
// its overlay, with the overlay and the pieces drawn on.
struct PieceAt
{
    QString name;
    // Top-left corner of the piece in the frame's pixel coordinates; pixels that would fall
    // outside the frame are dropped by the copy.
    QPoint at;
    QSize block; // empty: the whole piece
};

// Overlays are copied into the surface that decides the outline, so they can change the window's
// shape. Pieces go only into the shown copy, so a piece pixel that lands on key-coloured
// background is cut away. A name missing from the hash yields a null image, which copies nothing.
QImage composeWindow(const QHash<QString, QImage> &pictures, const QString &frameName,
                     const QList<PieceAt> &overlays, const QList<PieceAt> &pieces)
{
    const QImage frame = pictures.value(frameName);
    QImage surface = frame.convertToFormat(QImage::Format_RGB32);
    const QRgb mask = surface.pixel(0, 0);
    auto copy = [&](QImage &target, const PieceAt &piece) {
        const QImage source = pictures.value(piece.name);
        // Only the top-left block of the source is copied, clipped to the source size. For
        // example, the pile piece takes just the 18 x 20 corner of pic_zapo_4.
        const QSize block = piece.block.isEmpty() ? source.size() : piece.block;
        for (int y = 0; y < block.height() && y < source.height(); ++y)
            for (int x = 0; x < block.width() && x < source.width(); ++x)
                if (target.rect().contains(piece.at + QPoint(x, y)))
                    target.setPixel(piece.at + QPoint(x, y), source.pixel(x, y));
    };
    for (const auto &overlay : overlays)
        copy(surface, overlay);
    // Taken after the overlays are in, so the shown picture holds the overlays as well as the
    // pieces drawn next.
    QImage shown = surface;
    for (const auto &piece : pieces)
        copy(shown, piece);
    QImage window(frame.size(), QImage::Format_ARGB32);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            window.setPixel(x, y, surface.pixel(x, y) == mask ? qRgba(0, 0, 0, 0) : shown.pixel(x, y));
    return window;
}

// Applies the key-colour rule without pieces: every pixel equal to the top-left one becomes fully
// transparent. The comparison reads the unconverted picture.
QImage cutOut(const QImage &picture)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb mask = picture.pixel(0, 0);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (picture.pixel(x, y) == mask)
                out.setPixel(x, y, qRgba(0, 0, 0, 0));
    return out;
}

void label(QPainter &p, QPoint at, const QString &text)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::black);
    // drawText takes a baseline, so callers add 13 to the cell's top to fit this 13-pixel font
    // below it.
    p.drawText(at, text);
}

} // namespace

// Lays the pictures out left to right and starts a new row when the next one would pass the right
// margin. A row is as tall as its tallest enlarged picture plus the label strip, so the page
// height is known only after the whole pass.
QImage contactSheet(const QList<Picture> &set)
{
    const int factor = 4;
    const int pageWidth = 1600;
    const int gap = 16;
    const int labelHeight = 18;
    // Flow layout: rows of pictures, each picture enlarged with its name above it.
    struct Placed { QPoint at; const Picture *picture; };
    QList<Placed> placed;
    int x = gap, y = gap, rowHeight = 0;
    // Program icons above 32 pixels are big enough at their own size.
    auto factorFor = [&](const QImage &image) {
        // For example, a 48-pixel icon with alpha stays at 1x, while a 16 x 16 picture, or any
        // picture without alpha, is drawn at 64 x 64.
        const bool largeIcon = image.hasAlphaChannel() && image.width() > 32;
        return largeIcon ? 1 : factor;
    };
    for (const auto &picture : set) {
        const QSize size = picture.image.size() * factorFor(picture.image);
        // Each cell is at least 120 wide, so the name and size label has room beside small
        // pictures.
        const int width = std::max(size.width(), 120);
        if (x + width > pageWidth - gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        // Holds a pointer into set, which stays valid for as long as placed is used here.
        placed.append({QPoint(x, y), &picture});
        x += width + gap;
        rowHeight = std::max(rowHeight, size.height() + labelHeight);
    }
    // y is the top of the last row, so adding that row's height and one gap closes the page.
    QImage page(pageWidth, y + rowHeight + gap, QImage::Format_RGB32);
    page.fill(pageColour);
    QPainter p(&page);
    for (const auto &item : placed) {
        QString name = item.picture->path.section(u'/', -1);
        name.chop(4);
        label(p, item.at + QPoint(0, 13),
              QStringLiteral("%1 %2x%3").arg(name).arg(item.picture->image.width()).arg(item.picture->image.height()));
        const QImage &image = item.picture->image;
        const int f = factorFor(image);
        if (image.hasAlphaChannel()) {
            // Real transparency: show it on both a light and a dark ground.
            const QSize s = image.size() * f;
            p.fillRect(QRect(item.at + QPoint(0, labelHeight), QSize(s.width() / 2, s.height())), desktopLight);
            // The right half gets whatever width is left, so odd widths are fully covered: a width
            // of 77 splits as 38 and 39.
            p.fillRect(QRect(item.at + QPoint(s.width() / 2, labelHeight), QSize(s.width() - s.width() / 2, s.height())),
                       desktopDark);
        }
        p.drawImage(item.at + QPoint(0, labelHeight), enlarged(image, f));
    }
    return page;
}

// Each entry pairs a base frame with overlay and piece lists and composes its own window; the
// title records what was added. Face pieces are the 16 x 20 corner of a face picture placed at
// (20, 20). overlay(n) uses the pic_zapo2_ picture numbered n + 3, so overlay(3) means
// pic_zapo2_6, placed at (7, 92).
QImage compositionSheet(const QList<Picture> &set)
{
    const QHash<QString, QImage> pictures = byName(set);
    const QPoint face(20, 20);
    const PieceAt pile{QStringLiteral("pic_zapo_4"), QPoint(7, 97), QSize(18, 20)};
    const PieceAt mail{QStringLiteral("pic_mail"), QPoint(7, 95), {}};
    auto faceN = [&](int n) { return PieceAt{QStringLiteral("pic_zapo_%1").arg(n), face, QSize(16, 20)}; };
    const PieceAt talk{QStringLiteral("pic_zapo2_0"), face, QSize(16, 20)};
    auto overlay = [](int n) { return PieceAt{QStringLiteral("pic_zapo2_%1").arg(n + 3), QPoint(7, 92), QSize(19, 24)}; };

    struct Shown { QString title; QImage window; };
    QList<Shown> shown = {
        {QStringLiteral("zapo0"), composeWindow(pictures, QStringLiteral("pic_zapo_0"), {}, {})},
        {QStringLiteral("+blink"), composeWindow(pictures, QStringLiteral("pic_zapo_0"), {}, {faceN(1)})},
        {QStringLiteral("+yawn"), composeWindow(pictures, QStringLiteral("pic_zapo_0"), {}, {faceN(2)})},
        {QStringLiteral("+sleep"), composeWindow(pictures, QStringLiteral("pic_zapo_0"), {}, {faceN(3)})},
        {QStringLiteral("+pile"), composeWindow(pictures, QStringLiteral("pic_zapo_0"), {pile}, {})},
        {QStringLiteral("+pile+mail"), composeWindow(pictures, QStringLiteral("pic_zapo_0"), {pile}, {mail})},
        {QStringLiteral("+mail"), composeWindow(pictures, QStringLiteral("pic_zapo_0"), {}, {mail})},
        {QStringLiteral("5+aside"), composeWindow(pictures, QStringLiteral("pic_zapo_5"), {}, {faceN(8)})},
        {QStringLiteral("5+twirl"), composeWindow(pictures, QStringLiteral("pic_zapo_5"), {},
                                                  {faceN(8), {QStringLiteral("pic_zapo_6"), QPoint(28, 42), {}}})},
        {QStringLiteral("5+blink"), composeWindow(pictures, QStringLiteral("pic_zapo_5"), {}, {faceN(1)})},
        {QStringLiteral("9"), composeWindow(pictures, QStringLiteral("pic_zapo_9"), {pile}, {})},
        {QStringLiteral("10"), composeWindow(pictures, QStringLiteral("pic_zapo_10"), {}, {})},
        {QStringLiteral("10+chew"), composeWindow(pictures, QStringLiteral("pic_zapo_10"), {},
                                                  {{QStringLiteral("pic_zapo_11"), QPoint(26, 35), {}}})},
        {QStringLiteral("12"), composeWindow(pictures, QStringLiteral("pic_zapo_12"), {}, {})},
        {QStringLiteral("12+lick"), composeWindow(pictures, QStringLiteral("pic_zapo_12"), {},
                                                  {{QStringLiteral("pic_zapo_11"), QPoint(26, 34), {}}})},
        {QStringLiteral("13"), composeWindow(pictures, QStringLiteral("pic_zapo_13"), {pile}, {mail})},
        {QStringLiteral("14"), composeWindow(pictures, QStringLiteral("pic_zapo_14"), {}, {})},
        {QStringLiteral("14+chew"), composeWindow(pictures, QStringLiteral("pic_zapo_14"), {},
                                                  {{QStringLiteral("pic_zapo_11"), QPoint(26, 35), {}}})},
        {QStringLiteral("alc0"), composeWindow(pictures, QStringLiteral("pic_zapo_0"), {pile}, {talk})},
        {QStringLiteral("g1"), composeWindow(pictures, QStringLiteral("pic_zapo2_1"), {}, {})},
        {QStringLiteral("g2"), composeWindow(pictures, QStringLiteral("pic_zapo2_2"), {}, {})},
        {QStringLiteral("g3"), composeWindow(pictures, QStringLiteral("pic_zapo2_3"), {}, {})},
        {QStringLiteral("g4"), composeWindow(pictures, QStringLiteral("pic_zapo2_4"), {}, {})},
        {QStringLiteral("g3+ov3+talk"), composeWindow(pictures, QStringLiteral("pic_zapo2_3"), {overlay(3)}, {talk})},
        {QStringLiteral("g1+ov2"), composeWindow(pictures, QStringLiteral("pic_zapo2_1"), {overlay(2)}, {})},
        {QStringLiteral("g2+ov2"), composeWindow(pictures, QStringLiteral("pic_zapo2_2"), {overlay(2)}, {})},
        {QStringLiteral("g4+ov3"), composeWindow(pictures, QStringLiteral("pic_zapo2_4"), {overlay(3)}, {})},
        {QStringLiteral("g3+ov4"), composeWindow(pictures, QStringLiteral("pic_zapo2_3"), {overlay(4)}, {})},
    };
    // This frame may be absent from the set, so its entry is added only when it is present.
    if (pictures.contains(QStringLiteral("pic_zapo3_4")))
        shown.append({QStringLiteral("walk4+talk"),
                      composeWindow(pictures, QStringLiteral("pic_zapo3_4"), {},
                                    {{QStringLiteral("pic_zapo2_0"), QPoint(13, 20), QSize(16, 20)}})});

    // The balloons where the mascot shows them: left edge d twips left of the window.
    struct Talk { QString frame; QList<PieceAt> pieces; int balloon; int twips; };
    const QList<Talk> talks = {
        {QStringLiteral("pic_zapo3_4"), {{QStringLiteral("pic_zapo2_0"), QPoint(13, 20), QSize(16, 20)}}, 0, 710},
        {QStringLiteral("pic_zapo_0"), {faceN(2)}, 1, 300},
        {QStringLiteral("pic_zapo_0"), {faceN(3)}, 2, 300},
        {QStringLiteral("pic_zapo_0"), {talk}, 3, 770},
        {QStringLiteral("pic_zapo_0"), {talk}, 4, 770},
        {QStringLiteral("pic_zapo2_3"), {talk}, 5, 770},
        {QStringLiteral("pic_zapo_12"), {}, 6, 100},
    };
    for (const auto &t : talks) {
        const QImage mascot = composeWindow(pictures, t.frame, {}, t.pieces);
        const QImage words = cutOut(pictures.value(QStringLiteral("pic_wd_%1").arg(t.balloon)));
        // Twips become pixels at 15 per pixel, rounded to nearest: 710 gives 47, 300 gives 20, 770
        // gives 51 and 100 gives 7.
        const int shift = (t.twips + 7) / 15;
        QImage scene(mascot.width() + shift, mascot.height(), QImage::Format_ARGB32);
        scene.fill(Qt::transparent);
        QPainter sp(&scene);
        sp.drawImage(QPoint(shift, 0), mascot);
        // The balloon is drawn after the shifted mascot, so it lies on top wherever the two
        // overlap.
        sp.drawImage(QPoint(0, 0), words);
        sp.end();
        shown.append({QStringLiteral("balloon %1").arg(t.balloon), scene});
    }

    const int factor = 3;
    // At factor 3 a cell is 403 wide and 486 high. rows rounds up, so 36 windows give 8 rows of 5.
    const int cellW = (77 + 52) * factor + 16;
    const int cellH = 152 * factor + 30;
    const int columns = 5;
    const int rows = int((shown.size() + columns - 1) / columns);
    // The extra 160 pixels below the grid hold the real-size strip.
    QImage page(columns * cellW + 16, rows * cellH + 16 + 160, QImage::Format_RGB32);
    page.fill(pageColour);
    QPainter p(&page);
    for (int i = 0; i < shown.size(); ++i) {
        const QPoint at(16 + (i % columns) * cellW, 16 + (i / columns) * cellH);
        label(p, at + QPoint(0, 13), shown[i].title);
        const QImage &w = shown[i].window;
        const QRect area(at + QPoint(0, 20), w.size() * factor);
        // Grounds alternate by index, so neighbouring windows show on light and dark.
        p.fillRect(area, i % 2 ? desktopDark : desktopLight);
        p.drawImage(area.topLeft(), enlarged(w, factor));
    }
    // The base frame at its real size on both grounds, as a user would see it.
    const int y = 16 + rows * cellH;
    p.fillRect(QRect(16, y, 600, 150), desktopDark);
    p.fillRect(QRect(616, y, 600, 150), desktopLight);
    // Windows are placed 84 pixels apart starting at x = 30 and stop once x passes 1150. That
    // allows at most 14 across the two 600-wide grounds.
    int x = 30;
    for (const auto &s : shown) {
        if (x > 1150)
            break;
        p.drawImage(QPoint(x, y + 13), s.window);
        x += 84;
    }
    return page;
}

// Fills two cells per row. Each step adds its move to a running twips total, and that frame's
// right edge is drawn that far right of the fixed red line. The moves sum to zero, so the last
// step returns to the start.
QImage walkSheet(const QList<Picture> &set)
{
    const QHash<QString, QImage> pictures = byName(set);
    // The steps of the mail walk: frame and the change of the right edge in twips.
    struct Step { int frame; int move; };
    const Step steps[] = {{0, 0},    {1, 0},    {2, 200},  {1, 200},  {3, 300},  {1, 200},  {2, 200}, {1, 200},
                          {4, 0},    {5, -200}, {4, -200}, {6, -200}, {4, -200}, {5, -200}, {4, -300}};
    const int factor = 2;
    const int baseRight = 260;
    const int rowH = 160 * factor + 12;
    // With 15 steps and rowH 332 this is 2490 + 332 = 2822 pixels, room for the 8 rows used.
    QImage page(900, int(std::size(steps)) * rowH / 2 + rowH, QImage::Format_RGB32);
    page.fill(pageColour);
    QPainter p(&page);
    int twips = 0;
    for (int i = 0; i < int(std::size(steps)); ++i) {
        // Added before the frame lookup, so a missing frame still moves the frames after it.
        twips += steps[i].move;
        const QImage frame = pictures.value(QStringLiteral("pic_zapo3_%1").arg(steps[i].frame));
        if (frame.isNull())
            continue;
        const QPoint cell((i % 2) * 440, (i / 2) * rowH);
        p.fillRect(QRect(cell + QPoint(10, 10), QSize(420, 152 * factor)), desktopLight);
        // Truncating division comes before the scaling: at step 4 the total is 700, which gives 46
        // pixels, 92 after doubling.
        const int right = cell.x() + 10 + baseRight + twips / 15 * factor;
        const int bottom = cell.y() + 10 + 152 * factor;
        const QImage w = cutOut(frame);
        // Aligning by the bottom-right corner gives frames of different sizes the same ground line
        // and right edge.
        p.drawImage(QPoint(right - w.width() * factor, bottom - w.height() * factor), enlarged(w, factor));
        p.setPen(Qt::red);
        p.drawLine(cell.x() + 10 + baseRight, cell.y() + 10, cell.x() + 10 + baseRight, bottom);
        label(p, cell + QPoint(14, 26), QStringLiteral("step %1 walk %2").arg(i).arg(steps[i].frame));
    }
    return page;
}

} // namespace picturegen
