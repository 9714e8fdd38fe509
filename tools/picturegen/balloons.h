#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

namespace picturegen {

// Makes the Japanese font of the balloons available to the painter; false when the font
// file (from Debian's fonts-misaki) is missing.
bool loadBalloonFont();

// A white speech balloon with a tail at the lower right and the words drawn in.
QImage drawWordBalloon(QSize size, const QStringList &lines);
// The heart the character sends while eating an ice cream.
QImage drawHeartBalloon();

} // namespace picturegen
