/*
 * Converts between UID lists and the text of IMAP sequence sets. formatUidSet folds consecutive
 * runs into ranges. parseUidSet expands a set into sorted unique UIDs, bounded by a count checked
 * before any range is expanded. chunked slices a list into batches, one per command.
 */
#include "imap/uid_set.h"

#include <algorithm>

namespace imap {

QByteArray formatUidSet(const QList<Uid> &sortedUids)
{
    QByteArray out;
    qsizetype i = 0;
    while (i < sortedUids.size()) {
        qsizetype j = i;
        // Extends j across consecutive UIDs: 3, 4, 5, 8 give "3:5,8".
        while (j + 1 < sortedUids.size() && sortedUids[j + 1] == sortedUids[j] + 1)
            ++j;
        if (!out.isEmpty())
            out += ',';
        out += QByteArray::number(sortedUids[i]);
        if (j > i)
            out += ':' + QByteArray::number(sortedUids[j]);
        i = j + 1;
    }
    return out;
}

namespace {

std::optional<Uid> setNumber(QByteArrayView text, Uid star)
{
    if (text == "*")
        return star;
    // At most 10 digits fit in quint64 without overflow before the 32-bit check; 0 and values
    // above 4294967295 are refused.
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    quint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + quint64(c - '0');
    }
    if (value == 0 || value > 0xFFFFFFFFu)
        return std::nullopt;
    return Uid(value);
}

} // namespace

std::optional<QList<Uid>> parseUidSet(QByteArrayView text, Uid star, qsizetype limit)
{
    QList<Uid> out;
    qsizetype named = 0;
    qsizetype from = 0;
    // The "<=" makes a trailing comma or an empty text give an empty part, which setNumber
    // refuses.
    while (from <= text.size()) {
        qsizetype comma = text.indexOf(',', from);
        if (comma < 0)
            comma = text.size();
        const QByteArrayView part = text.sliced(from, comma - from);
        from = comma + 1;
        const qsizetype colon = part.indexOf(':');
        const auto first = setNumber(colon < 0 ? part : part.first(colon), star);
        const auto last = colon < 0 ? first : setNumber(part.sliced(colon + 1), star);
        if (!first || !last)
            return std::nullopt;
        // A range may be given in either order: "5:2" names 2 to 5.
        const Uid low = std::min(*first, *last);
        const Uid high = std::max(*first, *last);
        // Counted before anything is made, so "1:4294967295" costs nothing.
        named += qsizetype(high) - qsizetype(low) + 1;
        if (named > limit)
            return std::nullopt;
        // The counter is quint64, so a range ending at 4294967295 ends without wrapping.
        for (quint64 u = low; u <= high; ++u)
            out.append(Uid(u));
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

QList<QList<Uid>> chunked(const QList<Uid> &uids, qsizetype perCommand)
{
    QList<QList<Uid>> out;
    // perCommand must be above 0. For example, 5 UIDs by 2 give runs of 2, 2 and 1.
    for (qsizetype i = 0; i < uids.size(); i += perCommand)
        out.append(uids.mid(i, perCommand));
    return out;
}

} // namespace imap
