#pragma once
// "JAP" in a rule means: a character that code page 932 writes with two bytes. Kanji, kana,
// full-width letters and symbols count; ASCII and half-width katakana do not.

#include <QString>

namespace filter {

// 1 when `text` holds at least one double-byte character of code page 932, else 0.
qint16 HasJapanese(const QString &text);

} // namespace filter
