/*
 * Turns a filter or exempt text into lines for the rule readers.
 */
#include "filter/rule_lines.h"

namespace filter {

QStringList splitRuleLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    return text.split(QStringLiteral("\r\n"));
}

} // namespace filter
