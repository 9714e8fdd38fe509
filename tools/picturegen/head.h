#pragma once

#include <QPainter>
#include <QPoint>
#include <QRect>

namespace picturegen {

// Which way the head looks. Front is the head of every frame that takes a face piece.
enum class HeadTurn { Front, Right, Left };

// Faces of the character. The face pieces are cut from frames drawn with these.
enum class Face {
    Open,      // base face, eyes open, small smile
    Shut,      // blink
    Yawn,      // eyes squeezed, mouth wide open
    Asleep,    // eyes closed low, little open mouth
    Aside,     // looking to the side
    Talk,      // open mouth, speaking
    Happy,     // eyes closed in a smile
    Munch,     // mouth closed around food
    Focus,     // eyes narrowed, concentrating (alchemy)
};

// The face area of a head: the face pieces are exactly this rectangle.
inline constexpr QRect faceArea(QPoint faceOrigin) { return QRect(faceOrigin, QSize(16, 20)); }

// Hair behind the head and the shoulders; drawn before the body.
void drawHeadBack(QPainter &p, QPoint faceOrigin, HeadTurn turn);
// Neck, scarf, face, hair, goggles; drawn over the body.
void drawHeadFront(QPainter &p, QPoint faceOrigin, HeadTurn turn, Face face);
// The eyes and mouth alone, always inside faceArea(faceOrigin) for a front head.
void drawFace(QPainter &p, QPoint faceOrigin, HeadTurn turn, Face face);

} // namespace picturegen
