/*
 * Builds, once, a table of the character that code page 932 gives for each JIS X 0208 row and
 * cell, reached through its Shift_JIS code. jisPairChar then answers each pair with one index into
 * it. Entries for pairs that map to no Shift_JIS code stay 0.
 */
#include "decode/jis_pair_table.h"

#include "platform/codepage.h"

#include <array>

namespace decode::detail {
namespace {

constexpr int kRows = 95;  // a = 1..94 (0 unused)
constexpr int kCells = 95; // b = 0..94

// Row a, cell b (bytes minus 32) to the Shift_JIS code, 0 when the pair is dropped.
int sjisCode(int a, int b)
{
    if (a < 1 || a > 94 || b > 94)
        return 0;
    // Two JIS rows share one Shift_JIS lead byte, and the even row takes the upper half of the
    // trail range.
    if (a % 2 == 0)
        b += 94;
    const int c = (a - 1) / 2;
    // Lead bytes jump the 0xA0-0xDF gap: c = 30 gives 0x9F, c = 31 gives 0xE0.
    const int s1 = c <= 30 ? c + 129 : c + 193;
    int s2;
    // Trail bytes skip 0x7F. Example: bytes 0x30 0x21 give a = 16, b = 1, so b = 95, c = 7, s1 =
    // 0x88, s2 = 0x9F, and the code is 0x889F.
    if (b >= 1 && b <= 63)
        s2 = b + 63;
    else if (b >= 64 && b <= 188)
        s2 = b + 64;
    else
        return 0;
    return s1 * 256 + s2;
}

struct PairTable {
    std::array<char16_t, kRows * kCells> chars{};

    PairTable()
    {
        for (int a = 1; a < kRows; ++a) {
            for (int b = 0; b < kCells; ++b) {
                const int code = sjisCode(a, b);
                if (code == 0)
                    continue;
                const QChar ch = platform::charFromAnsiCode(code);
                chars[a * kCells + b] = ch.isNull() ? u'?' : ch.unicode();
            }
        }
    }
};

const PairTable &table()
{
    // Built on the first call; C++ runs the initialisation of a function-local static only once,
    // even under threads.
    static const PairTable t;
    return t;
}

} // namespace

char16_t jisPairChar(unsigned j1, unsigned j2)
{
    const unsigned a = j1 - 32;
    const unsigned b = j2 - 32;
    // Unsigned wrap sends bytes below 32 to huge values, so this one test also rejects them.
    if (a >= kRows || b >= kCells)
        return 0;
    return table().chars[a * kCells + b];
}

} // namespace decode::detail
