#pragma once
// Windows virtual-key codes as stored in the hot-key numbers, translated to X11 keysyms.

#include <QtGlobal>

namespace platform {

// Keysym of a virtual key: letters 'A'..'Z' (65..90) give the lower-case letter keysym,
// digits '0'..'9' (48..57) the digit, VK_F1..VK_F24 (112..135) F1..F24. 0 for any other code.
quint32 keysymForVirtualKey(int virtualKey);

} // namespace platform
