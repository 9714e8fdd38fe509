/*
 * Draws twelve monthly items as finished pictures. drawItem takes the canvas size and the drawing
 * function at the same index of two parallel tables, 0 for January up to 11 for December, paints
 * onto a transparent layer and finishes it with a tinted outline. Each month paints back to front
 * in the item's own pixel coordinates, with shared helpers: shape and ellipse build paths, star
 * builds star outlines, dot fills unsmoothed pixel rectangles, drawStand draws the stand used by
 * January and September, drawDoll the pair in March, drawCarp the streamers in May. Shading is
 * mostly a broad band passed to fillInside, clipped to the part it darkens.
 */
#include "items.h"

#include "drawing.h"
#include "palette.h"
#include "path_text.h"

#include <QSize>

#include <cmath>

namespace picturegen {

namespace {

// Path text in the item's pixel coordinates, with no offset.
QPainterPath shape(const char *text)
{
    return pathFromText(QString::fromLatin1(text));
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

// A five-pointed star with one tip up: tips `outer`, notches `inner` from the centre.
QPainterPath star(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Starts at -pi/2, straight up since y points down, and steps 36 degrees, alternating tip
        // and notch. For centre (9.5, 5) and outer 4.6 the first tip is at (9.5, 0.4).
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 ? inner : outer;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Antialiasing off so the rectangle covers whole pixels in full colour; w and h default to one
// pixel.
void dot(QPainter &p, int x, int y, const QColor &colour, int w = 1, int h = 1)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(x, y, w, h), colour);
    p.restore();
}

// A wooden offering stand (sanbo): a tray on a box with a round hole.
void drawStand(QPainter &p, qreal left, qreal right, qreal trayTop, qreal bottom)
{
    // The box is inset 16 % of the width on each side. January's stand (1.5 to 23.5, tray top
    // 19.5): width 22, inset 3.52, box from x 5.02 to 19.98 and y 22.5 to 27.5, hole centred at
    // (12.5, 25.5).
    const qreal inset = (right - left) * 0.16;
    QPainterPath base;
    base.addRect(QRectF(left + inset, trayTop + 3, right - left - 2 * inset, bottom - trayTop - 3));
    fillShape(p, base, ink::wood, ink::line);
    fillPlain(p, ellipse((left + right) / 2, (trayTop + 3 + bottom) / 2 + 0.5, 2.2, 2.0), ink::woodShade);
    QPainterPath tray;
    // The tray is 3.2 tall over a box starting 3 below its top, so it overlaps the box by 0.2 and
    // covers the box's top edge; the dark groove runs 2.3 below the tray top.
    tray.addRect(QRectF(left, trayTop, right - left, 3.2));
    fillShape(p, tray, ink::wood, ink::line);
    p.save();
    p.setPen(QPen(ink::woodShade, 0.8));
    p.drawLine(QPointF(left + 1, trayTop + 2.3), QPointF(right - 1, trayTop + 2.3));
    p.restore();
}

void january(QPainter &p)
{
    // Kagami mochi: two rice cakes and a bitter orange on a stand with white paper.
    drawStand(p, 1.5, 23.5, 19.5, 27.5);
    fillShape(p, shape("M 2 20 L 12.5 16.5 L 23 20 Z"), ink::paper, ink::line, 0.8);
    dot(p, 4, 19, ink::red, 2, 1);
    dot(p, 19, 19, ink::red, 2, 1);
    const QPainterPath lower = shape("M 3 18.5 C 2.5 13 7 11 12.5 11 C 18 11 22.5 13 22 18.5 C 17 20 8 20 3 18.5 Z");
    fillShape(p, lower, ink::paper, ink::line);
    // The shade ellipse sits at the cake's bottom edge, so only its lower rim darkens.
    fillInside(p, lower, ellipse(12.5, 19.5, 11, 3), ink::paperShade);
    const QPainterPath upper = shape("M 5.5 12 C 5 7.5 8.5 5.8 12.5 5.8 C 16.5 5.8 20 7.5 19.5 12 C 15.5 13.2 9.5 13.2 5.5 12 Z");
    fillShape(p, upper, ink::paper, ink::line);
    fillInside(p, upper, ellipse(12.5, 13, 8, 2.2), ink::paperShade);
    const QPainterPath orange = ellipse(12.5, 4.2, 4.2, 3.6);
    fillShape(p, orange, ink::orange, ink::line);
    fillPlain(p, ellipse(11.2, 3.2, 1.2, 0.9), QColor(255, 200, 120));
    fillShape(p, shape("M 13 1.2 C 15 -0.5 18.5 0.2 19.5 1.8 C 17.5 2.6 15 2.6 13 1.2 Z"), ink::green, ink::line, 0.8);
}

void february(QPainter &p)
{
    // A square wooden measure heaped with roasted beans.
    for (auto [x, y] : {std::pair{6.0, 5.0}, {10.0, 3.5}, {14.5, 2.8}, {19.0, 3.5}, {23.0, 5.0}, {8.0, 6.5},
                        {12.5, 5.8}, {17.0, 5.8}, {21.0, 6.5}, {14.5, 1.8}})
        fillShape(p, ellipse(x, y, 2.1, 1.8), QColor(232, 196, 130), ink::line, 0.8);
    const QPainterPath front = shape("M 2.5 6.5 L 26.5 6.5 L 25.5 13.3 L 3.5 13.3 Z");
    fillShape(p, front, ink::wood, ink::line);
    fillInside(p, front, shape("M 0 11 L 29 11 L 29 14 L 0 14 Z"), ink::woodShade);
    fillShape(p, shape("M 1.5 5.8 L 27.5 5.8 L 27.5 7.6 L 1.5 7.6 Z"), QColor(220, 170, 110), ink::line, 0.8);
    // One path with two M commands gives two separate grain strokes.
    strokePath(p, shape("M 5 9.5 C 9 9 12 10.2 16 9.6 M 14 11.6 C 18 11 21 12 24.5 11.4"), ink::woodShade, 0.7);
    // A small red paper charm tied to the front.
    fillShape(p, shape("M 12.8 8.4 L 16.2 8.4 L 16.2 12.2 L 12.8 12.2 Z"), ink::paper, ink::line, 0.7);
    dot(p, 14, 9, ink::red, 1, 3);
}

void drawDoll(QPainter &p, qreal cx, const QColor &robe, const QColor &robeShade, bool empress)
{
    // Robe: a wide triangle with sleeves; a small face; hair and headdress.
    const QPainterPath body = pathFromText(QStringLiteral(
        "M %1 9 C %2 11 %3 15 %4 19.5 L %5 19.5 C %6 15 %7 11 %8 9 Z")
        .arg(cx - 2).arg(cx - 5).arg(cx - 8).arg(cx - 8.5).arg(cx + 8.5).arg(cx + 8).arg(cx + 5).arg(cx + 2));
    fillShape(p, body, robe, ink::line);
    // %1 and %2 each appear twice; arg fills every occurrence, giving a rectangle from cx - 10 to
    // cx + 10 that shades the robe below y 15.
    fillInside(p, body, pathFromText(QStringLiteral("M %1 15 L %2 15 L %2 21 L %1 21 Z").arg(cx - 10).arg(cx + 10)),
               robeShade);
    // Collar layers.
    fillShape(p, pathFromText(QStringLiteral("M %1 9 L %2 13 L %3 9 Z").arg(cx - 2.5).arg(cx).arg(cx + 2.5)),
              empress ? ink::gold : ink::paper, ink::line, 0.7);
    // Hands holding a fan or a baton.
    fillShape(p, ellipse(cx, 14.5, 2.2, 1.6), ink::skin, ink::line, 0.8);
    // A gold fan for the empress, a stroked wooden baton for the other doll.
    if (empress)
        fillShape(p, pathFromText(QStringLiteral("M %1 14 L %2 10.5 L %3 10.5 Z").arg(cx).arg(cx - 2.5).arg(cx + 2.5)),
                  ink::gold, ink::line, 0.7);
    else
        strokePath(p, pathFromText(QStringLiteral("M %1 14.5 L %2 9.8").arg(cx).arg(cx + 0.3)), ink::wood, 1.2);
    // Head.
    fillShape(p, ellipse(cx, 6, 3.3, 3.5), ink::skin, ink::line);
    // The hair is a filled shape in line colour, so fill and outline are the same.
    fillShape(p, pathFromText(QStringLiteral("M %1 6 C %1 2 %2 2 %2 6 C %3 4 %4 4 %1 6 Z")
                                  .arg(cx - 3.4).arg(cx + 3.4).arg(cx + 1).arg(cx - 1)),
              ink::line, ink::line, 0.6);
    if (empress) {
        fillShape(p, pathFromText(QStringLiteral("M %1 2.4 L %2 0.6 L %3 2.4 Z").arg(cx - 2.5).arg(cx).arg(cx + 2.5)),
                  ink::gold, ink::line, 0.7);
    } else {
        fillShape(p, pathFromText(QStringLiteral("M %1 2.6 L %2 2.6 L %3 -0.2 L %4 -0.2 Z")
                                      .arg(cx - 1.6).arg(cx + 1.6).arg(cx + 1.2).arg(cx - 1.2)),
                  ink::line, ink::line, 0.6);
    }
    // int() truncates: with cx 10.5 the eye pixels are at x 8 and 11.
    dot(p, int(cx) - 2, 6, ink::line);
    dot(p, int(cx) + 1, 6, ink::line);
}

void march(QPainter &p)
{
    // The imperial doll pair on a red tier.
    const QPainterPath stand = shape("M 0.5 18 L 37.5 18 L 37.5 23.5 L 0.5 23.5 Z");
    fillShape(p, stand, ink::red, ink::line);
    fillInside(p, stand, shape("M 0 21.5 L 38 21.5 L 38 24 L 0 24 Z"), ink::redShade);
    strokePath(p, shape("M 1 19.6 L 37 19.6"), QColor(240, 110, 90), 0.8);
    // Dolls are centred at 10.5 and 27.5 on the 38-wide canvas, leaving x 18 to 20 for the gold
    // screen.
    drawDoll(p, 10.5, QColor(60, 60, 110), QColor(40, 40, 80), false);
    drawDoll(p, 27.5, QColor(222, 80, 90), QColor(170, 50, 70), true);
    // A small folding screen between them in gold.
    fillShape(p, shape("M 18 10 L 20 9 L 20 18 L 18 18 Z"), ink::gold, ink::line, 0.7);
}

void april(QPainter &p)
{
    // A painted egg with a face and little wings, sitting in a woven nest.
    const QPainterPath back = shape("M 1 13 C 1 11 4 10.5 11 10.5 C 18 10.5 21 11 21 13 L 21 14 L 1 14 Z");
    fillShape(p, back, ink::woodShade, ink::line);
    const QPainterPath egg = shape("M 11 0.8 C 15.5 0.8 17.8 6.5 17.8 10.5 C 17.8 14.5 14.5 16.5 11 16.5 "
                                   "C 7.5 16.5 4.2 14.5 4.2 10.5 C 4.2 6.5 6.5 0.8 11 0.8 Z");
    fillShape(p, egg, QColor(255, 246, 214), ink::line);
    fillInside(p, egg, shape("M 0 3.2 C 5 5 8 2.6 11 4 C 14 5.4 17 3 22 4.4 L 22 5.8 C 17 4.4 14 6.8 11 5.4 "
                             "C 8 4 5 6.4 0 4.6 Z"),
               QColor(240, 150, 176));
    fillInside(p, egg, shape("M 0 6.6 L 22 6.6 L 22 7.6 L 0 7.6 Z"), QColor(140, 190, 240));
    // Wings at the sides.
    fillShape(p, shape("M 4.6 10 C 2.6 9.5 1.6 11 2.2 12.5 C 3.2 12.5 4.2 12 4.8 11.5 Z"), QColor(255, 236, 190),
              ink::line, 0.8);
    fillShape(p, shape("M 17.4 10 C 19.4 9.5 20.4 11 19.8 12.5 C 18.8 12.5 17.8 12 17.2 11.5 Z"), QColor(255, 236, 190),
              ink::line, 0.8);
    dot(p, 8, 9, ink::line, 1, 2);
    dot(p, 13, 9, ink::line, 1, 2);
    fillShape(p, shape("M 9.8 11 L 12.2 11 L 11 12.6 Z"), ink::orange, ink::line, 0.6);
    dot(p, 6, 11, ink::blush, 1, 1);
    dot(p, 15, 11, ink::blush, 1, 1);
    const QPainterPath nest = shape("M 0.5 13.5 C 3 12.5 19 12.5 21.5 13.5 C 21.5 18 17 20.5 11 20.5 C 5 20.5 0.5 18 0.5 13.5 Z");
    fillShape(p, nest, ink::wood, ink::line);
    strokePath(p, shape("M 2 15 C 7 16.5 15 16.5 20 15 M 3 17.5 C 8 19 14 19 19 17.5"), ink::woodShade, 0.8);
    strokePath(p, shape("M 4 14 L 6.5 19.5 M 9 14 L 11 20 M 14 14 L 15.5 19.5 M 18.5 14 L 19 18"), ink::woodShade, 0.6);
}

void drawCarp(QPainter &p, qreal top, qreal length, const QColor &body, const QColor &shade, qreal wave)
{
    const qreal x0 = 4.5;
    const qreal h = 6.5;
    // The body runs from x0 to x0 + length; `wave` bends every point except the mouth. The tail
    // forks: tips at x0 + length, notch at 0.9 of the length. May's dark carp (top 11.5, length
    // 19) has its tail tips at x 23.5, about y 11.8 and 18.8.
    const QPainterPath fish = pathFromText(QStringLiteral(
        "M %1 %2 C %3 %4 %5 %6 %7 %8 L %9 %10 L %11 %12 L %13 %14 C %15 %16 %17 %18 %1 %19 Z")
        .arg(x0).arg(top).arg(x0 + length * 0.4).arg(top - 1 + wave).arg(x0 + length * 0.75).arg(top + 1 + wave)
        .arg(x0 + length * 0.82).arg(top + 1.5 + wave).arg(x0 + length).arg(top - 0.5 + wave)
        .arg(x0 + length * 0.9).arg(top + h * 0.5 + wave).arg(x0 + length).arg(top + h + 0.5 + wave)
        .arg(x0 + length * 0.75).arg(top + h - 0.5 + wave).arg(x0 + length * 0.4).arg(top + h + 1 + wave)
        .arg(top + h));
    fillShape(p, fish, body, ink::line);
    // The belly shade starts at 62 % of the height, moved by half the wave, and runs past the
    // bottom so the fish's outline decides its lower edge.
    fillInside(p, fish, pathFromText(QStringLiteral("M 0 %1 L 30 %1 L 30 %2 L 0 %2 Z").arg(top + h * 0.62 + wave * 0.5).arg(top + h + 3)),
               shade);
    // Mouth ring, eye and a row of scales.
    QPainterPath ring;
    ring.addEllipse(QPointF(x0 + 0.8, top + h / 2), 1.0, h / 2 - 0.2);
    fillShape(p, ring, ink::paper, ink::line, 0.7);
    fillShape(p, ellipse(x0 + 4, top + h / 2 - 0.6, 1.6, 1.6), ink::paper, ink::line, 0.6);
    // Truncation puts the eye pixel at (8, 13) for top 11.5 with a 6.5 height.
    dot(p, int(x0 + 4), int(top + h / 2 - 1), ink::line);
    for (int i = 0; i < 3; ++i) {
        // Three scale arcs 3.2 apart starting 8 behind the mouth, bent by 30 % of the wave.
        const qreal x = x0 + 8 + i * 3.2;
        strokePath(p, pathFromText(QStringLiteral("M %1 %2 Q %3 %4 %1 %5").arg(x).arg(top + 1.5 + wave * 0.3)
                                       .arg(x + 2).arg(top + h / 2 + wave * 0.3).arg(top + h - 1.5 + wave * 0.3)),
                   ink::paper, 0.7);
    }
}

void may(QPainter &p)
{
    // A pole with a golden ball and a whirl, two carp streamers flying from it.
    const QPainterPath pole = shape("M 2 4 L 4 4 L 4 34.5 L 2 34.5 Z");
    fillShape(p, pole, ink::wood, ink::line, 0.8);
    fillShape(p, ellipse(3, 2.6, 2.3, 2.3), ink::gold, ink::line, 0.8);
    // Streamer of five colours.
    const QPainterPath flag = shape("M 4 5 C 9 4 15 6 21 5 L 19 7.5 L 21 9.5 C 15 10.5 9 8.5 4 9.5 Z");
    fillShape(p, flag, ink::paper, ink::line, 0.8);
    fillInside(p, flag, shape("M 0 5 L 24 5 L 24 6.5 L 0 6.5 Z"), QColor(80, 130, 220));
    fillInside(p, flag, shape("M 0 8 L 24 8 L 24 10 L 0 10 Z"), ink::red);
    // The dark carp flies above the red one, with opposite waves.
    drawCarp(p, 11.5, 19, QColor(50, 50, 70), QColor(30, 30, 44), 0.8);
    drawCarp(p, 20.5, 17, ink::red, ink::redShade, -0.5);
    // The pole's foot.
    fillShape(p, shape("M 0.5 31.5 L 5.5 31.5 L 6 34.5 L 0 34.5 Z"), ink::woodShade, ink::line, 0.8);
}

void june(QPainter &p)
{
    // A teru-teru-bozu hanging from a string: a cloth doll that wishes for sunshine.
    const QPainterPath string = shape("M 4 0 L 5 0 L 5 9 L 4 9 Z");
    fillPlain(p, string, ink::line);
    const QPainterPath cloth = shape("M 2.5 13 C 1.5 16 0.5 20 0.5 24.3 C 2 23.5 3 24.3 4.5 23.5 C 6 24.3 7 23.5 8.5 24.3 "
                                     "C 8.5 20 7.5 16 6.5 13 Z");
    fillShape(p, cloth, ink::paper, ink::line);
    fillInside(p, cloth, shape("M 6 13 L 9 13 L 9 25 L 6 25 Z"), ink::paperShade);
    const QPainterPath head = ellipse(4.5, 11, 4, 3.8);
    fillShape(p, head, ink::paper, ink::line);
    fillShape(p, shape("M 2 14 L 7 14 L 7 15.3 L 2 15.3 Z"), ink::red, ink::line, 0.6);
    dot(p, 3, 10, ink::line);
    dot(p, 5, 10, ink::line);
    dot(p, 4, 12, ink::blush);
}

void july(QPainter &p)
{
    // A bamboo branch full of leaves, with paper wishes and a paper chain.
    const QPainterPath stalk = shape("M 21.5 66.5 C 21 50 19.5 32 16.8 14 C 16.2 9 15.6 4 15.6 0.8 L 18.2 0.8 "
                                     "C 18.6 5 19.4 10 20.2 14 C 23 32 24.6 50 25 66.5 Z");
    fillShape(p, stalk, QColor(130, 186, 86), ink::line);
    // The shade path covers the stalk's right side, following its lean.
    fillInside(p, stalk, shape("M 21 0 L 30 0 L 30 70 L 21.6 70 C 22 50 20.5 30 18 10 Z"), QColor(100, 158, 66));
    // Node lines move right with depth to follow the stalk: at y 36 the line runs from 16.2 + 3.06
    // = 19.26 to 22.06.
    for (qreal y : {9.0, 22.0, 36.0, 50.0})
        strokePath(p, pathFromText(QStringLiteral("M %1 %2 L %3 %2").arg(16.2 + (y - 2) * 0.09).arg(y).arg(19.0 + (y - 2) * 0.09)),
                   ink::greenShade, 0.9);
    // Twigs, alternating sides, each ending in a spray of long leaves.
    const char *twigs[] = {"M 17 8 C 13 7 9 8 5.5 10.5",  "M 18.5 17 C 22.5 15 26.5 14.5 30 15.5",
                           "M 19.8 29 C 15 27.5 10 28.5 5 31.5", "M 21.6 41 C 25 39.5 28.5 39.5 31.5 41",
                           "M 22.6 53 C 19 52 15 52.5 11 54.5"};
    for (const char *t : twigs)
        strokePath(p, shape(t), QColor(110, 160, 70), 1.4);
    // Position of the leaf's base in pixels and its rotation in degrees, turning clockwise on
    // screen because y points down.
    struct Leaf { qreal x, y, angle; };
    const Leaf leaves[] = {{7, 10, 195}, {9, 8.6, 235}, {7, 11, 150},
                           {28.5, 15.2, -15}, {27.5, 14.8, -60}, {28.5, 16, 35},
                           {6.5, 31, 195}, {8.5, 29.6, 240}, {6.5, 32, 150},
                           {30, 40.8, -15}, {29, 40.2, -60}, {30, 41.6, 35},
                           {12.5, 54, 195}, {14.5, 53, 240}, {12.5, 55, 150},
                           {16.8, 3, 215}, {17.2, 2.5, -40}};
    for (const auto &leaf : leaves) {
        // Each leaf reuses one blade path that points along +x from (0, 0); translate and rotate
        // place it, restore undoes them before the next leaf.
        p.save();
        p.translate(leaf.x, leaf.y);
        p.rotate(leaf.angle);
        const QPainterPath blade = shape("M 0 0 C 2.5 -2.6 6.5 -2.4 9 0 C 6.5 2.2 2.5 2.4 0 0 Z");
        fillShape(p, blade, ink::green, ink::line, 0.8);
        // The band covers the blade's lower half in leaf coordinates, so the shade turns with each
        // leaf.
        fillInside(p, blade, shape("M 0 0 L 10 0 L 10 3 L 0 3 Z"), QColor(56, 136, 60));
        p.restore();
    }
    // Paper wishes hanging from the twigs.
    struct Slip { qreal x, y; QColor colour; };
    const Slip slips[] = {{9, 9.5, QColor(240, 90, 90)},     {26, 15, QColor(90, 150, 230)},
                          {13, 28.8, QColor(250, 210, 80)},  {7.5, 30.8, QColor(170, 120, 220)},
                          {27.5, 39.8, QColor(240, 150, 60)}, {16, 53, QColor(120, 200, 140)}};
    for (const auto &s : slips) {
        // Each wish slip is 3.6 wide and 9 tall, hanging down from (x, y).
        const QPainterPath slip = pathFromText(QStringLiteral("M %1 %2 L %3 %2 L %3 %4 L %1 %4 Z")
                                                   .arg(s.x - 1.8).arg(s.y).arg(s.x + 1.8).arg(s.y + 9));
        fillShape(p, slip, s.colour, ink::line, 0.8);
        // Three writing dots at 2, 4 and 6 below the top, at the truncated centre x.
        for (int row : {2, 4, 6})
            dot(p, int(s.x), int(s.y) + row, ink::lineSoft, 1, 1);
    }
    // A paper star hanging under the middle twig.
    strokePath(p, shape("M 28.5 41 L 28.5 44"), ink::line, 0.8);
    fillShape(p, star({28.5, 47.5}, 3.6, 1.6), ink::gold, ink::line, 0.8);
}

void august(QPainter &p)
{
    // A glass wind chime on a string, its paper strip below.
    fillPlain(p, shape("M 3 0 L 4 0 L 4 8 L 3 8 Z"), ink::line);
    const QPainterPath bell = shape("M 0.5 14 C 0.5 10 1.5 7.5 3.5 7.5 C 5.5 7.5 6.5 10 6.5 14 Z");
    fillShape(p, bell, QColor(190, 230, 250), ink::line);
    // A red band clipped to the bell, so it follows the glass's curve.
    fillInside(p, bell, shape("M 0 11.5 L 7 11.5 L 7 12.8 L 0 12.8 Z"), ink::red);
    dot(p, 2, 9, ink::white);
    fillPlain(p, shape("M 3 14 L 4 14 L 4 18 L 3 18 Z"), ink::line);
    const QPainterPath slip = shape("M 1 18 L 6 18 L 6 29.5 L 1 29.5 Z");
    fillShape(p, slip, ink::paper, ink::line);
    fillInside(p, slip, shape("M 0 21 L 7 21 L 7 22 L 0 22 Z"), QColor(90, 150, 230));
    fillInside(p, slip, shape("M 0 25 L 7 25 L 7 26 L 0 26 Z"), QColor(90, 150, 230));
}

void september(QPainter &p)
{
    // Moon-viewing dumplings piled on a small stand.
    drawStand(p, 1.5, 20.5, 17, 24.5);
    fillShape(p, shape("M 2 17.5 L 11 14.5 L 20 17.5 Z"), ink::paper, ink::line, 0.8);
    const QPointF balls[] = {{5.5, 14}, {11, 14}, {16.5, 14}, {8.2, 9.3}, {13.8, 9.3}, {11, 4.6}};
    for (const auto &b : balls) {
        const QPainterPath ball = ellipse(b.x(), b.y(), 3.2, 2.9);
        fillShape(p, ball, ink::paper, ink::line);
        // Two clipped ellipses per dumpling: a darker one offset down and right, then plain paper
        // over most of it, leaving a shaded crescent at the lower right.
        fillInside(p, ball, ellipse(b.x() + 0.8, b.y() + 1.4, 3.2, 2.6), QColor(232, 230, 216));
        fillInside(p, ball, ellipse(b.x() - 0.2, b.y() - 0.2, 2.4, 2.1), ink::paper);
    }
    // A sprig of pampas grass behind.
    strokePath(p, shape("M 17 10 C 18 6 19.5 3 21.5 1"), QColor(200, 170, 110), 1.2);
    fillShape(p, shape("M 21.5 0.5 C 19 1.5 18 4 18.5 6 C 20.5 4.5 21.5 2.5 21.5 0.5 Z"), QColor(236, 214, 160),
              ink::line, 0.7);
}

void october(QPainter &p)
{
    // A carved pumpkin with a glowing face.
    fillShape(p, shape("M 10.5 5 C 10.5 3 11 1.5 12.5 0.5 L 14 1.5 C 13 2.5 12.8 3.8 13 5 Z"), QColor(110, 140, 60),
              ink::line, 0.8);
    const QPainterPath pumpkin = shape("M 12 4.5 C 16 3 23.5 5 23.5 11.5 C 23.5 17 19 19.5 12 19.5 "
                                       "C 5 19.5 0.5 17 0.5 11.5 C 0.5 5 8 3 12 4.5 Z");
    fillShape(p, pumpkin, ink::orange, ink::line);
    // The shade band runs below the body, so the pumpkin's outline shapes its lower edge.
    fillInside(p, pumpkin, shape("M 0 14 C 6 17.5 18 17.5 24 14 L 24 20 L 0 20 Z"), ink::orangeShade);
    strokePath(p, shape("M 6.5 5.5 C 3.5 9 3.5 15 6.5 19 M 17.5 5.5 C 20.5 9 20.5 15 17.5 19 "
                        "M 12 4.8 L 12 7.5"), ink::orangeShade, 0.9);
    const QColor lit(255, 226, 96);
    fillShape(p, shape("M 5 11 L 7.5 7.5 L 10 11 Z"), lit, ink::line, 0.8);
    fillShape(p, shape("M 14 11 L 16.5 7.5 L 19 11 Z"), lit, ink::line, 0.8);
    fillShape(p, shape("M 5 13 C 8 15 16 15 19 13 C 18.5 16.5 15.5 17.5 12 17.5 C 8.5 17.5 5.5 16.5 5 13 Z"), lit,
              ink::line, 0.8);
    // Two orange pixels placed over the lit mouth.
    dot(p, 9, 14, ink::orange, 1, 1);
    dot(p, 14, 14, ink::orange, 1, 1);
}

void november(QPainter &p)
{
    // A round turkey seen from the front, its tail fanned out in bands of colour.
    const QColor feathers[] = {QColor(200, 70, 50), QColor(240, 160, 50), QColor(150, 96, 56)};
    // Angles run 192 to 348 degrees in steps of 26; with y pointing down, 270 points straight up,
    // so the seven feathers fan over the top. Colours cycle through the three entries, and the
    // body painted afterwards covers the feathers' bases.
    for (int i = 0; i < 7; ++i) {
        const qreal a = 180 + 12 + i * 26.0;
        p.save();
        p.translate(11, 12.5);
        p.rotate(a);
        const QPainterPath feather = shape("M 0 -2.4 C 4 -4.2 9.2 -3.6 10.4 0 C 9.2 3.6 4 4.2 0 2.4 Z");
        fillShape(p, feather, feathers[i % 3], ink::line, 0.8);
        // The rectangle covers the last stretch of each feather, so only its tip lightens.
        fillInside(p, feather, shape("M 8.4 -5 L 12 -5 L 12 5 L 8.4 5 Z"), QColor(250, 236, 200));
        p.restore();
    }
    const QPainterPath body = ellipse(11, 15, 5, 4.6);
    fillShape(p, body, QColor(150, 96, 56), ink::line);
    fillInside(p, body, ellipse(11, 17.6, 5, 2.6), QColor(120, 74, 42));
    // Legs.
    fillPlain(p, shape("M 8.5 19.4 L 9.6 19.4 L 9.6 20.8 L 8.5 20.8 Z"), QColor(230, 150, 40));
    fillPlain(p, shape("M 12.4 19.4 L 13.5 19.4 L 13.5 20.8 L 12.4 20.8 Z"), QColor(230, 150, 40));
    // Head with beak and red snood.
    const QPainterPath head = ellipse(11, 9.5, 2.8, 2.8);
    fillShape(p, head, QColor(196, 160, 130), ink::line);
    fillShape(p, shape("M 10 10.3 L 12 10.3 L 11 12 Z"), ink::gold, ink::line, 0.6);
    fillShape(p, shape("M 11.7 11 C 13.2 11.8 13.2 13.8 12.2 14.4 C 11.4 13.8 11.2 12.2 11.7 11 Z"), ink::red,
              ink::line, 0.6);
    dot(p, 9, 8, ink::line);
    dot(p, 12, 8, ink::line);
}

void december(QPainter &p)
{
    // A fir tree in a red pot, with a star and baubles.
    const QPainterPath pot = shape("M 5 33 L 14 33 L 13 38.5 L 6 38.5 Z");
    fillShape(p, pot, ink::red, ink::line);
    fillShape(p, shape("M 8.5 29 L 10.5 29 L 10.5 33.5 L 8.5 33.5 Z"), ink::wood, ink::line, 0.7);
    // Tiers are painted top to bottom, so each lower, larger tier covers the base of the one
    // above.
    const char *tiers[] = {"M 9.5 5 L 15 14 L 4 14 Z", "M 9.5 10 L 17 21.5 L 2 21.5 Z", "M 9.5 16 L 18.5 30 L 0.5 30 Z"};
    for (const char *t : tiers) {
        const QPainterPath tier = shape(t);
        fillShape(p, tier, ink::green, ink::line);
        // Everything right of x 9.5, the tree's middle, is shaded.
        fillInside(p, tier, shape("M 9.5 0 L 20 0 L 20 40 L 9.5 40 Z"), QColor(56, 140, 62));
    }
    // Garland.
    strokePath(p, shape("M 5 12 Q 10 14.5 14.5 11.5 M 3.5 19.5 Q 10 22.5 16 18.5 M 2.5 27.5 Q 10 31 17 26.5"),
               ink::gold, 0.9);
    const std::pair<QPointF, QColor> baubles[] = {{{7, 16.5}, ink::red},        {{12.5, 15}, QColor(90, 150, 230)},
                                                  {{5.5, 24.5}, QColor(90, 150, 230)}, {{13.5, 23.5}, ink::red},
                                                  {{9.5, 26}, ink::gold}};
    for (const auto &[at, colour] : baubles)
        fillShape(p, ellipse(at.x(), at.y(), 1.6, 1.6), colour, ink::line, 0.6);
    // Star.
    fillShape(p, star({9.5, 5.0}, 4.6, 2.0), ink::gold, ink::line, 0.8);
}

} // namespace

QImage drawItem(int index)
{
    // sizes[i] is the canvas for draws[i], and each month's coordinates assume its own size; index
    // 6 (July) gets 34 x 67.
    static const QSize sizes[12] = {{25, 28}, {29, 14}, {38, 24}, {22, 21}, {24, 35}, {9, 25},
                                    {34, 67}, {7, 30},  {22, 25}, {24, 20}, {22, 21}, {19, 39}};
    using Draw = void (*)(QPainter &);
    static const Draw draws[12] = {january, february, march,   april,   may,      june,
                                   july,    august,   september, october, november, december};
    const QSize size = sizes[index];
    QImage layer = newLayer(size.width(), size.height());
    QPainter p;
    beginPainter(p, layer);
    // The painter works in the layer's pixel coordinates, with no transform.
    draws[index](p);
    p.end();
    // Tinted outlines take part of each part's colour, so a light item keeps a softer edge.
    return finishFigure(layer, Outline::Tinted);
}

} // namespace picturegen
