#include "pop3/mailbox_listing.h"

#include <QList>

namespace pop3 {
namespace {

// The lines of a body, each without its line end; an empty last piece is no line.
QList<QByteArray> bodyLines(const QByteArray &body)
{
    QList<QByteArray> lines = body.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// "n value" with n the expected number; the value, or nullopt.
std::optional<QByteArray> valueOfLine(const QByteArray &line, qsizetype expected)
{
    const QList<QByteArray> words = line.simplified().split(' ');
    if (words.size() < 2)
        return std::nullopt;
    bool ok = false;
    const qlonglong n = words[0].toLongLong(&ok);
    if (!ok || n != expected)
        return std::nullopt;
    return words[1];
}

bool validUid(const QByteArray &uid)
{
    if (uid.isEmpty() || uid.size() > 70)
        return false;
    for (const char c : uid)
        if (c < 0x21 || c > 0x7E)
            return false;
    return true;
}

} // namespace

Capabilities parseCapa(const QByteArray &body)
{
    Capabilities caps;
    for (const QByteArray &line : bodyLines(body)) {
        const QByteArray name = line.trimmed().split(' ').value(0).toUpper();
        caps.uidl = caps.uidl || name == "UIDL";
        caps.pipelining = caps.pipelining || name == "PIPELINING";
    }
    return caps;
}

std::optional<QVector<QByteArray>> parseUidl(const QByteArray &body)
{
    QVector<QByteArray> uids;
    for (const QByteArray &line : bodyLines(body)) {
        const std::optional<QByteArray> uid = valueOfLine(line, uids.size() + 1);
        if (!uid || !validUid(*uid))
            return std::nullopt;
        uids.append(*uid);
    }
    return uids;
}

std::optional<QVector<qint64>> parseList(const QByteArray &body)
{
    QVector<qint64> sizes;
    for (const QByteArray &line : bodyLines(body)) {
        const std::optional<QByteArray> value = valueOfLine(line, sizes.size() + 1);
        bool ok = false;
        const qint64 size = value ? value->toLongLong(&ok) : -1;
        if (!ok || size < 0)
            return std::nullopt;
        sizes.append(size);
    }
    return sizes;
}

} // namespace pop3
