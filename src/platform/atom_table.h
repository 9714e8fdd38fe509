#pragma once
// String atoms: a name gets a 16-bit number from 0xC000 up, counted per add, so the same
// name added twice needs two removes. Process-wide ids for the hot-key registrations.

#include <QHash>
#include <QString>

namespace platform {

class AtomTable {
public:
    // The atom of `name` (names compare case-insensitively); 0 when the table is full.
    quint16 add(const QString &name);
    // Drops one reference; the atom is freed with its last reference. False for an unknown atom.
    bool remove(quint16 atom);
    // Atoms currently in use.
    int count() const { return int(m_entries.size()); }

private:
    struct Entry {
        QString key;
        int references = 0;
    };
    QHash<quint16, Entry> m_entries;
    QHash<QString, quint16> m_byName;
};

} // namespace platform
