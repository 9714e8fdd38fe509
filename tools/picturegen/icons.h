#pragma once

#include <QImage>

namespace picturegen {

// Program icons with real transparency: the character's head for the checker, the head
// with a brass gear for the options editor.
QImage drawProgramIcon(int size, bool options);

} // namespace picturegen
