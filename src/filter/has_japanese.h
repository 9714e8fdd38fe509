#pragma once
// "JAP" in a rule means: a character that code page 932 writes with two bytes, or a mobile
// carrier's emoji. Kanji, kana, full-width letters and symbols and the emoji of Japanese
// phones count; ASCII and half-width katakana do not, nor the few letter-like symbols that
// Western text shares with the carriers' tables (copyright sign, trade mark, "!!").

#include <QString>

namespace filter {

// 1 when `text` holds at least one such character, else 0.
qint16 HasJapanese(const QString &text);

} // namespace filter
