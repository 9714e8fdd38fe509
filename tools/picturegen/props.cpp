/*
 * Draws small props with a QPainter around an anchor point the caller passes in: letters, an
 * envelope, a creature, sparkles, a glow, a plate of sweets, an ice cream, a biscuit tin, a
 * biscuit and a hand. Shapes come from path text parsed by pathFromText, which the local at()
 * shifts to the anchor, and from ellipses. They are filled and outlined with the drawing.h helpers
 * in back-to-front order, so later calls cover earlier ones. Pixel-sized details are drawn with
 * antialiasing switched off inside save()/restore(), so the caller's painter state comes back
 * unchanged. drawPlate places its sweets through drawSweet.
 */
#include "props.h"

#include "drawing.h"
#include "palette.h"
#include "path_text.h"

#include <QRadialGradient>

#include <cmath>

namespace picturegen {

namespace {

QPainterPath at(QPointF origin, const char *text)
{
    // The text is read as Latin-1 and parsed on every call; its coordinates are relative to
    // origin, so (0, 0) in the text lands on origin.
    return pathFromText(QString::fromLatin1(text)).translated(origin);
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    // The radii are half-axes: the ellipse spans centre ± rx horizontally and centre ± ry
    // vertically.
    path.addEllipse(centre, rx, ry);
    return path;
}

} // namespace

void drawLetterPile(QPainter &p, QPointF o)
{
    // Three letters, the lower ones slightly turned, the top one with a red stamp; about
    // 15 x 14 from the bottom-left corner `o`.
    const QPainterPath bottom = at(o, "M 0 -5.5 L 13 -7.5 L 14.5 -0.5 L 1.5 1.3 Z");
    // Paint order is stacking order: the bottom letter goes first so the middle and top letters
    // overlap it.
    fillShape(p, bottom, ink::paperShade, ink::line, 1.0);
    const QPainterPath middle = at(o, "M 0.5 -9.5 L 14 -8.5 L 13.5 -2.5 L 0 -3.5 Z");
    fillShape(p, middle, ink::paper, ink::line, 1.0);
    strokePath(p, at(o, "M 1 -9 L 7 -5.5 L 13.5 -8"), ink::paperShade, 0.8);
    const QPainterPath top = at(o, "M 1 -13.5 L 14.5 -12.7 L 14 -6.5 L 0.6 -7.3 Z");
    fillShape(p, top, ink::paper, ink::line, 1.0);
    strokePath(p, at(o, "M 3 -11 L 8.5 -10.7"), ink::grey, 0.8);
    strokePath(p, at(o, "M 3 -9.2 L 7.5 -9"), ink::grey, 0.8);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Flooring the origin snaps the 3 x 3 stamp onto whole pixels whatever the fraction in o; for
    // o = (9, 112) the stamp covers (19, 100) to (21, 102).
    p.fillRect(QRectF(std::floor(o.x()) + 10, std::floor(o.y()) - 12, 3, 3), ink::stampRed);
    p.restore();
}

void drawEnvelope(QPainter &p, const QRect &area)
{
    // Pixel-exact so the piece is opaque to its very edge.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The line colour fills the whole area and the paper is inset by one pixel on each side, which
    // leaves an exact one-pixel border.
    p.fillRect(area, ink::line);
    p.fillRect(area.adjusted(1, 1, -1, -1), ink::paper);
    const int w = area.width();
    const int h = area.height();
    // The flap: a V from the top corners to the middle.
    for (int x = 1; x < w - 1; ++x) {
        // d is the column's distance to the nearer side, so the flap rises symmetrically from the
        // middle column towards both edges.
        const int d = std::min(x, w - 1 - x);
        // Integer arithmetic; for the 19 x 13 area used by seated poses, w / 2 = 9, so x = 1 gives
        // y = 1 + 8 / 9 = 1, x = 5 gives 1 + 40 / 9 = 5, and the middle x = 9 gives 9. That is h -
        // 4, the bottom tip of the V.
        const int y = 1 + d * (h - 5) / (w / 2);
        // The flap line is one pixel per column, and the column above it down to row 1 is shaded;
        // where y is 1 the inner loop draws nothing.
        p.fillRect(QRect(area.left() + x, area.top() + y, 1, 1), ink::lineSoft);
        for (int yy = 1; yy < y; ++yy)
            p.fillRect(QRect(area.left() + x, area.top() + yy, 1, 1), ink::paperShade);
    }
    // A red wax seal where the flap closes.
    const QPoint seal(area.left() + w / 2, area.top() + h / 2 + 1);
    // Two overlapping crossed bars make a 5 x 5 blob without its corners; for the 19 x 13 area at
    // (7, 95) its centre is (16, 102).
    p.fillRect(QRect(seal.x() - 1, seal.y() - 2, 3, 5), ink::sealRed);
    p.fillRect(QRect(seal.x() - 2, seal.y() - 1, 5, 3), ink::sealRed);
    // One lighter pixel up-left of the seal centre gives a highlight.
    p.fillRect(QRect(seal.x() - 1, seal.y() - 1, 1, 1), ink::heartLight);
    p.restore();
}

void drawLetterBundle(QPainter &p, QPointF c, qreal tilt)
{
    p.save();
    p.translate(c);
    // QPainter::rotate takes degrees. Because the painter is translated first, the paths below are
    // written around (0, 0) and turn about the bundle's centre.
    p.rotate(tilt);
    const QPainterPath lower = at(QPointF(), "M -6.5 -3 L 6 -4.3 L 6.8 3.8 L -5.8 5 Z");
    fillShape(p, lower, ink::paperShade, ink::line, 1.0);
    const QPainterPath upper = at(QPointF(), "M -6.3 -5.5 L 6.3 -5.5 L 6.3 2.3 L -6.3 2.3 Z");
    fillShape(p, upper, ink::paper, ink::line, 1.0);
    strokePath(p, at(QPointF(), "M -5.8 -5 L 0 -1.5 L 5.8 -5"), ink::paperShade, 0.8);
    // Tied with string.
    strokePath(p, at(QPointF(), "M 1 -6 L 1.4 4.6"), ink::red, 1.2);
    // The stamp is drawn in the rotated system, so it turns with the bundle.
    p.fillRect(QRectF(3.2, -4.5, 2, 2), ink::stampBlue);
    p.restore();
}

void drawCreature(QPainter &p, QPointF b, bool squashed)
{
    // A round little blob with big dots for eyes: what junk mail turns into.
    const qreal rx = squashed ? 7.6 : 7.0;
    // The squashed blob is wider and flatter (7.6 x 5.6 against 7.0 x 6.6).
    const qreal ry = squashed ? 5.6 : 6.6;
    // Raising the centre by ry puts the bottom of the ellipse on b. For b = (16.5, 113) that is y
    // 106.4, or 107.4 when squashed.
    const QPointF centre(b.x(), b.y() - ry);
    const QPainterPath body = ellipse(centre, rx, ry);
    fillShape(p, body, ink::creature, ink::line, 1.0);
    // A down-right shifted copy, kept within the body, shades it; a smaller up-left copy then
    // repaints the body colour, so only a shaded rim is left on the lower right.
    fillInside(p, body, ellipse(centre + QPointF(1.5, 2.8), rx, ry), ink::creatureShade);
    fillInside(p, body, ellipse(centre + QPointF(-0.5, 0.5), rx - 1.2, ry - 1.4), ink::creature);
    fillPlain(p, ellipse(centre + QPointF(-3.2, -3.0), 1.6, 1.1), ink::white);
    // A sprout on top.
    strokePath(p, at(centre, "M 0 -7 Q 0.5 -9 2 -10"), ink::greenShade, 1.0);
    fillShape(p, at(centre, "M 1.5 -10 C 3 -12 6 -11.5 6 -10 C 4.5 -9 3 -9 1.5 -10 Z"), ink::green, ink::line, 0.8);
    // Eyes and a smile.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const int ex = int(std::floor(centre.x()));
    // Squashed, the centre sits a pixel lower and the extra -1 makes up for it: floor(107.4) - 1 =
    // 106 = floor(106.4), so the eyes stay on the same row in both forms.
    const int ey = int(std::floor(centre.y())) - (squashed ? 1 : 0);
    p.fillRect(QRect(ex - 3, ey - 1, 1, 2), ink::line);
    p.fillRect(QRect(ex + 2, ey - 1, 1, 2), ink::line);
    p.fillRect(QRect(ex - 1, ey + 2, 1, 1), ink::line);
    p.fillRect(QRect(ex, ey + 2, 1, 1), ink::line);
    p.fillRect(QRect(ex - 5, ey + 1, 2, 1), ink::blush);
    p.fillRect(QRect(ex + 3, ey + 1, 2, 1), ink::blush);
    p.restore();
}

void drawSparkle(QPainter &p, QPointF c, qreal r)
{
    QPainterPath s;
    // Each quadratic uses the centre as its control point, so the sides bow inwards and give a
    // four-pointed star reaching r along each axis.
    s.moveTo(c + QPointF(0, -r));
    s.quadTo(c, c + QPointF(r, 0));
    s.quadTo(c, c + QPointF(0, r));
    s.quadTo(c, c + QPointF(-r, 0));
    s.quadTo(c, c + QPointF(0, -r));
    fillShape(p, s, ink::glow, ink::glowDeep, 0.7);
}

void drawGlow(QPainter &p, QPointF c, qreal r)
{
    QRadialGradient g(c, r);
    g.setColorAt(0.0, QColor(255, 255, 235, 255));
    g.setColorAt(0.45, QColor(255, 244, 160, 230));
    // Alpha falls to 0 at the radius, so the disc fades out without a visible edge; with no pen
    // there is no outline.
    g.setColorAt(1.0, QColor(255, 220, 90, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

void drawPlate(QPainter &p, QPointF c, bool full)
{
    const QPainterPath dish = ellipse(c, 11.5, 3.6);
    fillShape(p, dish, ink::paper, ink::line, 1.0);
    strokePath(p, ellipse(c + QPointF(0, 0.2), 8.5, 2.2), ink::stampBlue, 0.8);
    // The full plate has three sweets, the last one higher and in the middle so it rests on the
    // other two; the emptier plate has two.
    if (full) {
        drawSweet(p, c + QPointF(-5, -2.5), 0);
        drawSweet(p, c + QPointF(5, -2.5), 2);
        drawSweet(p, c + QPointF(0, -4), 1);
    } else {
        drawSweet(p, c + QPointF(-4, -2.5), 0);
        drawSweet(p, c + QPointF(3.5, -2.8), 2);
    }
}

void drawSweet(QPainter &p, QPointF c, int kind)
{
    // Soft round rice-cake sweets in three colours.
    static const QColor fills[] = {QColor(250, 184, 196), QColor(250, 250, 240), QColor(160, 214, 120)};
    const QPainterPath ball = ellipse(c, 3.2, 2.9);
    // kind is taken modulo 3, so kind 3 gives the same colour as kind 0.
    fillShape(p, ball, fills[kind % 3], ink::line, 0.9);
    fillPlain(p, ellipse(c + QPointF(-1.0, -1.0), 0.9, 0.7), ink::white);
}

void drawIceCream(QPainter &p, QPointF s)
{
    const QPainterPath cone = at(s, "M -3.5 2 L 3.5 2 L 0.3 12 Z");
    // The cone is drawn first and points down to s.y + 12; the scoop drawn next covers its open
    // top.
    fillShape(p, cone, ink::wood, ink::line, 1.0);
    strokePath(p, at(s, "M -2 3.5 L 1.5 7.5 M 1 3 L -1.2 6.5"), ink::woodShade, 0.7);
    const QPainterPath scoop = at(s, "M -4.5 2.5 C -5.5 -1 -3.5 -4.5 0 -4.5 C 3.5 -4.5 5.5 -1 4.5 2.5 "
                                     "C 3 3.5 1.5 2 0 3.2 C -1.5 2 -3 3.5 -4.5 2.5 Z");
    fillShape(p, scoop, QColor(250, 196, 206), ink::line, 1.0);
    fillPlain(p, ellipse(s + QPointF(-1.6, -2.0), 1.1, 0.8), ink::white);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(s.x() + 1, s.y() - 1, 1, 1), ink::redShade);
    p.fillRect(QRectF(s.x() - 2, s.y() + 1, 1, 1), ink::redShade);
    p.restore();
}

void drawTub(QPainter &p, QPointF t)
{
    // A round tin of biscuits.
    const QPainterPath body = at(t, "M -8 0 L -8 13 C -8 16 8 16 8 13 L 8 0 Z");
    fillShape(p, body, ink::stampBlue, ink::line, 1.0);
    // The strip from x + 3 outward, kept inside the body, darkens the right side of the tin.
    fillInside(p, body, at(t, "M 3 0 L 9 0 L 9 17 L 3 17 Z"), QColor(48, 90, 170));
    const QPainterPath label = at(t, "M -8 5 L 8 5 L 8 9.5 L -8 9.5 Z");
    fillInside(p, body, label, ink::paper);
    strokePath(p, at(t, "M -8 5 L 8 5 M -8 9.5 L 8 9.5"), ink::line, 0.7);
    fillPlain(p, ellipse(t + QPointF(0, 7.3), 2.2, 1.6), ink::wood);
    const QPainterPath rim = ellipse(t, 8, 2.6);
    // The rim is drawn after the body so it covers the body's flat top edge. The ellipses inside
    // it show the biscuits in the tin.
    fillShape(p, rim, QColor(110, 150, 220), ink::line, 1.0);
    fillPlain(p, ellipse(t + QPointF(0, 0.3), 6.3, 1.6), ink::woodShade);
    fillPlain(p, ellipse(t + QPointF(-2, -0.2), 2.2, 1.0), ink::wood);
    fillPlain(p, ellipse(t + QPointF(2.5, 0.1), 2.0, 0.9), ink::wood);
}

void drawBiscuit(QPainter &p, QPointF c)
{
    const QPainterPath b = ellipse(c, 3.2, 3.0);
    fillShape(p, b, ink::wood, ink::line, 0.9);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(std::floor(c.x()) - 1, std::floor(c.y()) - 1, 1, 1), ink::woodShade);
    p.fillRect(QRectF(std::floor(c.x()) + 1, std::floor(c.y()) + 1, 1, 1), ink::woodShade);
    p.restore();
}

void drawHand(QPainter &p, QPointF c, qreal r)
{
    // Slightly flatter than round (0.92 of r in height); the two fills below use the same
    // shade-then-repaint trick as the creature.
    const QPainterPath hand = ellipse(c, r, r * 0.92);
    fillShape(p, hand, ink::skin, ink::line, 1.0);
    fillInside(p, hand, ellipse(c + QPointF(0.8, 1.2), r, r), ink::skinShade);
    fillInside(p, hand, ellipse(c + QPointF(-0.3, -0.3), r - 0.9, r - 1.0), ink::skin);
}

} // namespace picturegen
