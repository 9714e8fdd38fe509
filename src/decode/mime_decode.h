#pragma once
// RFC 2047 B words of charset ISO-2022-JP: the word's payload back to raw bytes, one
// character per byte, JIS escapes kept for the JIS step that follows.

#include <QString>

#include <optional>

namespace decode {

// Decodes the one encoded word ("=?ISO-2022-JP?B?...?=", any letter case) in `text`,
// keeping any text before it. A text without the prefix comes back unchanged; a word
// without its closing "?=" fails (nullopt), so the caller keeps the value as it was.
// Characters outside the Base64 alphabet (white space, stray bytes) are skipped.
std::optional<QString> MimeDecode(const QString &text);

} // namespace decode
