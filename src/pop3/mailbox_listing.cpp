#include "pop3/mailbox_listing.h"

#include <limits>

namespace pop3 {
namespace {

// Calls take(line) for each line of a body without its line end (CR LF or a bare LF); an
// empty last piece is no line. Stops at the first false.
template <typename Take>
bool forEachLine(QByteArrayView body, Take take)
{
    qsizetype pos = 0;
    while (pos < body.size()) {
        qsizetype end = body.indexOf('\n', pos);
        const qsizetype next = end < 0 ? body.size() : end + 1;
        if (end < 0)
            end = body.size();
        QByteArrayView line = body.sliced(pos, end - pos);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!take(line))
            return false;
        pos = next;
    }
    return true;
}

// Digits only, no sign, no blank; nullopt beyond qint64.
std::optional<qint64> decimal(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "n rest" with n the expected number and exactly one space before the rest.
std::optional<QByteArrayView> valueOfLine(QByteArrayView line, qsizetype expected)
{
    const qsizetype space = line.indexOf(' ');
    if (space <= 0)
        return std::nullopt;
    const std::optional<qint64> n = decimal(line.first(space));
    if (!n || *n != expected)
        return std::nullopt;
    return line.sliced(space + 1);
}

} // namespace

Capabilities parseCapa(QByteArrayView body)
{
    Capabilities caps;
    forEachLine(body, [&caps](QByteArrayView line) {
        line = line.trimmed();
        const qsizetype space = line.indexOf(' ');
        const QByteArray name = (space < 0 ? line : line.first(space)).toByteArray().toUpper();
        caps.uidl = caps.uidl || name == "UIDL";
        caps.pipelining = caps.pipelining || name == "PIPELINING";
        return true;
    });
    return caps;
}

void UidList::append(QByteArrayView id)
{
    m_bytes.append(id);
    m_ends.append(quint32(m_bytes.size()));
}

void UidList::squeeze()
{
    m_bytes.squeeze();
    m_ends.squeeze();
}

bool validUid(QByteArrayView id)
{
    if (id.isEmpty() || id.size() > 70)
        return false;
    for (const char c : id)
        if (c < 0x21 || c > 0x7E)
            return false;
    return true;
}

std::optional<UidList> parseUidl(QByteArrayView body)
{
    UidList uids;
    // The ids' bytes are fewer than the body's; the offsets are one per line.
    if (body.size() >= std::numeric_limits<quint32>::max())
        return std::nullopt;
    const bool whole = forEachLine(body, [&uids](QByteArrayView line) {
        const std::optional<QByteArrayView> id = valueOfLine(line, uids.size() + 1);
        if (!id || !validUid(*id))
            return false;
        uids.append(*id);
        return true;
    });
    if (!whole)
        return std::nullopt;
    uids.squeeze();
    return uids;
}

std::optional<QVector<qint64>> parseList(QByteArrayView body)
{
    QVector<qint64> sizes;
    const bool whole = forEachLine(body, [&sizes](QByteArrayView line) {
        const std::optional<QByteArrayView> value = valueOfLine(line, sizes.size() + 1);
        if (!value)
            return false;
        const qsizetype space = value->indexOf(' ');
        const std::optional<qint64> size = decimal(space < 0 ? *value : value->first(space));
        if (!size)
            return false;
        sizes.append(*size);
        return true;
    });
    if (!whole)
        return std::nullopt;
    return sizes;
}

} // namespace pop3
