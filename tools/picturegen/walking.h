#pragma once

#include "head.h"

#include <QImage>
#include <QPoint>

namespace picturegen {

// How the standing character is posed in one walk frame.
enum class Stance { Stand, Step, Stride };

struct WalkPose
{
    int width = 44;
    int height = 152;
    bool facingViewer = false; // the front view; otherwise seen from the side
    bool facingLeft = false;   // the side view walking left (mirror of walking right)
    Stance stance = Stance::Stand;
    bool letters = false;      // carrying the bundle of letters home
    qreal bodyX = 22;          // middle of the body in the frame
    QPoint faceOrigin{14, 20};
    HeadTurn turn = HeadTurn::Front;
    Face face = Face::Open;
};

QImage drawWalker(const WalkPose &pose);

} // namespace picturegen
