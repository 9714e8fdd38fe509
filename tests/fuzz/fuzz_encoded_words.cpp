// Encoded words, charsets, NUL removal and ISO-2022-JP runs, as a header value meets them.

#include "decode/charset_text.h"
#include "decode/header_text.h"
#include "decode/jis_decode.h"
#include "decode/mime_decode.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the variant; the rest is the header value.
    const bool dropOldJis = data[0] & 1;
    const QByteArray value = fuzz::bytesOf(data + 1, size - 1);
    bool undecoded = false;
    const QString words = decode::decodeWords(value, dropOldJis, &undecoded);
    const QString shown = decode::displayPass(words);
    fuzz::require(shown.size() <= 4 * value.size(), "display text out of proportion");
    decode::decodeHeaderText(value, dropOldJis);

    // The value as a charset name and the text in it: "charset\0bytes".
    const QList<QByteArray> parts = fuzz::fields(data + 1, size - 1, 2);
    if (const auto text = decode::charsetToText(parts[1], parts[0]))
        fuzz::require(text->size() <= 4 * parts[1].size(), "charset text out of proportion");
    decode::rawText(value);

    const QString latin = QString::fromLatin1(value);
    if (const auto word = decode::MimeDecode(latin))
        fuzz::require(word->size() <= latin.size(), "encoded word longer than its text");
    for (const auto &run : {decode::JisDecodeB(latin), decode::JisDecodeJ(latin)})
        if (run)
            fuzz::require(run->size() <= latin.size(), "JIS run longer than its text");
    if (size >= 3)
        decode::JisToSjis(data[1], data[2]);
    return 0;
}
