#pragma once
// Bytes in a MIME charset to text. ISO-2022-JP keeps its own route (JIS pairs through code
// page 932, see jis_decode.h); every other charset goes through the system converter, and
// Shift_JIS in all its names (code page 932) brings the carriers' emoji (carrier_emoji.h) and
// is read through a table of the converter's own answers (cp932_table.h).

#include "decode/carrier_emoji.h"
#include "decode/consumed_bytes.h"
#include "decode/jis_decode.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace decode {

// True for "ISO-2022-JP" (and its alias and Microsoft's variant) in any letter case: its
// bytes are kept for the JIS step, so its text comes out exactly as the JIS decoder has
// always made it. A carrier's name for it ("x-iso-2022-jp-kddi") counts too. ISO-2022-JP-1,
// -2 and -3 go through the converter.
bool isIso2022Jp(QByteArrayView charset);

// `bytes` in `charset` (a MIME charset name in any letter case, with its usual aliases) as
// text; nullopt when the converter knows no such charset or the bytes are not valid in it.
// Not for ISO-2022-JP (see isIso2022Jp).
// `sender`: the carrier the sender's address names, for labels that name none.
std::optional<QString> charsetToText(QByteArrayView bytes, QByteArrayView charset,
                                     Carrier sender = Carrier::Unnamed);

// The same of bytes read once, front to back, and given back a piece at a time (see
// consumed_bytes.h). They are checked in a first pass: when they are not valid in the
// charset none has gone back, so the caller can still read them another way.
std::optional<QString> charsetToTextInPieces(ConsumedBytes &bytes, QByteArrayView charset,
                                             Carrier sender = Carrier::Unnamed);

// ISO-2022-JP's rows beyond JIS X 0208 as the label has them (see jis_decode.h): code page
// 932's reading for Microsoft's variant and for docomo's and SoftBank's mail, au's emoji
// throughout for au's, else CarrierEmoji.
JisRows jisRowsOf(QByteArrayView charset, Carrier sender = Carrier::Unnamed);

// How raw 8-bit text that names no charset is read: UTF-8 when it is valid UTF-8, else
// EUC-JP or code page 932 by which one the bytes fit (see raw_japanese.h).
enum class RawReading { Utf8, EucJp, CodePage932 };
RawReading rawReadingOf(QByteArrayView bytes);

// Raw 8-bit text as rawReadingOf() reads it. Code page 932 brings the carriers' emoji (see
// carrier_emoji.h); EUC-JP that the converter refuses is read as code page 932.
QString rawText(QByteArrayView bytes, Carrier sender = Carrier::Unnamed);
// Part of a text whose reading was found for the whole.
QString rawText(QByteArrayView bytes, RawReading reading, Carrier sender = Carrier::Unnamed);
// Code page 932 as rawText reads it, '?' for each byte that starts no character.
QString cp932Text(QByteArrayView bytes, Carrier sender = Carrier::Unnamed);

// True when `bytes` is valid UTF-8 (plain ASCII included).
bool isValidUtf8(QByteArrayView bytes);

} // namespace decode
