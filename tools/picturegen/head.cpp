/*
 * Paints the character's head in layers, in coordinates anchored at the top-left of its 16 x 20
 * face area. drawHeadBack draws the back hair before the body; drawHeadFront then draws neck,
 * scarf, face, the pixel-drawn eyes and mouth from drawFace, side locks, fringe, tuft and goggles,
 * so later parts cover earlier ones. Every vector part goes through side or turned, which offsets
 * it by the face origin, mirrors it about the face's middle for a left turn and slides it
 * sideways. Parts slide by different fractions of the turn's shift, so the fringe moves further
 * than neck or locks and the head looks turned.
 */
#include "head.h"

#include "drawing.h"
#include "palette.h"
#include "path_text.h"

namespace picturegen {

namespace {

// Head coordinates: the origin is the top-left of the 16 x 20 face area; the face's middle
// is at x = 7.5. A turned head moves its features sideways by `shift` pixels.
struct HeadFrame
{
    // Top-left of the face area in layer pixels; every path text in this file is relative to it.
    QPoint origin;
    HeadTurn turn;

    // Signed slide for the features: +2.5 to the right, -2.5 to the left. The trailing return
    // covers a value outside the three enumerators.
    qreal shift() const
    {
        switch (turn) {
        case HeadTurn::Front: return 0;
        case HeadTurn::Right: return 2.5;
        case HeadTurn::Left: return -2.5;
        }
        return 0;
    }
};

QPainterPath headPath(const HeadFrame &h, const char *text)
{
    // Path text is plain Latin-1 in head coordinates and is only translated, never scaled.
    QPainterPath path = pathFromText(QString::fromLatin1(text));
    return path.translated(h.origin);
}

// Mirrors a path around the face's middle line for a head turned left.
QPainterPath turned(const HeadFrame &h, const QPainterPath &front, qreal move)
{
    QPainterPath path = front;
    // Translate to the middle line, flip x, translate back: a head x of a maps to 15 - a. With
    // origin x 10, the line is at 17.5, so layer x 10 (head x 0) lands on 25 (head x 15).
    if (h.turn == HeadTurn::Left) {
        QTransform mirror;
        mirror.translate(h.origin.x() + 7.5, 0);
        mirror.scale(-1, 1);
        mirror.translate(-(h.origin.x() + 7.5), 0);
        path = mirror.map(path);
    }
    // Mirroring happens before the slide, so `move` is applied in the turned direction as given,
    // not mirrored.
    if (h.turn != HeadTurn::Front)
        path.translate(move, 0);
    return path;
}

QPainterPath side(const HeadFrame &h, const char *text, qreal move = 0)
{
    // A front head never slides; `move` is used only for a turned head.
    return turned(h, headPath(h, text), h.turn == HeadTurn::Front ? 0 : move);
}

} // namespace

void drawHeadBack(QPainter &p, QPoint faceOrigin, HeadTurn turn)
{
    // The back hair slides by a fixed -0.5 pixel in either turn rather than by shift().
    const HeadFrame h{faceOrigin, turn};
    // The back of the hair: a round bob that reaches the nape.
    const QPainterPath back = side(h, "M -10.5 -2 C -11.5 -12 -3 -16.5 7.5 -16.5 C 18 -16.5 26.5 -12 25.5 -2 "
                                      "C 26.5 8 25.5 17 23 24 C 18 26 -3 26 -8 24 C -10.5 17 -11.5 8 -10.5 -2 Z",
                                   -0.5);
    fillShape(p, back, ink::hairBack, ink::line);
}

void drawHeadFront(QPainter &p, QPoint faceOrigin, HeadTurn turn, Face face)
{
    const HeadFrame h{faceOrigin, turn};
    // Each group below slides by its own fraction of s. For a right turn: neck and scarf 1.5, face
    // 1.25, locks 1.0, fringe, tuft and goggles the full 2.5 pixels.
    const qreal s = h.shift();

    // Neck and the scarf knotted under the chin.
    const QPainterPath neck = side(h, "M 4 16 L 11 16 L 11.5 24 L 3.5 24 Z", s * 0.6);
    fillShape(p, neck, ink::skinShade, ink::lineSoft, 0.8);
    const QPainterPath scarf = side(h, "M -0.5 20.5 C 3 23.5 12 23.5 15.5 20.5 L 16.5 24.5 "
                                       "C 12 28.5 3 28.5 -1.5 24.5 Z",
                                    s * 0.6);
    fillShape(p, scarf, ink::scarf, ink::line, 0.9);
    // The shade band is wider than the scarf; the clip to the scarf decides its outline, so only
    // the lower rim darkens.
    fillInside(p, scarf, side(h, "M -2 25 C 3 28 12 28 17 25 L 17 30 L -2 30 Z", s * 0.6), ink::scarfShade);
    const QPainterPath tail = side(h, "M 9 25 C 11 29 13.5 32 16.5 34.5 L 13 36.5 C 11 33 9 29.5 7.5 26 Z",
                                   s * 0.6);
    fillShape(p, tail, ink::scarf, ink::line, 0.9);
    fillInside(p, tail, side(h, "M 12 31 L 17 35 L 12 38 Z", s * 0.6), ink::scarfShade);
    const QPainterPath knot = side(h, "M 5.5 23 C 5.5 21.5 9.5 21.5 9.5 23 C 9.5 25 8.5 26.5 7.5 26.5 "
                                      "C 6.5 26.5 5.5 25 5.5 23 Z",
                                   s * 0.6);
    fillShape(p, knot, ink::scarf, ink::line, 0.9);

    // Face: a soft round chibi face.
    const QPainterPath faceShape = side(h, "M -6.5 -6 L -6.5 7 C -6.5 14.5 -2 19.5 7.5 21 "
                                           "C 17 19.5 21.5 14.5 21.5 7 L 21.5 -6 Z",
                                        s * 0.5);
    // The face is filled before drawFace so the pixel features sit on skin, and before hair and
    // goggles so these cover the features where they overlap.
    fillShape(p, faceShape, ink::skin, ink::line, 1.0);
    // A little shade under the fringe and at the far cheek.
    fillInside(p, faceShape, side(h, "M -7 -6 L 23 -6 L 23 2.5 C 15 4 0 4 -7 2.5 Z", s), ink::skinShade);

    // drawFace moves features by whole pixels (3), not by s, so its pixel rows stay on the grid.
    drawFace(p, faceOrigin, turn, face);

    // Side locks framing the face; the right one is long enough to be twirled.
    const QPainterPath leftLock = side(h, "M -7.5 -6 C -9.5 2 -10 12 -8.5 21 C -8 24 -6.5 26.5 -4.5 28 "
                                          "C -5.5 22 -5 13 -4 5 C -3.5 0 -4 -3 -4 -6 Z",
                                       s * 0.4);
    fillShape(p, leftLock, ink::hair, ink::line);
    const QPainterPath rightLock = side(h, "M 22.5 -6 C 24.5 2 25 12 24 21 C 23.5 26.5 21.5 30.5 18.5 33.5 "
                                           "C 19.5 27 19.8 16 19 5 C 18.6 0 19 -3 19 -6 Z",
                                        s * 0.4);
    fillShape(p, rightLock, ink::hair, ink::line);
    // Narrow shade strips along the inner side of each lock, clipped to their own lock and slid
    // with it.
    fillInside(p, rightLock, side(h, "M 19 4 L 21 4 L 21 32 L 19 32 Z", s * 0.4), ink::hairShade);
    fillInside(p, leftLock, side(h, "M -6 4 L -4 4 L -4 28 L -6 28 Z", s * 0.4), ink::hairShade);

    // Top of the hair and the fringe, pointed locks that stop just above the eyes.
    const QPainterPath fringe = side(h, "M -9.5 -3 C -10 -13.5 -2 -18.3 7.5 -18.3 C 17 -18.3 25 -13.5 24.5 -3 "
                                        "L 23 6 Q 21.5 3 20 2 Q 18.5 4 17.5 6 Q 16.5 2 15 0 "
                                        "Q 13.5 2 11.5 3.3 Q 11 1 9.5 -1 Q 8.3 1.5 7 3.4 "
                                        "Q 6 1 4.5 -0.5 Q 3.5 2 1.5 3.4 Q 1 1 -0.5 -1 "
                                        "Q -2 2.5 -3.5 5.5 Q -4.2 2.5 -5.5 1.5 Q -7 3.5 -8 6.5 Z",
                                     s);
    fillShape(p, fringe, ink::hair, ink::line);
    // Shine on the crown, below the goggles.
    fillInside(p, fringe, side(h, "M -5.5 -13.5 C -1 -17 16 -17 20.5 -13.5 L 19.5 -12.2 C 15 -15.2 0 -15.2 -4.5 -12.2 Z", s),
               ink::hairLight);
    // Strand lines in the fringe.
    strokePath(p, side(h, "M 4.5 -0.5 Q 4 -4 2.5 -7", s), ink::hairShade, 0.8);
    strokePath(p, side(h, "M 11.5 3 Q 12 -1 14 -6", s), ink::hairShade, 0.8);
    strokePath(p, side(h, "M 17.5 5.5 Q 18 -1 20.5 -4", s), ink::hairShade, 0.8);
    strokePath(p, side(h, "M -3.5 5 Q -3.5 0 -5.5 -4", s), ink::hairShade, 0.8);

    // A springy tuft on top.
    const QPainterPath tuft = side(h, "M 6 -17.5 C 5 -19.8 9 -20.2 12.5 -19.2 C 10.5 -18.8 9 -18.3 8.8 -17.3 Z", s);
    fillShape(p, tuft, ink::hair, ink::line, 0.9);

    // Goggles pushed up on the hair: a thin strap and two brass-rimmed lenses.
    const QPainterPath band = side(h, "M -9.8 -3.5 C -8 -9.5 0 -12.6 7.5 -12.6 C 15 -12.6 23 -9.5 24.8 -3.5 "
                                      "L 23.6 -2.2 C 21.6 -7.8 15 -10.6 7.5 -10.6 C 0 -10.6 -6.6 -7.8 -8.6 -2.2 Z",
                                   s);
    fillShape(p, band, ink::strap, ink::line, 0.7);
    for (qreal cx : {1.0, 14.0}) {
        QPainterPath rim;
        rim.addEllipse(QPointF(cx, -10.4), 4.3, 3.8);
        // Ellipses are built in head coordinates and translated by the origin here, since they do
        // not pass through headPath; turned then mirrors and slides them like the other goggle
        // parts.
        rim = turned(h, rim.translated(h.origin), s);
        fillShape(p, rim, ink::brass, ink::line, 1.0);
        QPainterPath glass;
        glass.addEllipse(QPointF(cx, -10.4), 2.7, 2.3);
        glass = turned(h, glass.translated(h.origin), s);
        fillPlain(p, glass, ink::lens);
        // One wide band clipped to this lens only, so each lens gets the same lower shade without
        // its own band path.
        fillInside(p, glass, turned(h, headPath(h, "M -10 -9.8 L 30 -9.8 L 30 -6 L -10 -6 Z"), s), ink::lensShade);
        QPainterPath glint;
        glint.addEllipse(QPointF(cx - 1.0, -11.4), 1.0, 0.8);
        glint = turned(h, glint.translated(h.origin), s);
        fillPlain(p, glint, ink::white);
    }
}

void drawFace(QPainter &p, QPoint faceOrigin, HeadTurn turn, Face face)
{
    // Features move 3 whole pixels with the turn, a little more than the fringe's 2.5, and stay
    // pixel-aligned.
    const int fx = (turn == HeadTurn::Right ? 3 : turn == HeadTurn::Left ? -3 : 0);
    const QPoint o = faceOrigin + QPoint(fx, 0);
    // Each letter in the grids below picks a colour here; '.' leaves the pixel as it is, and a
    // letter missing here would be skipped.
    const PixelKey key = {{'K', ink::line},     {'k', ink::lineSoft}, {'w', ink::white},
                          {'p', ink::pupil},    {'i', ink::iris},     {'j', ink::irisLight},
                          {'b', ink::blush},    {'m', ink::mouth},    {'t', ink::tongue},
                          {'s', ink::skin},     {'h', ink::skinShade}};
    // Rows 5 to 17 of the face area; columns 0 to 15.
    switch (face) {
    case Face::Open:
        // Grids are 16 columns wide and start at face row 4 or 5; the tallest, Yawn, ends at row
        // 16, so every face stays inside the 16 x 20 face area of a front head.
        drawPixels(p, o + QPoint(0, 4), {
            "..KKK......KKK..",
            ".KKKKK....KKKKK.",
            ".iwwpi....iwwpi.",
            ".iwppi....iwppi.",
            ".ippji....ippji.",
            ".ijjji....ijjji.",
            "..jjj......jjj..",
            "................",
            "bb............bb",
            "................",
            "......K..K......",
            ".......KK.......",
        }, key);
        break;
    case Face::Shut:
        drawPixels(p, o + QPoint(0, 5), {
            "................",
            "................",
            "................",
            ".KKKKK....KKKKK.",
            "..kkk......kkk..",
            "................",
            "................",
            "bb............bb",
            "................",
            "......K.K.......",
            ".......K........",
        }, key);
        break;
    // 13 rows from row 4 to row 16, the tallest of the faces.
    case Face::Yawn:
        // Lids drooping shut and a tall round mouth: drowsy, not squeezed.
        drawPixels(p, o + QPoint(0, 4), {
            "................",
            "................",
            "................",
            "................",
            ".KKKKK....KKKKK.",
            "..kkk......kkk..",
            "................",
            "................",
            "bb.....KK.....bb",
            "......KmmK......",
            ".....KmmmmK.....",
            ".....KmttmK.....",
            "......KKKK......",
        }, key);
        break;
    case Face::Asleep:
        drawPixels(p, o + QPoint(0, 5), {
            "................",
            "................",
            "................",
            ".K...K....K...K.",
            "..KKK......KKK..",
            "................",
            "................",
            "bb............bb",
            "................",
            ".......K........",
            "......KmK.......",
            ".......K........",
        }, key);
        break;
    case Face::Aside:
        drawPixels(p, o + QPoint(0, 5), {
            ".KKKKK....KKKKK.",
            ".KKKKK....KKKKK.",
            ".Kiwpp....iiwpp.",
            ".Kijpp....ijjpp.",
            ".ijjji....ijjji.",
            "..jjj......jjj..",
            "................",
            "bb............bb",
            "................",
            "........KK......",
            "................",
        }, key);
        break;
    case Face::Talk:
        drawPixels(p, o + QPoint(0, 4), {
            "..KKK......KKK..",
            ".KKKKK....KKKKK.",
            ".iwwpi....iwwpi.",
            ".iwppi....iwppi.",
            ".ippji....ippji.",
            ".ijjji....ijjji.",
            "..jjj......jjj..",
            "................",
            "bb............bb",
            "......KKKK......",
            "......KmmK......",
            ".......KK.......",
        }, key);
        break;
    case Face::Happy:
        drawPixels(p, o + QPoint(0, 5), {
            "................",
            "................",
            "..KKK......KKK..",
            ".K...K....K...K.",
            "................",
            "................",
            "................",
            "bb............bb",
            "................",
            "......KKK.......",
            "................",
        }, key);
        break;
    case Face::Munch:
        drawPixels(p, o + QPoint(0, 4), {
            "..KKK......KKK..",
            ".KKKKK....KKKKK.",
            ".iwwpi....iwwpi.",
            ".iwppi....iwppi.",
            ".ippji....ippji.",
            ".ijjji....ijjji.",
            "..jjj......jjj..",
            "................",
            "bb............bb",
            "................",
            "................",
            "......KKK.......",
        }, key);
        break;
    case Face::Focus:
        // Eyes lowered, gathering the power of the alchemy.
        drawPixels(p, o + QPoint(0, 5), {
            "................",
            "................",
            ".KKKKK....KKKKK.",
            ".KKKKK....KKKKK.",
            ".ippji....ippji.",
            "..jjj......jjj..",
            "................",
            "bb............bb",
            "................",
            "......KKK.......",
            "................",
        }, key);
        break;
    }
    // In a turned head the far eye is seen narrower: its outer column becomes cheek.
    if (turn != HeadTurn::Front) {
        // The far eye's outer column: column 1 for a right turn, column 14 for a left turn,
        // counted from the shifted origin. With origin (20, 30) turned right, o.x() is 23, so
        // column 24 is painted skin over rows 34 to 41.
        const int column = turn == HeadTurn::Right ? o.x() + 1 : o.x() + 14;
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        // Rows come from faceOrigin because the turn only moves x; rows 4 to 11 of the face area
        // cover the eye rows of every grid.
        p.fillRect(QRect(column, faceOrigin.y() + 4, 1, 8), ink::skin);
        p.restore();
    }
}

} // namespace picturegen
