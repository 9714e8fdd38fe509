// Code page 932 both ways, and the stream decoder at a cut chosen by the input.

#include "fuzz_input.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    const QString text = platform::fromAnsi(bytes);
    fuzz::require(text.size() <= bytes.size(), "more characters than bytes");

    // However the bytes are cut, the stream gives the text of the whole.
    const qsizetype cut = bytes.isEmpty() ? 0 : data[0] % (bytes.size() + 1);
    platform::AnsiStreamDecoder decoder;
    QString streamed = decoder.decode(bytes.left(cut));
    streamed += decoder.decode(bytes.mid(cut));
    streamed += decoder.flush();
    fuzz::require(streamed == text, "stream decoder out of step");

    // Every character read from code page 932 can be written back and read again unchanged.
    fuzz::require(platform::fromAnsi(platform::toAnsi(text)) == text, "round trip changed the text");

    // Any text (the bytes taken as UTF-16, lone surrogates included) converts, at most two
    // bytes per character.
    QString wide(bytes.size() / 2, Qt::Uninitialized);
    std::memcpy(wide.data(), bytes.constData(), size_t(wide.size()) * 2);
    fuzz::require(platform::toAnsi(wide).size() <= 2 * wide.size(), "more than two bytes per character");
    for (const QChar ch : QStringView(wide).left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        const QChar named = code >= 0 ? platform::charFromAnsiCode(code) : QChar();
        if (!named.isNull())
            fuzz::require(platform::ansiCode(named) >= 0, "character without a code");
    }
    return 0;
}
