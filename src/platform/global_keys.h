#pragma once
// System-wide hot keys: a key combination registered under an id reaches the program from
// any application. The hook (install/remove) decides whether registered keys are delivered.

#include <QtGlobal>

#include <functional>
#include <memory>

namespace platform {

// Modifier values of a registration, as the stored hot-key numbers assume them.
constexpr unsigned kModControl = 2;
constexpr unsigned kModShift = 4;

class GlobalKeys {
public:
    using Handler = std::function<void(qint32 id)>;

    virtual ~GlobalKeys() = default;

    // False where the session has no global keys at all (no X11): nothing can be registered.
    virtual bool available() const = 0;

    // Registers `virtualKey` (a Windows virtual-key code) with `modifiers` under `id`.
    // False when the key is held by another client or by an earlier registration of ours,
    // when this keyboard has no such key, or when `id` is already registered.
    virtual bool registerKey(qint32 id, unsigned modifiers, int virtualKey) = 0;
    // Releases what registerKey(id) took; false when nothing was registered under `id`.
    virtual bool unregisterKey(qint32 id) = 0;

    // The hook: while installed, every press of a registered key calls `handler` with its id.
    virtual void install(Handler handler) = 0;
    // Removes the hook; false when none was installed.
    virtual bool remove() = 0;
};

// X11 key grabs when the application runs on the xcb platform, otherwise keys that are
// simply unavailable. Needs a QGuiApplication.
std::unique_ptr<GlobalKeys> createGlobalKeys();

} // namespace platform
