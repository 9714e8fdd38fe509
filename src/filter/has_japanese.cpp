#include "filter/has_japanese.h"

#include "platform/codepage.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace filter {
namespace {

enum : std::uint8_t { kUnknown = 0, kSingle = 1, kDouble = 2 };

// Asking the converter costs far more than a table look-up, and the filter asks for every
// character of every listed message: each character is asked once per program run.
bool isDoubleByte(char16_t c)
{
    if (c < 0x80)
        return false;
    static std::array<std::atomic<std::uint8_t>, 0x10000> known{};
    std::uint8_t kind = known[c].load(std::memory_order_relaxed);
    if (kind == kUnknown) {
        kind = platform::ansiCode(QChar(c)) > 255 ? kDouble : kSingle;
        known[c].store(kind, std::memory_order_relaxed);
    }
    return kind == kDouble;
}

} // namespace

qint16 HasJapanese(const QString &text)
{
    for (const QChar ch : text)
        if (isDoubleByte(ch.unicode()))
            return 1;
    return 0;
}

} // namespace filter
