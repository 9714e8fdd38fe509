/*
 * Maps a virtual-key code by its offset from the start of its range; for example, 'C' (67) gives
 * XK_a + 2, and F3 (0x72) gives XK_F1 + 2.
 */
#include "platform/virtual_keys.h"

#include <X11/keysym.h>

namespace platform {

quint32 keysymForVirtualKey(int virtualKey)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return XK_a + quint32(virtualKey - 'A'); // a letter key's unshifted keysym
    if (virtualKey >= '0' && virtualKey <= '9')
        return XK_0 + quint32(virtualKey - '0');
    constexpr int vkF1 = 0x70, vkF24 = 0x87;
    if (virtualKey >= vkF1 && virtualKey <= vkF24)
        return XK_F1 + quint32(virtualKey - vkF1);
    return 0;
}

} // namespace platform
