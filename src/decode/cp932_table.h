#pragma once
// Code page 932 by table. The system converter is asked once for every byte and byte pair,
// and its answers are kept: the check and the conversion then agree with it exactly and run
// at the speed of a table look-up, where the converter costs a call and a second pass per
// large body.

#include "decode/consumed_bytes.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace decode {

// True when the converter for code page 932 converts `bytes` without fault.
bool cp932Converts(QByteArrayView bytes);

// `bytes` as the converter for code page 932 makes them, or nullopt when it refuses them.
// With `input` (whose view `bytes` is), the bytes are given back as they are read.
std::optional<QString> cp932ToText(QByteArrayView bytes, ConsumedBytes *input = nullptr);

} // namespace decode
