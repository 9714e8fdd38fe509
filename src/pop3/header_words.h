#pragma once
// From a raw header value (or body) to the text the list shows: encoded words first, then
// NUL removal and the ISO-2022-JP runs.

#include <QString>

namespace pop3 {

// Replaces each "=?ISO-2022-JP?B?...?=" word (any letter case) by its decoded bytes; the
// text between words stays as it is, white space included. With `dropOldJis` every
// ESC $ @ (the older JIS opening) is removed from the decoded words. A word without
// its closing "?=" is kept unchanged.
QString decodeWords(const QString &value, bool dropOldJis);

// NULs removed, then JisDecodeB when the text holds ESC ( B, else JisDecodeJ; a step that
// fails leaves the text as it was before that step.
QString displayPass(const QString &text);

} // namespace pop3
