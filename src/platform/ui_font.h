#pragma once
// The windows' Japanese UI font at 9 points, like the proportional gothic face the
// texts were written for; falls back through the Japanese faces Debian ships.

#include <QFont>

namespace platform {

QFont japaneseUiFont();

} // namespace platform
