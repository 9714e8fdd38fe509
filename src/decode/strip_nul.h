#pragma once
// Base64 padding quirks and some bodies leave NUL characters behind; they must never
// reach a list cell or a file.

#include <QString>

namespace decode {

// `text` without its characters of code 0, every other character kept in order.
QString StripNul(const QString &text);

} // namespace decode
