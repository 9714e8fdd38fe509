#pragma once
// The global hot keys as start-up, the options hand-off and shutdown drive them.

namespace mailform {

class HotKeyPort {
public:
    virtual ~HotKeyPort() = default;
    virtual void Hook() = 0;
    virtual void Unhook() = 0;
    // 1: register the six keys from the current settings; 0: unregister them.
    virtual void SetHotKeys(int mode) = 0;
};

} // namespace mailform
