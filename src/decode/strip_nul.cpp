/*
 * Removes every NUL character, and returns the input unchanged when it holds none.
 */
#include "decode/strip_nul.h"

namespace decode {

QString StripNul(const QString &text)
{
    if (!text.contains(QChar(0)))
        return text;
    QString out = text;
    out.remove(QChar(0));
    return out;
}

} // namespace decode
