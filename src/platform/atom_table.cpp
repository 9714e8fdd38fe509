/*
 * Names map to 16-bit atoms through two hashes kept in step: m_entries holds each atom's
 * case-folded key and reference count, and m_byName maps the key back to its atom.
 */
#include "platform/atom_table.h"

namespace platform {

namespace {
constexpr quint32 kFirstAtom = 0xC000;
constexpr quint32 kLastAtom = 0xFFFF;
} // namespace

quint16 AtomTable::add(const QString &name)
{
    const QString key = name.toCaseFolded();
    if (const auto it = m_byName.constFind(key); it != m_byName.constEnd()) {
        ++m_entries[*it].references;
        return *it;
    }
    // The counter is 32-bit so the scan can end after 0xFFFF; the lowest free number wins, so
    // freed atoms are reused.
    for (quint32 atom = kFirstAtom; atom <= kLastAtom; ++atom) {
        if (!m_entries.contains(quint16(atom))) {
            m_entries.insert(quint16(atom), Entry{key, 1});
            m_byName.insert(key, quint16(atom));
            return quint16(atom);
        }
    }
    return 0;
}

bool AtomTable::remove(quint16 atom)
{
    const auto it = m_entries.find(atom);
    if (it == m_entries.end())
        return false;
    if (--it->references == 0) {
        m_byName.remove(it->key);
        m_entries.erase(it);
    }
    return true;
}

} // namespace platform
