#pragma once
// Bytes in a MIME charset to text. ISO-2022-JP keeps its own route (JIS pairs through code
// page 932, see jis_decode.h); every other charset goes through the system converter.

#include "decode/consumed_bytes.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace decode {

// True for "ISO-2022-JP" (and its alias and Microsoft's variant) in any letter case: its
// bytes are kept for the JIS step, so its text comes out exactly as the JIS decoder has
// always made it. ISO-2022-JP-1, -2 and -3 go through the converter.
bool isIso2022Jp(QByteArrayView charset);

// `bytes` in `charset` (a MIME charset name in any letter case, with its usual aliases) as
// text; nullopt when the converter knows no such charset or the bytes are not valid in it.
// Not for ISO-2022-JP (see isIso2022Jp).
std::optional<QString> charsetToText(QByteArrayView bytes, QByteArrayView charset);

// The same of bytes read once, front to back, and given back a piece at a time (see
// consumed_bytes.h). They are checked in a first pass: when they are not valid in the
// charset none has gone back, so the caller can still read them another way.
std::optional<QString> charsetToTextInPieces(ConsumedBytes &bytes, QByteArrayView charset);

// Raw 8-bit text that names no charset: UTF-8 when it is valid UTF-8, else code page 932.
QString rawText(QByteArrayView bytes);

// True when `bytes` is valid UTF-8 (plain ASCII included).
bool isValidUtf8(QByteArrayView bytes);

} // namespace decode
