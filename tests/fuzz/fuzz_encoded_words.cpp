// Encoded words, charsets, NUL removal and ISO-2022-JP runs, as a header value meets them;
// raw 8-bit text and the carriers' emoji.

#include "decode/carrier_emoji.h"
#include "decode/charset_text.h"
#include "decode/header_text.h"
#include "decode/jis_decode.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the variant; the rest is the header value.
    const bool dropOldJis = data[0] & 1;
    const auto rows = (data[0] & 2) ? decode::JisRows::CodePage932 : decode::JisRows::CarrierEmoji;
    const QByteArray value = fuzz::bytesOf(data + 1, size - 1);
    bool undecoded = false;
    const QString words = decode::decodeWords(value, dropOldJis, &undecoded);
    const QString shown = decode::displayPass(words, rows);
    fuzz::require(shown.size() <= 4 * value.size(), "display text out of proportion");
    decode::decodeHeaderText(value, dropOldJis);

    // The value as a charset name and the text in it: "charset\0bytes".
    const QList<QByteArray> parts = fuzz::fields(data + 1, size - 1, 2);
    if (const auto text = decode::charsetToText(parts[1], parts[0]))
        fuzz::require(text->size() <= 4 * parts[1].size(), "charset text out of proportion");
    decode::carrierOfLabel(parts[0]);
    const QString raw = decode::rawText(value);
    fuzz::require(raw.size() <= 2 * value.size(), "raw text out of proportion");
    fuzz::require(decode::rawText(value, decode::rawReadingOf(value)) == raw, "raw text read two ways");

    // A pair gives at most a four-character emoji, a run's escapes nothing.
    const QString latin = QString::fromLatin1(value);
    for (const auto &run : {decode::JisDecodeB(latin, rows), decode::JisDecodeJ(latin, rows)})
        if (run)
            fuzz::require(run->size() <= 2 * latin.size(), "JIS run out of proportion");
    if (!value.contains('\0'))
        fuzz::require(decode::JisDecodeBytes(value, rows) ==
                          (value.contains("\x1B(B") ? decode::JisDecodeB(latin, rows) : decode::JisDecodeJ(latin, rows))
                              .value_or(latin),
                      "JIS bytes and JIS text read differently");
    return 0;
}
