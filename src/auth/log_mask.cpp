/*
 * Masks secrets in logged commands by splitting the line on spaces, keeping only the leading words
 * that name the command and replacing the rest with a fixed run of stars; keywords match in any
 * case.
 */
#include "auth/log_mask.h"

#include <QStringList>

namespace auth {
namespace {

const QString kStars = QStringLiteral("******************************");

bool isWord(const QString &word, const char *keyword)
{
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// The first `keep` words as they are, then the stars when anything followed them.
QString keepWords(const QStringList &words, qsizetype keep)
{
    // When nothing follows the kept words, as in a bare "AUTH PLAIN", the words are joined with
    // single spaces and no stars are added.
    if (words.size() <= keep)
        return words.join(QLatin1Char(' '));
    // Example: "A1 LOGIN bob pw" with keep 2 becomes "A1 LOGIN " followed by the stars.
    return QStringList(words.mid(0, keep)).join(QLatin1Char(' ')) + QLatin1Char(' ') + kStars;
}

} // namespace

QString commandForLog(const QString &line, bool insideSaslExchange)
{
    if (insideSaslExchange)
        return line.trimmed() == QLatin1String("*") ? QStringLiteral("*") : kStars;
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return line;
    // Stars follow even a PASS with no argument.
    if (isWord(words[0], "PASS"))
        return QStringLiteral("PASS ") + kStars;
    if (isWord(words[0], "APOP"))
        return keepWords(words, 2);
    if (isWord(words[0], "AUTH"))
        return keepWords(words, 2);
    if (words.size() >= 2 && isWord(words[1], "AUTHENTICATE"))
        return keepWords(words, 3);
    if (words.size() >= 2 && isWord(words[1], "LOGIN"))
        return keepWords(words, 2);
    return line;
}

} // namespace auth
