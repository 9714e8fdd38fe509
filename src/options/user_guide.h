#pragma once
// The user guide "読んでね.txt", installed with the programs and opened from the filter page.

#include <QString>

namespace options {

inline constexpr char16_t kUserGuideFileName[] = u"読んでね.txt";

// The guide beside the running program: <bin>/../share/doc/pomku/読んでね.txt, which holds
// in the build folder as after installing.
QString userGuidePath();
// The same from a given programs' folder.
QString userGuidePathFrom(const QString &binFolder);

} // namespace options
