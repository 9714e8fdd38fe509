// Encoded words, NUL removal and ISO-2022-JP runs, as a header value meets them.

#include "decode/jis_decode.h"
#include "decode/mime_decode.h"
#include "fuzz_input.h"
#include "pop3/header_words.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the variant; the rest is the header value.
    const bool dropOldJis = data[0] & 1;
    const QString value = fuzz::replyText(data + 1, size - 1);
    const QString words = pop3::decodeWords(value, dropOldJis);
    const QString shown = pop3::displayPass(words);
    fuzz::require(shown.size() <= value.size(), "display text longer than the value");

    if (const auto word = decode::MimeDecode(value))
        fuzz::require(word->size() <= value.size(), "encoded word longer than its text");
    for (const auto &run : {decode::JisDecodeB(value), decode::JisDecodeJ(value)})
        if (run)
            fuzz::require(run->size() <= value.size(), "JIS run longer than its text");
    if (size >= 3)
        decode::JisToSjis(data[1], data[2]);
    return 0;
}
