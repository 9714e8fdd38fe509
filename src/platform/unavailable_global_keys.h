#pragma once
// Global keys of a session that has none (offscreen, Wayland without XWayland).

#include "platform/global_keys.h"

#include <utility>

namespace platform {

class UnavailableGlobalKeys : public GlobalKeys {
public:
    bool available() const override { return false; }
    bool registerKey(qint32, unsigned, int) override { return false; }
    bool unregisterKey(qint32) override { return false; }
    void install(Handler) override { m_installed = true; }
    bool remove() override { return std::exchange(m_installed, false); }

private:
    bool m_installed = false;
};

} // namespace platform
