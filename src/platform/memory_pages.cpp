/*
 * Rounds the range inward to whole pages and drops them with madvise(MADV_DONTNEED).
 */
#include "platform/memory_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

qsizetype releasePages(const char *begin, qsizetype size)
{
    static const auto pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    if (size <= 0)
        return 0;
    // E.g. with 4096-byte pages, begin 0x1010 and size 0x3000 give start 0x2000 and end 0x4000, so
    // two pages go and 0x2FF0 is returned.
    const auto start = (reinterpret_cast<std::uintptr_t>(begin) + pageSize - 1) & ~(pageSize - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(begin) + std::uintptr_t(size)) & ~(pageSize - 1);
    if (end <= start)
        return 0;
    // Private anonymous memory (every heap) refills with zeros if touched again.
    if (madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED) != 0)
        return 0;
    return qsizetype(end - reinterpret_cast<std::uintptr_t>(begin));
}

} // namespace platform
