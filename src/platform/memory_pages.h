#pragma once
// Handing memory a program still owns, but will never read again, back to the system
// before it is freed: a large buffer read once, front to back, then stops counting as soon
// as it has been read, not when the whole read is over.

#include <QtGlobal>

namespace platform {

// The whole memory pages inside [begin, begin + size) go back to the system; the owner
// must not read those bytes again (on Linux they read as zero). Bytes that share a page
// with memory outside the range are kept. Returns how far from `begin` the memory is given
// back (the end of the last page given back), 0 when no page was.
qsizetype releasePages(const char *begin, qsizetype size);

} // namespace platform
