/*
 * Registrations sit in a public map that tests can read and seed; press finds the id registered
 * for a key and calls the hook, while deliver passes any id to the hook.
 */
#include "platform/fake_global_keys.h"

#include "platform/virtual_keys.h"

namespace platform {

bool FakeGlobalKeys::registerKey(qint32 id, unsigned modifiers, int virtualKey)
{
    const Key key{modifiers, virtualKey};
    attempts.append(key);
    // Every call is logged first, refused ones included; a taken id, a key held elsewhere or one
    // already ours is refused before the keysym check.
    if (registered.contains(id) || heldElsewhere.contains(key) || registered.values().contains(key))
        return false;
    if (keysymForVirtualKey(virtualKey) == 0)
        return false;
    registered.insert(id, key);
    return true;
}

bool FakeGlobalKeys::unregisterKey(qint32 id)
{
    return registered.remove(id) > 0;
}

void FakeGlobalKeys::install(Handler handler)
{
    m_handler = std::move(handler);
}

bool FakeGlobalKeys::remove()
{
    const bool was = installed();
    m_handler = nullptr;
    return was;
}

bool FakeGlobalKeys::press(unsigned modifiers, int virtualKey)
{
    // Id 0 also means not found, so a key registered under id 0 never fires through press.
    const qint32 id = registered.key(Key{modifiers, virtualKey}, 0);
    if (id == 0 || !m_handler)
        return false;
    m_handler(id);
    return true;
}

void FakeGlobalKeys::deliver(qint32 id)
{
    if (m_handler)
        m_handler(id);
}

} // namespace platform
