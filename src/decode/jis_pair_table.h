#pragma once
// Lookup of JIS X 0208 row/cell pairs, built once from code page 932.

namespace decode::detail {

// The character for pair bytes j1, j2 (both 32..255): 0 when the pair is dropped,
// '?' when code page 932 has no character for its Shift_JIS code.
char16_t jisPairChar(unsigned j1, unsigned j2);

} // namespace decode::detail
