#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

namespace picturegen {

// How a picture is used; the mask rules depend on it.
enum class PictureKind {
    WholeFrame,   // assigned to a shaped window: mask colour in the top-left pixel
    Piece,        // copied onto a frame at a fixed place
    Overlay,      // copied onto the work surface before the outline is taken
    Button,       // toolbar picture with real transparency
    Icon,         // program icon with real transparency
};

struct Picture
{
    QString path;       // relative to resources/, e.g. "pictures/pic_zapo_0.png"
    PictureKind kind;
    QImage image;
};

// Every picture of the set, in a fixed order.
QList<Picture> buildPictureSet();

} // namespace picturegen
