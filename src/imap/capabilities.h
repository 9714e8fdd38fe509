#pragma once
// The server's capability words, from a CAPABILITY response or response code.

#include "imap/response.h"

#include <QByteArray>
#include <QList>
#include <QSet>

namespace imap {

class Capabilities {
public:
    void setFrom(const QList<Item> &items);
    void clear() { m_words.clear(); }
    bool known() const { return !m_words.isEmpty(); }
    // word in upper case, e.g. "IDLE", "AUTH=PLAIN"
    bool has(const char *word) const { return m_words.contains(QByteArray(word)); }

private:
    QSet<QByteArray> m_words;
};

} // namespace imap
