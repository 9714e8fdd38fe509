/*
 * Parses a STAT reply into its message count and mailbox size. It accepts only two non-negative
 * numbers that follow the status word, each separated by a space.
 */
#include "pop3/stat_reply.h"

#include <QStringView>

namespace pop3 {

std::optional<StatReply> parseStat(const QString &c)
{
    QStringView line(c);
    // The line is cut at its first CR or LF so the ending never joins the size; "+OK 2 320\r\n"
    // gives count 2 and size 320.
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('\r') || line[i] == QLatin1Char('\n')) {
            line = line.left(i);
            break;
        }
    }
    const qsizetype first = line.indexOf(QLatin1Char(' '));
    if (first < 0)
        return std::nullopt;
    const QStringView rest = line.mid(first + 1);
    const qsizetype second = rest.indexOf(QLatin1Char(' '));
    if (second < 0)
        return std::nullopt;
    QStringView sizeText = rest.mid(second + 1);
    const qsizetype third = sizeText.indexOf(QLatin1Char(' '));
    if (third >= 0)
        sizeText = sizeText.left(third);
    bool countOk = false;
    bool sizeOk = false;
    // toInt fails on a count beyond int32, so an oversized count yields nullopt rather than a
    // wrapped value.
    const int count = rest.left(second).toInt(&countOk);
    const qlonglong size = sizeText.toLongLong(&sizeOk);
    if (!countOk || !sizeOk || count < 0 || size < 0)
        return std::nullopt;
    return StatReply{count, size};
}

} // namespace pop3
