#pragma once
// The carriers' emoji as Unicode's EmojiSources.txt maps them, written into the build folder
// by make_carrier_emoji_table.py. Use carrier_emoji.h.

#include <cstddef>
#include <cstdint>

namespace decode::detail {

struct CarrierEmojiEntry {
    std::uint16_t sjisCode;  // the carrier's Shift_JIS code, lead * 256 + trail
    std::uint16_t offset;    // the emoji's UTF-16 units in kCarrierEmojiUnits
    std::uint8_t length;
};

extern const char16_t kCarrierEmojiUnits[];
// Each sorted by code.
extern const CarrierEmojiEntry kDocomoEmoji[];
extern const std::size_t kDocomoEmojiCount;
extern const CarrierEmojiEntry kAuEmoji[];
extern const std::size_t kAuEmojiCount;
extern const CarrierEmojiEntry kSoftBankEmoji[];
extern const std::size_t kSoftBankEmojiCount;
// Every code point of the emoji above, sorted.
extern const char32_t kCarrierEmojiCodePoints[];
extern const std::size_t kCarrierEmojiCodePointCount;

} // namespace decode::detail
