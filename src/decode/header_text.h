#pragma once
// From a raw header value (the bytes the server sent, unfolded) to the text the list shows:
// encoded words (RFC 2047) first, then NUL removal and the ISO-2022-JP runs.

#include "decode/carrier_emoji.h"
#include "decode/jis_decode.h"

#include <QByteArrayView>
#include <QString>

namespace decode {

// Replaces each encoded word "=?charset[*language]?B|Q?...?=" (any letter case) by its
// text. Words in ISO-2022-JP come back as their raw bytes, one character per byte, JIS
// escapes kept for displayPass; words in any other charset the converter knows come back
// as text. Adjacent words whose charset is the same are decoded as one (a mailer may split
// a character between them). White space between two encoded words is dropped, white
// space elsewhere kept. A word that cannot be decoded (unknown charset or encoding, bytes
// invalid in its charset, no closing "?=") stays as it is and sets `*undecoded`. Raw 8-bit
// text outside the words is read as the whole value reads: UTF-8 when it is valid UTF-8,
// else EUC-JP or code page 932 by which one fits (see raw_japanese.h). With `dropOldJis`
// every ESC $ @ (the older JIS opening) is removed from the words.
QString decodeWords(QByteArrayView value, bool dropOldJis, bool *undecoded = nullptr);

// NULs removed, then JisDecodeB when the text holds ESC ( B, else JisDecodeJ; a step that
// fails leaves the text as it was before that step.
QString displayPass(const QString &text, JisRows rows = JisRows::CarrierEmoji);

// A header value as the list shows it: the blanks at its start (those after the field's
// colon) dropped, then decodeWords, displayPass, TABs removed.
struct HeaderText {
    QString text;
    bool undecoded = false; // an encoded word in it could not be decoded
};
// `sender`: the carrier whose mail domain the sender's address has, whose emoji the value may
// hold (see carrier_emoji.h).
HeaderText decodeHeaderText(QByteArrayView value, bool dropOldJis, Carrier sender = Carrier::Unnamed);

} // namespace decode
