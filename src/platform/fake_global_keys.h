#pragma once
// Test double for global keys: records registrations, refuses keys "held by another client"
// on request, and presses keys or delivers raw ids to the installed hook.

#include "platform/global_keys.h"

#include <QList>
#include <QMap>
#include <QPair>

namespace platform {

class FakeGlobalKeys : public GlobalKeys {
public:
    using Key = QPair<unsigned, int>; // modifiers, virtual key

    bool available() const override { return true; }
    bool registerKey(qint32 id, unsigned modifiers, int virtualKey) override;
    bool unregisterKey(qint32 id) override;
    void install(Handler handler) override;
    bool remove() override;

    // The registered key's id reaches the hook, as a real key press would; false when the
    // key is not registered or no hook is installed.
    bool press(unsigned modifiers, int virtualKey);
    // A hot-key message with any id, registered or not.
    void deliver(qint32 id);

    bool installed() const { return bool(m_handler); }

    QList<Key> heldElsewhere;      // keys another client holds: registering them fails
    QMap<qint32, Key> registered;  // what is registered now, by id
    QList<Key> attempts;           // every registerKey call, in order

private:
    Handler m_handler;
};

} // namespace platform
