#pragma once
// The conversions of a large body, made piece by piece so that the bytes already read go
// back as the text grows (see consumed_bytes.h). Each gives exactly the text of its whole-
// buffer counterpart.

#include "decode/carrier_emoji.h"
#include "decode/consumed_bytes.h"

#include <QString>

namespace decode {

// QString::fromLatin1 of the bytes.
QString latin1InPieces(ConsumedBytes &bytes);
// QString::fromUtf8 of the bytes: what is not UTF-8 becomes replacement characters.
QString utf8InPieces(ConsumedBytes &bytes);
// rawText() of the bytes: UTF-8 when they are valid UTF-8, else EUC-JP or code page 932.
QString rawTextInPieces(ConsumedBytes &bytes, Carrier sender = Carrier::Unnamed);
// isValidUtf8() of the bytes, a piece at a time; nothing is given back.
bool isValidUtf8InPieces(const ConsumedBytes &bytes);

} // namespace decode
