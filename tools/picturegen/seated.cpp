/*
 * Paints one seated pose of the figure into a new layer of seatedSize and hands it to
 * finishFigure. Every path is written in absolute layer coordinates, and shape() parses it without
 * any offset. Paint order sets what covers what: drawSeated draws the back of the head, the coat
 * and legs, the satchel and the strap, then the arms that lie behind the face, then the front of
 * the head, then the arms and props raised in front of it. The prop beside the figure comes either
 * before the arms, when the hands rest on it, or last of all. Sleeves share one shading routine,
 * and the arm helpers combine sleeves, cuffs, hands and props from props.cpp.
 */
#include "seated.h"

#include "drawing.h"
#include "palette.h"
#include "path_text.h"
#include "props.h"

namespace picturegen {

namespace {

QPainterPath shape(const char *text)
{
    // No translation is applied, so the numbers in the text are layer pixels.
    return pathFromText(QString::fromLatin1(text));
}

// The coat from the shoulders down to a hem over the folded legs. The lower left is the
// lap: every idle frame keeps it unchanged because the letter pile and the envelope are
// copied onto it.
QPainterPath coatShape()
{
    return shape("M 19 47 C 15 50 14 58 14 68 C 14 76 12 82 9 86 C 4 90 2.5 97 3 103 "
                 "C 3.3 107 4.5 109.5 7 111 C 18 114.5 34 115.5 46.5 113 C 48 112 48.3 110 48 108 "
                 "C 46.8 98 45 90 44 78 C 43.5 66 43 55 40 48.5 C 35 44.5 24 44.5 19 47 Z");
}

void drawLowerBody(QPainter &p)
{
    // The folded legs: shins along the ground from the knee on the left to the boots.
    const QPainterPath shins = shape("M 5 105 C 2.5 110 3 118 8 120.5 C 15 122.5 30 122.5 41 122 L 41 110 "
                                     "C 28 110 14 108.5 5 105 Z");
    // The shins are drawn before the coat so the coat's hem covers their upper edge.
    fillShape(p, shins, ink::trousers, ink::line);
    strokePath(p, shape("M 9 116.5 C 16 118.5 28 119 38 118.5"), QColor(80, 68, 100), 1.0);
    // The back boot goes before the front one, which overlaps it.
    const QPainterPath bootBack = shape("M 38 110.5 C 44 108 51 108.5 54 111.5 C 55.5 113.5 54.5 116.5 51 117 L 38 117.5 Z");
    fillShape(p, bootBack, ink::bootShade, ink::line);
    const QPainterPath boot = shape("M 38.5 114 C 45 111.5 54 112 57.5 115.5 C 59 118 58 121.8 53.5 122.3 "
                                    "L 38.5 122.3 Z");
    fillShape(p, boot, ink::boot, ink::line);
    // The fill of the box y 120.8 to 124 is kept inside the boot, which darkens the sole; the
    // shape after it adds a highlight across the toe.
    fillInside(p, boot, shape("M 38 120.8 L 60 120.8 L 60 124 L 38 124 Z"), ink::bootShade);
    fillInside(p, boot, shape("M 44 113 C 48 112.5 52 113 54 114.5 L 53 115.5 C 50 114.5 47 114.3 44 114.8 Z"),
               QColor(170, 110, 70));

    const QPainterPath coat = coatShape();
    fillShape(p, coat, ink::coat, ink::line);
    // Everything of the coat between y 40 and 86 takes the body colour, which sets the upper body
    // apart from the lap below.
    fillInside(p, coat, shape("M 0 40 L 60 40 L 60 86 L 0 86 Z"), ink::coatBody);
    // Shade along the left side and under the arms; light along the thigh.
    fillInside(p, coat, shape("M 10 40 L 19 40 C 17 55 17 70 16 84 L 0 84 Z"), ink::coatShade);
    fillInside(p, coat, shape("M 5 92 C 10 88 20 87 30 88.5 C 20 89.5 12 92 7.5 97 Z"), ink::coatLight);
    fillInside(p, coat, shape("M 0 104 C 14 109 32 110 50 107 L 50 120 L 0 120 Z"), ink::coatShade);
    // The hem with its cream lining.
    fillInside(p, coat, coat.subtracted(coat.translated(0, -2.0)), ink::cuff);
    strokePath(p, shape("M 5 108.2 C 18 112 34 113 47.5 110.6"), ink::cuffShade, 0.7);
    // The fold where the thighs meet the body.
    strokePath(p, shape("M 14 88 C 22 91.5 33 92.5 44.5 90"), ink::coatShade, 1.0);
    // Belt at the waist.
    const QPainterPath belt = shape("M 14 72.5 C 22 75 36 75 44.5 72.5 L 44.7 76.3 C 36 78.8 22 78.8 14 76.3 Z");
    fillInside(p, coat, belt, ink::strap);
    // The belt edges are stroked again after the fill so both borders show crisply over the coat.
    strokePath(p, shape("M 14 72.5 C 22 75 36 75 44.5 72.5 M 14 76.3 C 22 78.8 36 78.8 44.7 76.3"), ink::line, 0.7);
    fillShape(p, shape("M 30.5 73.5 L 35.5 73.5 L 35.5 78.3 L 30.5 78.3 Z"), ink::brass, ink::line, 0.8);
    // Front edge of the coat with brass buttons.
    strokePath(p, shape("M 30 47 C 30.5 58 31 66 31.5 73.5"), ink::coatShade, 1.0);
    // Two buttons sit on the front edge, at y 58 and 66, both above the belt.
    for (qreal y : {58.0, 66.0}) {
        QPainterPath button;
        button.addEllipse(QPointF(33.3, y), 1.4, 1.4);
        fillShape(p, button, ink::brass, ink::line, 0.7);
    }
}

void drawSatchel(QPainter &p)
{
    const QPainterPath body = shape("M 50 93 C 50 89 53 87.5 57 87.5 L 69 87.5 C 73 87.5 75.5 90 75.5 94 "
                                    "L 75.5 116.5 C 75.5 120 73.5 122 70 122 L 55.5 122 C 52 122 50 120 50 116.5 Z");
    fillShape(p, body, ink::bag, ink::line);
    // The bottom of the bag, below y 114, is shaded.
    fillInside(p, body, shape("M 48 114 L 78 114 L 78 124 L 48 124 Z"), ink::bagShade);
    strokePath(p, shape("M 53 111 L 72.5 111"), ink::bagShade, 0.9);
    const QPainterPath flap = shape("M 49.5 93 C 49.5 89 53 87 57 87 L 69 87 C 73 87 76 89.5 76 93.5 "
                                    "L 76 105 C 70 108.5 56 108.5 49.5 105 Z");
    // The flap overlaps the top of the body and is a little wider, so it hides the bag's upper
    // outline.
    fillShape(p, flap, ink::bagLight, ink::line);
    // The lower part of the flap, below its lighter face, goes back to the bag colour.
    fillInside(p, flap, shape("M 48 102 C 56 105.5 70 105.5 78 102 L 78 110 L 48 110 Z"), ink::bag);
    // The emblem: a circle with a triangle, stitched in gold.
    QPainterPath ring;
    ring.addEllipse(QPointF(63, 96.5), 4.2, 4.2);
    strokePath(p, ring, ink::brassShade, 1.1);
    strokePath(p, shape("M 63 93.2 L 66.2 98.6 L 59.8 98.6 Z"), ink::brassShade, 0.9);
    // Buckle.
    fillShape(p, shape("M 61.5 104.5 L 64.5 104.5 L 64.5 109 L 61.5 109 Z"), ink::brass, ink::line, 0.8);
}

void drawStrap(QPainter &p)
{
    // From the bag over the body to the left shoulder.
    const QPainterPath strap = shape("M 20.5 47 L 24 46.5 L 53 89 L 49.5 90.5 Z");
    // Drawn after the satchel so the strap lies over the bag's top at about (51, 90).
    fillShape(p, strap, ink::strap, ink::line, 0.8);
}

void drawSleeve(QPainter &p, const char *sleeveText, const char *cuffText)
{
    const QPainterPath sleeve = shape(sleeveText);
    fillShape(p, sleeve, ink::coat, ink::line, 1.3);
    // The same shade-then-repaint trick as in props: a copy shifted (1.5, 1.5) shades the sleeve,
    // and a copy shifted up-left repaints the coat colour, leaving a dark rim on the lower right.
    fillInside(p, sleeve, sleeve.translated(1.5, 1.5), ink::coatShade);
    fillInside(p, sleeve, sleeve.translated(-0.6, -0.8), ink::coat);
    // Light along the outer side of the arm, so the arm stands off the body.
    const qreal outward = sleeve.boundingRect().center().x() < 30 ? 1.6 : -1.6;
    fillInside(p, sleeve, sleeve.subtracted(sleeve.translated(outward, 0.4)), ink::coatLight);
    // A null cuff is used for upper-arm pieces whose end is covered by a forearm drawn afterwards.
    if (cuffText)
        fillShape(p, shape(cuffText), ink::cuff, ink::line, 0.8);
}

// Arms hanging from the shoulders down to the lap.
void drawLeftArmToLap(QPainter &p)
{
    drawSleeve(p, "M 19.5 47.5 C 14 51 12.5 62 13.5 72 C 14.5 80 18.5 85.5 23.5 87.5 L 27 83 "
                  "C 23.5 79 21.5 73 21.5 66 C 21.5 58 22.5 52 24.5 48.5 Z",
               "M 22 88.2 L 24.4 82.4 L 28.2 84.6 L 25.4 89.6 Z");
    // The hand goes last so it covers the cuff's open end.
    drawHand(p, QPointF(28, 88), 3.3);
}

void drawRightArmToLap(QPainter &p)
{
    drawSleeve(p, "M 40 47.5 C 45.5 51 47 62 46 72 C 45 80 41 85.5 36.5 87.5 L 33 83 "
                  "C 36.5 79 38.5 73 38.5 66 C 38.5 58 37.5 52 35.5 48.5 Z",
               "M 38 88.2 L 35.6 82.4 L 31.8 84.6 L 34.6 89.6 Z");
    // Mirrors the left arm so the two hands meet near the middle of the lap.
    drawHand(p, QPointF(33.5, 88.5), 3.3);
}

// Right arm bent up to the long side lock. The arm and the hand are the same in both poses;
// only the fingers and the lock's end differ, and they stay inside the hand-detail block
// (28, 42)-(41, 55), away from its edge.
void drawRightArmToHair(QPainter &p, bool twirl)
{
    drawSleeve(p, "M 40 47.5 C 45.5 51 48.5 60 48 67 C 47.5 71 44 72 42 69 C 41.5 63 41 58 41 54 "
                  "C 40 52 38 50 35.5 48.5 Z",
               nullptr);
    // The forearm is drawn after the upper arm so it covers the elbow join.
    drawSleeve(p, "M 48 66 C 47.5 61 46 57 43.5 53.5 L 40 55.8 C 41.5 59 42.2 63.5 42.5 68 "
                  "C 44 71 47.5 70 48 66 Z",
               "M 44 52.6 L 39.4 55.6 L 38.2 53.8 L 42.6 50.8 Z");
    // The lock drawn forward over the shoulder into the hand.
    const QPainterPath strand = shape("M 42.2 38.5 C 44.6 41 44.4 45 41.6 48.6 L 38.6 50 C 40.4 46.4 41.4 43 40 39.5 Z");
    fillShape(p, strand, ink::hair, ink::line, 0.9);
    // The part of the lock right of about x 41 to 43, kept within the strand, is shaded.
    fillInside(p, strand, shape("M 43 38 L 46 38 L 46 50 L 41 50 Z"), ink::hairShade);
    // Drawn over the strand's lower end, so the lock seems to pass into the fist.
    drawHand(p, QPointF(38.4, 49.6), 3.0);
    if (!twirl) {
        // Thumb and finger pinch the lock, its end hanging below the hand.
        fillShape(p, shape("M 36 48.6 C 34.6 48 34 49.8 35.2 50.8 L 37.2 51 Z"), ink::skin, ink::line, 0.8);
        fillShape(p, shape("M 35.6 51.6 C 35.4 52.8 35.8 53.6 36.8 54.1 C 36.8 53 37.4 52.2 38 51.8 Z"), ink::hair,
                  ink::line, 0.7);
    } else {
        // The lock's end wound round a raised finger.
        fillShape(p, shape("M 36.2 47.5 C 35.8 45.4 36.2 44.2 37.2 44.2 C 38.2 44.2 38.5 45.4 38.3 47.5 Z"),
                  ink::skin, ink::line, 0.8);
        QPainterPath curl;
        curl.addEllipse(QPointF(37.2, 46.2), 2.0, 1.1);
        strokePath(p, curl, ink::hairShade, 1.2);
        strokePath(p, shape("M 35.4 46.8 C 34.8 48 34.8 49.5 35.4 50.6"), ink::hair, 1.2);
    }
}

void drawArmsPlate(QPainter &p, bool eating)
{
    if (!eating) {
        drawSleeve(p, "M 19.5 47.5 C 14.5 51 13 60 14 68 C 15 72 18 74 21 72.5 L 22.5 68 "
                      "C 20.5 65 20.5 58 23.5 49 Z",
                   "M 19.2 73.6 L 22.8 67.6 L 25.6 69.6 L 22.4 75 Z");
        drawSleeve(p, "M 40 47.5 C 45 51 46.5 60 45.5 68 C 44.5 72 41.5 74 38.5 72.5 L 37 68 "
                      "C 39 65 39 58 36 49 Z",
                   "M 40.3 73.6 L 36.7 67.6 L 33.9 69.6 L 37.1 75 Z");
        // The plate comes after the sleeves and before the hands, so both hands lie over its rim.
        drawPlate(p, QPointF(30, 72), true);
        drawHand(p, QPointF(20.5, 73.5), 3.0);
        drawHand(p, QPointF(39.5, 73.5), 3.0);
    } else {
        // Left hand keeps the plate low, the right lifts a sweet to the mouth.
        drawSleeve(p, "M 19.5 47.5 C 14 51 12.5 62 13.5 72 C 14.5 78 17.5 82 21 82 L 24 78 "
                      "C 22 74 21.5 68 22 62 C 22.5 56 23 51 24.5 48.5 Z",
                   "M 19.6 82.6 L 23.4 77 L 26.4 79.4 L 22.6 84.6 Z");
        // The plate drops to y 82 and loses a sweet. The raised right forearm ends at the mouth,
        // where drawSeated adds the sweet and the hand.
        drawPlate(p, QPointF(30, 82), false);
        drawHand(p, QPointF(22.5, 82.5), 3.0);
        drawSleeve(p, "M 40 47.5 C 45.5 51 48.5 60 48 67 C 47.5 71 44 72 42 69 C 41.5 63 41 58 41 54 "
                      "C 40 52 38 50 35.5 48.5 Z",
                   nullptr);
        drawSleeve(p, "M 48 66 C 46.5 58 42 48 37.5 43 L 34 46 C 38 51 41 60 42.5 68 C 44 71 47.5 70 48 66 Z",
                   "M 38.2 42.2 L 33.6 45.6 L 35.6 48 L 40.2 44.6 Z");
    }
}

void drawArmsTub(QPainter &p, bool eating)
{
    drawSleeve(p, "M 19.5 47.5 C 14 51 12.5 62 13.5 72 C 14.5 78 17.5 82 21 82 L 24 78 "
                  "C 22 74 21.5 68 22 62 C 22.5 56 23 51 24.5 48.5 Z",
               "M 19.6 82.6 L 23.4 77 L 26.4 79.4 L 22.6 84.6 Z");
    // The tub sits between the arms, and the left hand drawn next overlaps its side.
    drawTub(p, QPointF(31, 73));
    drawHand(p, QPointF(23, 82), 3.0);
    if (!eating) {
        drawSleeve(p, "M 40 47.5 C 45.5 51 47 62 46 72 C 45 78 42.5 82 39.5 82 L 37 78 "
                      "C 38.5 74 38.5 68 38 62 C 37.5 56 37 51 35.5 48.5 Z",
                   "M 40.4 82.6 L 36.6 77 L 33.6 79.4 L 37.4 84.6 Z");
        drawHand(p, QPointF(38.5, 82), 3.0);
    } else {
        drawSleeve(p, "M 40 47.5 C 45.5 51 48.5 60 48 67 C 47.5 71 44 72 42 69 C 41.5 63 41 58 41 54 "
                      "C 40 52 38 50 35.5 48.5 Z",
                   nullptr);
        // The raised forearm matches the one in drawArmsPlate; the biscuit and the hand at the
        // mouth are added by drawSeated.
        drawSleeve(p, "M 48 66 C 46.5 58 42 48 37.5 43 L 34 46 C 38 51 41 60 42.5 68 C 44 71 47.5 70 48 66 Z",
                   "M 38.2 42.2 L 33.6 45.6 L 35.6 48 L 40.2 44.6 Z");
    }
}

void drawArmsClap(QPainter &p)
{
    drawSleeve(p, "M 19.5 47.5 C 14 51 12.5 60 14 67 C 15.5 72 20 73 24.5 70 L 27.5 66.5 L 24.5 62 "
                  "C 22.5 63.5 21 63 21 60 C 21 55 22.5 51 24.5 48.5 Z",
               "M 24.4 70.6 L 28.6 66.6 L 26.2 63.4 L 22.4 67.2 Z");
    drawSleeve(p, "M 40 47.5 C 45.5 51 47 60 45.5 67 C 44 72 39.5 73 35 70 L 32 66.5 L 35 62 "
                  "C 37 63.5 38.5 63 38.5 60 C 38.5 55 37 51 35 48.5 Z",
               "M 35.1 70.6 L 30.9 66.6 L 33.3 63.4 L 37.1 67.2 Z");
    // Palms pressed together, fingers up.
    const QPainterPath palms = shape("M 26.5 66.5 C 26 62 27 56.5 29.5 54.5 C 30.5 54 31 54.5 31 55.5 "
                                     "L 31 55.5 C 31.5 54.5 32.5 54 33.5 55 C 34.5 57 34 62 33.5 66.5 "
                                     "C 32 68 28 68 26.5 66.5 Z");
    fillShape(p, palms, ink::skin, ink::line);
    strokePath(p, shape("M 30.5 56 L 30.3 66.5"), ink::lineSoft, 0.8);
    // The half of the palms right of x 31 is shaded.
    fillInside(p, palms, shape("M 31 54 L 36 54 L 36 70 L 31 70 Z"), ink::skinShade);
    // The crease is stroked again after the shade so it shows on top of the darker half.
    strokePath(p, shape("M 30.5 56 L 30.3 66.5"), ink::lineSoft, 0.8);
}

void drawArmsDown(QPainter &p)
{
    // Both arms reach down to the front of the lap, hands side by side.
    drawSleeve(p, "M 19.5 47.5 C 14 51 11.5 60 11 70 C 10.5 80 11 88 12.5 94 L 18 94 "
                  "C 18 87 18.5 79 19.5 71 C 20.5 62 22 53 24.5 48.5 Z",
               "M 11.8 93 L 18.8 92.6 L 18.8 96.4 L 12 96.8 Z");
    // The right arm crosses the body to the left so both cuffs end side by side near x 11 to 27.
    // The hands come later, from drawHandsDown.
    drawSleeve(p, "M 40 47.5 C 44 52 43 60 39.5 68 C 35 78 29.5 86 26 93 L 20.5 92.5 "
                  "C 23.5 85 28 77 32 68.5 C 34.5 62 35.5 55 35 49 Z",
               "M 20 91.6 L 26.6 92.4 L 25.6 96.2 L 19.2 95.4 Z");
}

void drawHandsDown(QPainter &p)
{
    // Flat hands, fingers towards the viewer, resting on what lies below.
    const QPainterPath left = shape("M 11 96 C 10.5 99 11.5 101.5 14 101.5 C 16.5 101.5 18 99.5 18 96.5 Z");
    // These hands begin at the cuff ends near y 95 to 96 and reach about y 101.5, which is where
    // the props in drawThing lie.
    fillShape(p, left, ink::skin, ink::line);
    strokePath(p, shape("M 13 98.5 L 13 101 M 15.2 98.5 L 15.3 101"), ink::skinShade, 0.7);
    const QPainterPath right = shape("M 19.5 95.5 C 19 98.5 20 101 22.5 101 C 25 101 26.5 99 26.2 96 Z");
    fillShape(p, right, ink::skin, ink::line);
    strokePath(p, shape("M 21.5 98 L 21.5 100.5 M 23.7 98 L 23.8 100.5"), ink::skinShade, 0.7);
}

void drawThing(QPainter &p, SeatedThing thing, bool handsOnIt)
{
    switch (thing) {
    // No prop; nothing is drawn.
    case SeatedThing::None:
        break;
    // Everything here stays clear of the edge of the overlay and pile blocks, so that the
    // copied blocks meet the frame around them without a seam.
    case SeatedThing::LetterPile:
        drawLetterPile(p, QPointF(9, 112));
        break;
    case SeatedThing::Envelope:
        // The envelope is drawn over the pile. It spans y 95 to 107, and the pile's top letter
        // reaches up to about y 98.5.
        drawLetterPile(p, QPointF(9, 112));
        drawEnvelope(p, QRect(7, 95, 19, 13));
        break;
    case SeatedThing::PileGround:
        // With hands on it the upper bundle sits a pixel lower and is turned a degree less, so it
        // looks pressed down.
        if (handsOnIt) {
            drawLetterBundle(p, QPointF(16.5, 101.5), -4);
            drawLetterBundle(p, QPointF(16, 107.5), 4);
        } else {
            drawLetterBundle(p, QPointF(16.5, 100.5), -5);
            drawLetterBundle(p, QPointF(16, 107.5), 4);
        }
        break;
    case SeatedThing::Creature:
        drawCreature(p, QPointF(16.5, 113), false);
        break;
    case SeatedThing::CreatureHand:
        drawCreature(p, QPointF(16.5, 113), true);
        break;
    case SeatedThing::Sparkles:
        // The glow goes first so the sparkles stay bright on top of it.
        drawGlow(p, QPointF(16.5, 105), 7);
        drawSparkle(p, QPointF(12, 107), 3.2);
        drawSparkle(p, QPointF(20.5, 109.5), 2.5);
        drawSparkle(p, QPointF(17.5, 102), 2);
        break;
    }
}

} // namespace

QImage drawSeated(const SeatedPose &pose)
{
    // Fresh layer of seatedSize; every fixed coordinate in this file is placed inside it.
    QImage layer = newLayer(seatedSize.width(), seatedSize.height());
    QPainter p;
    beginPainter(p, layer);

    // The back of the head is drawn first, so the coat and the arms cover it.
    drawHeadBack(p, seatedFaceOrigin, pose.turn);
    drawLowerBody(p);
    drawSatchel(p);
    drawStrap(p);

    const bool handsDown = pose.arms == SeatedArms::HandsDown;
    // The prop is drawn before the arms, so the flat hands from drawHandsDown lie on top of it.
    if (handsDown)
        drawThing(p, pose.thing, true);

    // These arms lie behind the face. Poses missing here get both arms in the second switch, after
    // the front of the head.
    switch (pose.arms) {
    case SeatedArms::Lap:
        drawLeftArmToLap(p);
        drawRightArmToLap(p);
        break;
    case SeatedArms::Hair:
    case SeatedArms::HairTwirl:
        // For the hair poses only the left arm hangs to the lap; the raised right arm comes after
        // the head front so it passes over the shoulder and the lock.
        drawLeftArmToLap(p);
        break;
    case SeatedArms::HandsDown:
        drawArmsDown(p);
        break;
    default:
        break;
    }

    // Drawn over the lower arms and under the raised ones below.
    drawHeadFront(p, seatedFaceOrigin, pose.turn, pose.face);

    switch (pose.arms) {
    case SeatedArms::Hair:
        drawRightArmToHair(p, false);
        break;
    case SeatedArms::HairTwirl:
        drawRightArmToHair(p, true);
        break;
    case SeatedArms::Plate:
        drawArmsPlate(p, false);
        break;
    case SeatedArms::PlateEat:
        drawArmsPlate(p, true);
        // The sweet goes at the mouth before the hand, so the fingers overlap it.
        drawSweet(p, QPointF(32.5, 38.5), 0);
        drawHand(p, QPointF(36, 42), 3.0);
        break;
    case SeatedArms::IceCream:
        // The left arm repeats drawLeftArmToLap; the right forearm rises to hold the cone.
        drawSleeve(p, "M 19.5 47.5 C 14 51 12.5 62 13.5 72 C 14.5 80 18.5 85.5 23.5 87.5 L 27 83 "
                      "C 23.5 79 21.5 73 21.5 66 C 21.5 58 22.5 52 24.5 48.5 Z",
                   "M 22 88.2 L 24.4 82.4 L 28.2 84.6 L 25.4 89.6 Z");
        drawHand(p, QPointF(28, 88), 3.3);
        drawSleeve(p, "M 40 47.5 C 45.5 51 48.5 60 48 67 C 47.5 71 44 72 42 69 C 41.5 63 41 58 41 54 "
                      "C 40 52 38 50 35.5 48.5 Z",
                   nullptr);
        drawSleeve(p, "M 48 66 C 47 60 45 53 42 48.5 L 38 51 C 40.5 56 42 62 42.5 68 C 44 71 47.5 70 48 66 Z",
                   "M 42.4 47.6 L 37.6 50.6 L 39.4 53.2 L 44.2 50.2 Z");
        drawIceCream(p, QPointF(34.5, 36));
        // The cone's tip is at 36 + 12 = 48, and this hand centred at y 47.5 covers it, so the
        // cone seems held.
        drawHand(p, QPointF(38.5, 47.5), 3.0);
        break;
    case SeatedArms::Tub:
        drawArmsTub(p, false);
        break;
    case SeatedArms::TubEat:
        drawArmsTub(p, true);
        drawBiscuit(p, QPointF(32.5, 38.5));
        drawHand(p, QPointF(36, 42), 3.0);
        break;
    case SeatedArms::Clap:
        drawArmsClap(p);
        break;
    case SeatedArms::ClapGlow:
        // The glow goes behind the clapping hands and the sparkles over them.
        drawGlow(p, QPointF(30, 60), 13);
        drawArmsClap(p);
        drawSparkle(p, QPointF(22, 54), 3);
        drawSparkle(p, QPointF(39, 57), 2.5);
        drawSparkle(p, QPointF(30, 50), 2);
        break;
    case SeatedArms::HandsDown:
        // The flat hands come after the head front, over the sleeve ends and the prop drawn
        // earlier.
        drawHandsDown(p);
        break;
    // The lap arms were already drawn in the first switch.
    case SeatedArms::Lap:
        break;
    }

    // In every other pose the prop goes last, over the lap and any arms that reach it.
    if (!handsDown)
        drawThing(p, pose.thing, false);
    // Painting on the layer ends before the image is handed on.
    p.end();
    return finishFigure(layer);
}

} // namespace picturegen
