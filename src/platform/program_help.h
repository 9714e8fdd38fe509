#pragma once
// What "--help" prints for each program: usage, options and files, in Japanese. Shown before
// any display is opened.

#include <QString>

namespace platform {

// The help of "pomku" or "pomkuopt"; any other name gets the options both share.
QString helpText(const QString &program);

} // namespace platform
