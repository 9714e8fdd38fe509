/*
 * Draws one walking-figure frame from a WalkPose, either facing the viewer or in profile. The
 * profile is built walking right around x = 0, and drawWalker places it at bodyX with a transform,
 * mirroring it for left. The head is drawn without that transform, at faceOrigin. Painting order
 * sets the layering: the back of the head, then the body, then the front of the head, and in
 * profile the near arm last so it lies over head and body.
 */
#include "walking.h"

#include "drawing.h"
#include "palette.h"
#include "path_text.h"
#include "props.h"

#include <QLineF>

namespace picturegen {

namespace {

QPainterPath shape(const char *text, QPointF move = {})
{
    // The optional offset moves the parsed path, which places shapes around a body or boot
    // position.
    return pathFromText(QString::fromLatin1(text)).translated(move);
}

// A limb as a tapered band from `from` to `to`.
QPainterPath limb(QPointF from, QPointF to, qreal startWidth, qreal endWidth)
{
    // The four corners lie half a width on either side of the axis, along its unit normal. The far
    // end is rounded by a quadratic curve whose control point sits 0.6 of the end width beyond
    // `to`.
    QLineF line(from, to);
    const QLineF normal = line.normalVector().unitVector();
    const QPointF n(normal.dx(), normal.dy());
    QPainterPath path;
    path.moveTo(from + n * startWidth / 2);
    path.lineTo(to + n * endWidth / 2);
    path.quadTo(to + QPointF(line.dx(), line.dy()) / line.length() * endWidth * 0.6, to - n * endWidth / 2);
    path.lineTo(from - n * startWidth / 2);
    path.closeSubpath();
    return path;
}

// Boot of a foot on the ground at x, toes to the right (dir 1) or left (dir -1).
void drawBoot(QPainter &p, qreal x, qreal ground, int dir, bool far)
{
    // Toes point toward +x, with the sole at y = 0 and the heel near x = 0.
    QPainterPath boot = shape("M -3.8 -12 L 3.6 -12 L 3.6 -5.5 C 6.5 -5.5 9 -4 9 -1.5 L 9 0 L -4.2 0 Z");
    // Mirroring comes before the translation, so the boot flips around its own origin rather than
    // the picture's.
    if (dir < 0)
        boot = QTransform::fromScale(-1, 1).map(boot);
    boot.translate(x, ground);
    fillShape(p, boot, far ? ink::bootShade : ink::boot, ink::line);
    // The lower 1.6 units of the boot are filled in the shade colour as the sole.
    fillInside(p, boot, shape("M -12 -1.6 L 12 -1.6 L 12 2 L -12 2 Z", QPointF(x, ground)), ink::bootShade);
}

void drawFrontBoot(QPainter &p, qreal x, qreal ground)
{
    const QPainterPath boot = shape("M -4 -12 L 4 -12 L 4.3 -4 C 5 -3 5.3 -1.5 5 0 L -5 0 C -5.3 -1.5 -5 -3 -4.3 -4 Z",
                                    QPointF(x, ground));
    fillShape(p, boot, ink::boot, ink::line);
    fillInside(p, boot, shape("M -6 -1.6 L 6 -1.6 L 6 2 L -6 2 Z", QPointF(x, ground)), ink::bootShade);
}

void drawSleeve(QPainter &p, const QPainterPath &sleeve, bool far)
{
    fillShape(p, sleeve, far ? ink::coatShade : ink::coat, ink::line);
    // Near sleeves get a shade copy shifted down and left, then most of it is repainted in coat
    // colour from a copy shifted up and right, leaving a thin shaded edge.
    if (!far) {
        fillInside(p, sleeve, sleeve.translated(-1.6, 0.8), ink::coatShade);
        fillInside(p, sleeve, sleeve.translated(0.7, -0.4), ink::coat);
    }
}

void drawArm(QPainter &p, QPointF shoulder, QPointF hand, bool far)
{
    const QPainterPath sleeve = limb(shoulder, hand, 8.5, 6.5);
    drawSleeve(p, sleeve, far);
    const QLineF axis(shoulder, hand);
    // The cuff is placed 2 units back from the hand point as a 1.5-unit band. The hand is drawn
    // 1.5 beyond that point and after the cuff, so it lies on top.
    const QPointF cuffAt = hand - QPointF(axis.dx(), axis.dy()) / axis.length() * 2.0;
    fillShape(p, limb(cuffAt - QPointF(axis.dx(), axis.dy()) / axis.length() * 1.5, cuffAt, 6.8, 6.8),
              far ? ink::cuffShade : ink::cuff, ink::line, 0.8);
    drawHand(p, hand + QPointF(axis.dx(), axis.dy()) / axis.length() * 1.5, 3.0);
}

void drawLeg(QPainter &p, QPointF hip, qreal footX, qreal ground, int dir, bool far)
{
    // The ankle, 9 above ground, is below the boot top at ground - 12, so the boot drawn after the
    // leg hides the leg's end.
    const QPointF ankle(footX, ground - 9);
    fillShape(p, limb(hip, ankle, 7.5, 6.5), far ? QColor(42, 34, 56) : ink::trousers, ink::line);
    drawBoot(p, footX, ground, dir, far);
}

// The coat seen from the side, walking right, around x = 0.
QPainterPath sideCoat()
{
    return shape("M -5.5 45.5 C -9 49 -10 60 -10 72 C -10.5 88 -12 100 -13 110.5 "
                 "C -5 113.5 6 113.5 12.5 110.5 C 11 99 10 88 9 74 C 8.5 62 8 52 5 46.5 "
                 "C 2 44.5 -3 44.5 -5.5 45.5 Z");
}

void drawSideBody(QPainter &p, const WalkPose &pose)
{
    // Ground is the last pixel row, so boot soles rest on the picture's bottom edge.
    const qreal ground = pose.height - 1;
    // Stand, Step and any other stance give a foot spread of 3.5, 10 and 19 and an arm swing of 0,
    // 6 and 10. With Step, the far foot sits at x = -10 and the near one at 9.
    const qreal spread = pose.stance == Stance::Stand ? 3.5 : pose.stance == Stance::Step ? 10 : 19;
    const qreal swing = pose.stance == Stance::Stand ? 0 : pose.stance == Stance::Step ? 6 : 10;

    // Far arm swings back (or helps hold the letters).
    if (pose.letters)
        drawArm(p, QPointF(2, 50), QPointF(11, 68), true);
    else
        drawArm(p, QPointF(1, 50), QPointF(1 + swing, 86 - swing * 0.3), true);

    // Legs: the far one behind, the near one in front.
    drawLeg(p, QPointF(-2, 106), -spread, ground, 1, true);
    drawLeg(p, QPointF(2, 106), spread - 1, ground, 1, false);

    // Bag on the hip at the back, strap over the shoulder.
    const QPainterPath bag = shape("M -15 86 C -15 84 -13.5 83 -11.5 83 L -2 83 C 0 83 1 84 1 86 L 1 100 "
                                   "C 1 102 0 103 -2 103 L -11.5 103 C -13.5 103 -15 102 -15 100 Z");
    fillShape(p, bag, ink::bag, ink::line);
    fillInside(p, bag, shape("M -16 98 L 2 98 L 2 104 L -16 104 Z"), ink::bagShade);
    const QPainterPath flap = shape("M -15.3 86 C -15.3 84 -13.5 82.6 -11.5 82.6 L -2 82.6 C 0 82.6 1.3 84 1.3 86 "
                                    "L 1.3 92 C -3 94 -11 94 -15.3 92 Z");
    fillShape(p, flap, ink::bagLight, ink::line);
    fillShape(p, shape("M -8.5 91 L -6 91 L -6 95 L -8.5 95 Z"), ink::brass, ink::line, 0.7);

    // The coat is painted after the legs and bag, so it covers their tops.
    const QPainterPath coat = sideCoat();
    fillShape(p, coat, ink::coat, ink::line);
    fillInside(p, coat, shape("M -14 40 L -6 40 C -7 60 -7 90 -8 115 L -14 115 Z"), ink::coatShade);
    fillInside(p, coat, shape("M -14 104 C -5 108 6 108 14 104 L 14 118 L -14 118 Z"), ink::coatShade);
    // Subtracting a copy raised by 2 leaves a 2-unit band along the coat's lower edges, which is
    // filled as trim.
    fillInside(p, coat, coat.subtracted(coat.translated(0, -2.0)), ink::cuff);
    // Belt and the front edge with buttons.
    fillInside(p, coat, shape("M -14 72.5 L 14 72.5 L 14 76.5 L -14 76.5 Z"), ink::strap);
    strokePath(p, shape("M -10 72.5 L 9.2 72.5 M -10.3 76.5 L 9.4 76.5"), ink::line, 0.7);
    fillShape(p, shape("M 6 72 L 9.5 72 L 9.5 77 L 6 77 Z"), ink::brass, ink::line, 0.7);
    for (qreal y : {58.0, 66.0}) {
        QPainterPath button;
        button.addEllipse(QPointF(6.2, y), 1.3, 1.3);
        fillShape(p, button, ink::brass, ink::line, 0.7);
    }
    // Strap across the chest from the front shoulder to the bag behind.
    fillShape(p, shape("M 2.5 46 L 5.5 47 L -4.5 84 L -7.5 83.5 Z"), ink::strap, ink::line, 0.8);
}

void drawSideNearArm(QPainter &p, const WalkPose &pose)
{
    // Drawn apart from drawSideBody because drawWalker paints this arm after the head. The swing
    // is mirrored against the far arm's.
    const qreal swing = pose.stance == Stance::Stand ? 0 : pose.stance == Stance::Step ? 6 : 10;
    if (pose.letters) {
        // The bundle held against the chest with the near hand under it.
        drawLetterBundle(p, QPointF(12.5, 66), -8);
        drawArm(p, QPointF(-1, 50), QPointF(9, 72), false);
    } else {
        drawArm(p, QPointF(-1, 50), QPointF(-1 - swing, 86 - swing * 0.3), false);
    }
}

void drawFrontBody(QPainter &p, const WalkPose &pose)
{
    const qreal ground = pose.height - 1;
    // Every front shape is offset by c, so bodyX moves the whole front view sideways.
    const QPointF c(pose.bodyX, 0);
    // Legs and boots.
    fillShape(p, limb(c + QPointF(-4, 106), c + QPointF(-4.5, ground - 9), 7.5, 6.5), ink::trousers, ink::line);
    fillShape(p, limb(c + QPointF(4, 106), c + QPointF(4.5, ground - 9), 7.5, 6.5), ink::trousers, ink::line);
    drawFrontBoot(p, c.x() - 4.8, ground);
    drawFrontBoot(p, c.x() + 4.8, ground);

    const QPainterPath coat = shape("M -11.5 48 C -14 52 -14.5 62 -14.5 74 C -15 88 -16 100 -17 110.5 "
                                    "C -7 114 7 114 17 110.5 C 16 100 15 88 14.5 74 C 14.5 62 14 52 11.5 48 "
                                    "C 7 45 -7 45 -11.5 48 Z",
                                    c);
    fillShape(p, coat, ink::coat, ink::line);
    fillInside(p, coat, shape("M -18 40 L -10 40 C -11 60 -11 90 -12 115 L -18 115 Z", c), ink::coatShade);
    fillInside(p, coat, shape("M -18 104 C -7 108 7 108 18 104 L 18 118 L -18 118 Z", c), ink::coatShade);
    fillInside(p, coat, coat.subtracted(coat.translated(0, -2.0)), ink::cuff);
    strokePath(p, shape("M 0 47 L 0.3 110", c), ink::coatShade, 1.0);
    fillInside(p, coat, shape("M -18 72.5 L 18 72.5 L 18 76.5 L -18 76.5 Z", c), ink::strap);
    strokePath(p, shape("M -15 72.5 L 15 72.5 M -15 76.5 L 15 76.5", c), ink::line, 0.7);
    fillShape(p, shape("M -2 72 L 2.5 72 L 2.5 77 L -2 77 Z", c), ink::brass, ink::line, 0.7);
    for (qreal y : {58.0, 66.0}) {
        QPainterPath button;
        button.addEllipse(c + QPointF(2.6, y), 1.3, 1.3);
        fillShape(p, button, ink::brass, ink::line, 0.7);
    }
    // Strap from the left shoulder down to the bag on the right hip.
    fillShape(p, shape("M -9 46.5 L -5.5 46 L 15 86 L 11.5 87 Z", c), ink::strap, ink::line, 0.8);
    const QPainterPath bag = shape("M 7 88 C 7 86 8.5 85 10.5 85 L 19 85 C 21 85 22 86 22 88 L 22 102 "
                                   "C 22 104 21 105 19 105 L 10.5 105 C 8.5 105 7 104 7 102 Z",
                                   c);
    fillShape(p, bag, ink::bag, ink::line);
    fillInside(p, bag, shape("M 6 100 L 23 100 L 23 106 L 6 106 Z", c), ink::bagShade);
    const QPainterPath flap = shape("M 6.7 88 C 6.7 86 8.5 84.6 10.5 84.6 L 19 84.6 C 21 84.6 22.3 86 22.3 88 "
                                    "L 22.3 94 C 18 96 11 96 6.7 94 Z",
                                    c);
    fillShape(p, flap, ink::bagLight, ink::line);
    fillShape(p, shape("M 13.5 93 L 16 93 L 16 97 L 13.5 97 Z", c), ink::brass, ink::line, 0.7);
    // Arms hanging at the sides.
    drawArm(p, c + QPointF(-10.5, 50), c + QPointF(-14.5, 86), false);
    drawArm(p, c + QPointF(10.5, 50), c + QPointF(13.5, 84), false);
}

} // namespace

QImage drawWalker(const WalkPose &pose)
{
    QImage layer = newLayer(pose.width, pose.height);
    QPainter p;
    beginPainter(p, layer);
    drawHeadBack(p, pose.faceOrigin, pose.turn);
    if (pose.facingViewer) {
        drawFrontBody(p, pose);
        drawHeadFront(p, pose.faceOrigin, pose.turn, pose.face);
    } else {
        // The side view is drawn walking right; walking left is its mirror image.
        QTransform body;
        if (pose.facingLeft) {
            // Translating and then scaling by -1 maps a point at x to bodyX - x, which mirrors the
            // profile about bodyX.
            body.translate(pose.bodyX, 0);
            body.scale(-1, 1);
        } else {
            body.translate(pose.bodyX, 0);
        }
        p.setTransform(body);
        drawSideBody(p, pose);
        // Reset before the head, so the head is drawn in layer coordinates and never mirrored; its
        // direction comes from pose.turn alone.
        p.resetTransform();
        drawHeadFront(p, pose.faceOrigin, pose.turn, pose.face);
        p.setTransform(body);
        drawSideNearArm(p, pose);
        p.resetTransform();
    }
    p.end();
    // The layer is painted as a whole first and handed to finishFigure only once p.end() has
    // closed the painter.
    return finishFigure(layer);
}

} // namespace picturegen
