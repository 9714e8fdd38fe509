#pragma once
// ISO-2022-JP (RFC 1468) runs to text: each JIS X 0208 pair goes through its Shift_JIS
// code and code page 932, so what the user sees matches every other program on the system.
// A pair that names no row and cell (row or cell 0 or 95) is dropped; a pair holding a control
// byte (below 32, a line break inside a run) is no JIS pair: its two bytes come back as two
// characters; a valid pair that code page 932 leaves unassigned gives "?".

#include "decode/consumed_bytes.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace decode {

// Rows 0x75-0x7B lie beyond JIS X 0208. au writes its emoji there; Microsoft's and the
// browsers' ISO-2022-JP write the NEC-selected IBM kanji of code page 932 in rows 0x79-0x7C
// (names such as 﨑 and 髙 need them). Rows 0x75-0x78 hold nothing but au's emoji.
enum class JisRows {
    // Rows 0x75-0x78 as au's emoji; rows 0x79-0x7B too when the text holds one of those,
    // else as code page 932 reads them.
    CarrierEmoji,
    // Rows 0x75-0x7B as au's emoji (the sender is au's).
    AuEmoji,
    // Always as code page 932 reads them ("ISO-2022-JP-MS"; docomo's and SoftBank's mail).
    CodePage932,
};
// Wherever au's table has no emoji for a pair, code page 932 reads it.

// Every run from ESC $ B up to and including its closing escape (ESC ( B for JisDecodeB,
// ESC ( J for JisDecodeJ; escapes in any letter case) replaced by the characters of its
// pairs; text outside the runs kept. A run with an odd number of characters loses its last
// one; a run without a closing escape is converted up to the end of the text. Fails
// (nullopt) when a run holds a character above 255: that text is not ISO-2022-JP.
std::optional<QString> JisDecodeB(const QString &text, JisRows rows = JisRows::CarrierEmoji);
std::optional<QString> JisDecodeJ(const QString &text, JisRows rows = JisRows::CarrierEmoji);

// Bytes as a server sent them, one character per byte, through JisDecodeB when they hold
// ESC ( B, else JisDecodeJ: what those give for the same text, without the copy. The bytes
// must hold no NUL (the display pass removes those first).
QString JisDecodeBytes(QByteArrayView bytes, JisRows rows = JisRows::CarrierEmoji);
// The same, reading the bytes once, front to back, and giving them back as it goes.
QString JisDecodeBytes(ConsumedBytes &bytes, JisRows rows = JisRows::CarrierEmoji);

} // namespace decode
