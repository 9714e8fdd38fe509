/*
 * Keeps a server's capability atoms in upper case, so lookups ignore case, capped at 512 words.
 */
#include "imap/capabilities.h"

namespace imap {

void Capabilities::setFrom(const QList<Item> &items)
{
    m_words.clear();
    for (const Item &item : items)
        if (item.kind == Item::Kind::Atom && m_words.size() < 512)
            m_words.insert(item.text.toUpper());
}

} // namespace imap
