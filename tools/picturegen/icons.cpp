/*
 * Draws the program icon at any pixel size from one portrait designed on a 32-unit square.
 * drawProgramIcon paints onto a transparent premultiplied image; Portrait scales the painter by
 * size / 32 and paints back hair, face, locks, fringe, goggles, eyes, cheeks and mouth in that
 * order, then a gear when asked. The result is converted to straight ARGB and keeps its
 * antialiased alpha, with no threshold or mask colour as in finishFigure.
 */
#include "icons.h"

#include "drawing.h"
#include "palette.h"
#include "path_text.h"

#include <cmath>

namespace picturegen {

namespace {

// The portrait is designed on a 32-unit square and scaled; lines keep a width in real
// pixels so the small sizes stay crisp and the large ones do not look thin.
class Portrait
{
public:
    Portrait(QPainter &painter, int size) : p(painter), unit(size / 32.0)
    {
        // Outline width is max(1, size / 36) real pixels, stored in design units. Size 16: unit
        // 0.5, width 1 pixel, so line is 2 units. Size 256: unit 8, width about 7.1 pixels, so
        // line is about 0.89 units.
        line = std::max(1.0, size / 36.0) / unit;
    }

    QPainterPath shape(const char *text) const { return pathFromText(QString::fromLatin1(text)); }

    // `width` is a factor on the pixel-true line, not a width in units.
    void fill(const QPainterPath &path, const QColor &colour, qreal width = 1.0)
    {
        fillShape(p, path, colour, ink::line, line * width);
    }

    void draw(bool options)
    {
        p.save();
        // From here on every coordinate is in design units; restore() undoes the scale at the end.
        p.scale(unit, unit);
        // Hair behind, face, locks, fringe, goggles.
        fill(shape("M 3.2 14 C 2.2 5.5 8 1.6 16 1.6 C 24 1.6 29.8 5.5 28.8 14 C 29.5 20 28.8 25 27.5 28.5 "
                   "L 4.5 28.5 C 3.2 25 2.5 20 3.2 14 Z"),
             ink::hairBack);
        const QPainterPath face = shape("M 6.5 11 L 6.5 18 C 6.5 25 10.5 29.5 16 30.5 C 21.5 29.5 25.5 25 25.5 18 "
                                        "L 25.5 11 Z");
        fill(face, ink::skin);
        // The shade under the fringe is clipped to the face, so only skin darkens.
        fillInside(p, face, shape("M 5 10 L 27 10 L 27 14.6 C 20 16 12 16 5 14.6 Z"), ink::skinShade);
        fill(shape("M 5.5 11 C 4.2 17 4.2 24 5.8 30 C 6.8 28 7.4 25 7.8 22 C 8 18 8.3 14 8.3 11 Z"), ink::hair);
        fill(shape("M 26.5 11 C 27.8 17 27.8 24 26.2 30 C 25.2 28 24.6 25 24.2 22 C 24 18 23.7 14 23.7 11 Z"), ink::hair);
        const QPainterPath fringe = shape("M 4.5 14 C 4 6 9 2.5 16 2.5 C 23 2.5 28 6 27.5 14 L 25.8 16 L 24.5 13.5 "
                                          "L 22.8 16.5 L 21 13 L 19 16 L 17.5 12.5 L 15.8 16.3 L 14 12.8 "
                                          "L 12.2 16 L 10.8 13 L 9 16.5 L 7.6 13.5 L 6.2 16 Z");
        fill(fringe, ink::hair);
        fillInside(p, fringe, shape("M 8 5.5 C 12 3.5 20 3.5 24 5.5 L 23.5 6.6 C 19.5 5 12.5 5 8.5 6.6 Z"),
                   ink::hairLight);
        fill(shape("M 4.5 11.5 C 6 7.5 11 6 16 6 C 21 6 26 7.5 27.5 11.5 L 26.6 12.4 C 25 9 21 7.6 16 7.6 "
                   "C 11 7.6 7 9 5.4 12.4 Z"),
             ink::strap, 0.8);
        for (qreal cx : {11.5, 20.5}) {
            QPainterPath rim;
            rim.addEllipse(QPointF(cx, 7.2), 3.4, 3.0);
            fill(rim, ink::brass);
            QPainterPath glass;
            glass.addEllipse(QPointF(cx, 7.2), 2.1, 1.8);
            fillPlain(p, glass, ink::lens);
            QPainterPath glint;
            glint.addEllipse(QPointF(cx - 0.8, 6.5), 0.7, 0.6);
            fillPlain(p, glint, ink::white);
        }
        // Eyes: tall ovals with a dark lash line and a highlight.
        for (qreal cx : {12.2, 19.8}) {
            QPainterPath eye;
            eye.addEllipse(QPointF(cx, 21), 1.9, 2.6);
            fillPlain(p, eye, ink::iris);
            QPainterPath lower;
            lower.addEllipse(QPointF(cx, 22.2), 1.5, 1.4);
            fillInside(p, eye, lower, ink::irisLight);
            QPainterPath pupil;
            pupil.addEllipse(QPointF(cx, 20.6), 1.0, 1.4);
            fillPlain(p, pupil, ink::pupil);
            QPainterPath shine;
            shine.addEllipse(QPointF(cx - 0.7, 19.8), 0.7, 0.7);
            fillPlain(p, shine, ink::white);
            // The brow arc is written around the origin and moved to each eye, 1.4 units above its
            // centre.
            strokePath(p, shape("M -2.3 -0.8 Q 0 -2.2 2.3 -0.8").translated(cx, 19.6), ink::line, line * 1.3);
        }
        QPainterPath cheeks;
        cheeks.addEllipse(QPointF(9.3, 24.6), 1.4, 0.8);
        cheeks.addEllipse(QPointF(22.7, 24.6), 1.4, 0.8);
        fillPlain(p, cheeks, ink::blush);
        strokePath(p, shape("M 14.6 25.8 Q 16 27.2 17.4 25.8"), ink::line, line * 0.9);
        // The gear is painted last, over the lower right of the face.
        if (options)
            gear();
        p.restore();
    }

private:
    void gear()
    {
        // A brass gear in the lower right corner.
        QPainterPath teeth;
        const QPointF c(24.5, 24.5);
        for (int i = 0; i < 16; ++i) {
            // 16 steps of pi/8 each, alternating radius 7.0 (even i) and 5.4 (odd i), giving 8
            // teeth. The -pi/16 offset centres tooth 0 on angle 0: it spans -pi/16 to +pi/16.
            const qreal a = i * M_PI / 8 - M_PI / 16;
            const qreal r = (i % 2) ? 5.4 : 7.0;
            const QPointF a0 = c + QPointF(r * std::cos(a), r * std::sin(a));
            const QPointF a1 = c + QPointF(r * std::cos(a + M_PI / 8), r * std::sin(a + M_PI / 8));
            // The first point starts the path; every later one adds a radial step from the
            // previous radius, and a1 adds the chord across the step.
            i ? teeth.lineTo(a0) : teeth.moveTo(a0);
            teeth.lineTo(a1);
        }
        teeth.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(c, 2.2, 2.2);
        // The centre hole is cut out so what lies under it shows through.
        fill(teeth.subtracted(hole), ink::brass);
        QPainterPath inner;
        inner.addEllipse(c, 4.0, 4.0);
        strokePath(p, inner, ink::brassShade, line * 0.8);
    }

    QPainter &p;
    // Pixels per design unit.
    qreal unit;
    // Outline width in design units, set so it stays the same width in pixels.
    qreal line;
};

} // namespace

QImage drawProgramIcon(int size, bool options)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p;
    beginPainter(p, image);
    Portrait(p, size).draw(options);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace picturegen
