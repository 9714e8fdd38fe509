#pragma once
// The filter text and the exempt text as lists of lines.

#include <QString>
#include <QStringList>

namespace filter {

// Cut at every CR LF; a lone CR or LF stays inside its line, a CR LF at the end gives a last
// empty line, and an empty text gives no line at all.
QStringList splitRuleLines(const QString &text);

} // namespace filter
