// A body read piece by piece, its bytes given back as it goes, must read exactly as the whole
// body does. The input is "transfer encoding\0charset\0content"; its length picks a small
// piece size, so whatever the content holds meets piece ends at many offsets.

#include "decode/body_text.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = fuzz::fields(data, size, 3);
    // Before the content a few bytes, so that it starts at various places in the buffer.
    QByteArray bytes(qsizetype(size % 7), 'h');
    const qsizetype from = bytes.size();
    bytes += parts[2];
    const qsizetype to = bytes.size();
    bytes += "\r\n--end--\r\n";
    const bool html = size % 2;
    const qsizetype pieceSize = 1 + qsizetype(size % 19);
    const QString whole = decode::bodyText(parts[2], parts[0], parts[1], html);
    fuzz::require(decode::bodyText(std::move(bytes), from, to, parts[0], parts[1], html, pieceSize) == whole,
                  "the body read piece by piece made another text");
    return 0;
}
