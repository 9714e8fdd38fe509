#pragma once

#include <QImage>

namespace picturegen {

// The twelve seasonal items, index = month - 1, each at its own size.
QImage drawItem(int index);

} // namespace picturegen
