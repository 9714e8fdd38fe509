#include "filter/has_japanese.h"

#include "decode/carrier_emoji.h"
#include "platform/codepage.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace filter {
namespace {

enum : std::uint8_t { kUnknown = 0, kOther = 1, kJapanese = 2 };

// Asking the converter costs far more than a table look-up, and the filter asks for every
// character of every listed message: each character is asked once per program run.
bool isJapaneseUnit(char16_t c)
{
    if (c < 0x80)
        return false;
    static std::array<std::atomic<std::uint8_t>, 0x10000> known{};
    std::uint8_t kind = known[c].load(std::memory_order_relaxed);
    if (kind == kUnknown) {
        const bool japanese = platform::ansiCode(QChar(c)) > 255 || decode::isCarrierEmojiCodePoint(c);
        kind = japanese ? kJapanese : kOther;
        known[c].store(kind, std::memory_order_relaxed);
    }
    return kind == kJapanese;
}

} // namespace

qint16 HasJapanese(const QString &text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text[i];
        if (ch.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            // Most carrier emoji lie beyond the 16-bit characters.
            if (decode::isCarrierEmojiCodePoint(QChar::surrogateToUcs4(ch, text[i + 1])))
                return 1;
            ++i;
            continue;
        }
        if (isJapaneseUnit(ch.unicode()))
            return 1;
    }
    return 0;
}

} // namespace filter
