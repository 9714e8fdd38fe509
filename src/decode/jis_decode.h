#pragma once
// ISO-2022-JP (RFC 1468) runs to text: each JIS X 0208 pair goes through its Shift_JIS
// code and code page 932, so what the user sees matches every other program on the system.

#include "decode/consumed_bytes.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace decode {

// One JIS X 0208 pair (bytes 0..255) to a text of one character, or to an empty text when
// the pair names no row and cell. A pair holding a control byte (below 32, a line break
// inside a run) is not a JIS pair: its two bytes come back as two characters. A valid pair
// that code page 932 leaves unassigned gives "?".
QString JisToSjis(int j1, int j2);

// Every run from ESC $ B up to and including its closing escape (ESC ( B for JisDecodeB,
// ESC ( J for JisDecodeJ; escapes in any letter case) replaced by the characters of its
// pairs; text outside the runs kept. A run with an odd number of characters loses its last
// one; a run without a closing escape is converted up to the end of the text. Fails
// (nullopt) when a run holds a character above 255: that text is not ISO-2022-JP.
std::optional<QString> JisDecodeB(const QString &text);
std::optional<QString> JisDecodeJ(const QString &text);

// Bytes as a server sent them, one character per byte, through JisDecodeB when they hold
// ESC ( B, else JisDecodeJ: what those give for the same text, without the copy. The bytes
// must hold no NUL (the display pass removes those first).
QString JisDecodeBytes(QByteArrayView bytes);
// The same, reading the bytes once, front to back, and giving them back as it goes.
QString JisDecodeBytes(ConsumedBytes &bytes);

} // namespace decode
