#pragma once

#include "picture_set.h"

#include <QImage>
#include <QList>

namespace picturegen {

// Every picture enlarged four times with its name, on one page.
QImage contactSheet(const QList<Picture> &set);
// The mascot frames as the window shows them: each frame with its face, hand, mouth,
// letter pile, envelope and overlay pieces copied on at their places, enlarged.
QImage compositionSheet(const QList<Picture> &set);
// The mail walk: every walk step placed against the fixed right edge, enlarged.
QImage walkSheet(const QList<Picture> &set);

} // namespace picturegen
