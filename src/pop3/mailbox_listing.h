#pragma once
// What a server says about itself and its mailbox after login: the capabilities of CAPA
// (RFC 2449), the unique ids of UIDL and the sizes of LIST, each message by its number.
// Every list holds exactly the lines the server sent, nothing sized by a count it claimed.

#include <QByteArray>
#include <QByteArrayView>
#include <QVector>

#include <optional>

namespace pop3 {

struct Capabilities {
    bool uidl = false;       // messages can be found by their unique id
    bool pipelining = false; // commands may be sent without waiting for each reply
};

// The body of a positive CAPA reply, one capability per line.
Capabilities parseCapa(QByteArrayView body);

// The unique ids of a mailbox, message 1 first, held in one buffer: a mailbox of millions of
// messages costs its ids' bytes and one offset each.
class UidList {
public:
    qsizetype size() const { return m_ends.size(); }
    bool isEmpty() const { return m_ends.isEmpty(); }
    // Message n's id, n from 1; valid while the list lives.
    QByteArrayView at(qsizetype n) const
    {
        const quint32 begin = n == 1 ? 0 : m_ends[n - 2];
        return QByteArrayView(m_bytes.constData() + begin, m_ends[n - 1] - begin);
    }
    void append(QByteArrayView id);
    void squeeze();

private:
    QByteArray m_bytes;
    QVector<quint32> m_ends;
};

// A UIDL id as RFC 1939 has it: 1 to 70 characters in 0x21-0x7E.
bool validUid(QByteArrayView id);

// The body of a UIDL reply without argument: only lines "n id", n = 1, 2, ... in order, one
// space between, the id valid. nullopt for any other line, so nothing is ever matched against
// a list that a server garbled (an id holding a space or a TAB would otherwise be cut short).
std::optional<UidList> parseUidl(QByteArrayView body);
// The body of a LIST reply without argument: lines "n size" in order (RFC 1939 allows text
// after the size).
std::optional<QVector<qint64>> parseList(QByteArrayView body);

} // namespace pop3
