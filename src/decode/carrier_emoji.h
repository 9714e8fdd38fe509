#pragma once
// Mobile carriers' emoji (docomo, au, SoftBank) as Unicode's mapping table gives them.
//
// Which carrier's table applies: the one a charset label names ("x-sjis-docomo",
// "x-kddi-shift_jis-2007", "x-sjis-softbank", ...), else the one whose mail domain the sender's
// address has (docomo.ne.jp, ezweb.ne.jp, i.softbank.jp, ...); when neither names one, the
// code's own: docomo's table when it has the code, else au's, else SoftBank's. The carriers'
// codes overlap (au and SoftBank share 0xF7xx, docomo and SoftBank 0xF9xx), so a code both
// have is read as the first. Code page 932 gives the carriers' codes 0xF040-0xF9FC no
// character of its own (the user-defined area); SoftBank's 0xFBxx are IBM kanji there and are
// read as emoji only when SoftBank is named.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace decode {

enum class Carrier { Unnamed, Docomo, Au, SoftBank };

// The carrier a charset label names, Unnamed for any other label.
Carrier carrierOfLabel(QByteArrayView charset);
// The carrier whose mail domain the first address in a From value has, else Unnamed.
Carrier carrierOfSender(QByteArrayView from);
// The label's carrier, else `sender`.
Carrier carrierOf(QByteArrayView charset, Carrier sender);

// The emoji of Shift_JIS code `code` (lead * 256 + trail), empty when the table has none.
QStringView carrierEmoji(int code, Carrier carrier);

// Code page 932 turns the user-defined codes 0xF040-0xF9FC into U+E000-U+E757; each of those
// that is a carrier's emoji becomes that emoji.
void replaceCarrierEmoji(QString &text, Carrier carrier);

// au writes its emoji in ISO-2022-JP mail as JIS pairs of rows 0x75-0x7B (what code page 932
// reads as 0xEB40-0xEEFC, partly NEC-selected IBM kanji). The emoji of such a pair, empty
// when au's table has none.
QStringView auJisEmoji(unsigned j1, unsigned j2);

// True when `codePoint` belongs to a carrier's emoji and is no letter-like symbol or
// punctuation that Western text uses as well (copyright sign, trade mark, the spaces, "!!").
bool isCarrierEmojiCodePoint(char32_t codePoint);

} // namespace decode
