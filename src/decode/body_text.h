#pragma once
// A text part's content as the viewer shows it: its transfer encoding undone, its charset
// converted, HTML turned into its text.

#include "decode/carrier_emoji.h"
#include "decode/consumed_bytes.h"

#include <QByteArrayView>
#include <QString>

namespace decode {

// `transferEncoding` and `charset` as the part's header gives them (any letter case, may be
// empty). Base64 and quoted-printable are undone, anything else is taken as it is.
// ISO-2022-JP and unlabelled text go through displayPass as the checker's bodies always have;
// bytes invalid in their charset are read as unlabelled text (UTF-8 with replacement
// characters when the label says UTF-8). NULs and TABs are removed.
// `sender`: the carrier whose mail domain the sender's address has (see carrier_emoji.h).
QString bodyText(QByteArrayView content, QByteArrayView transferEncoding, QByteArrayView charset, bool html,
                 Carrier sender = Carrier::Unnamed);

// The same text of bytes[from, to) from bytes the caller gives up: they are read once, front
// to back, and go back to the system piece by piece as the text grows, so a large body's
// bytes and its text are never both held whole. `bytes` is left empty. `pieceSize`: see
// consumed_bytes.h.
QString bodyText(QByteArray &&bytes, qsizetype from, qsizetype to, QByteArrayView transferEncoding,
                 QByteArrayView charset, bool html, qsizetype pieceSize = ConsumedBytes::kPiece,
                 Carrier sender = Carrier::Unnamed);

} // namespace decode
