// The stored password form ("-32447 65 " ...): any text decodes without harm, and what it
// decodes to is stored and read back unchanged.

#include "fuzz_input.h"
#include "settings/account.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The store hands the value over as text: once as code page 932, once as Latin-1.
    for (const QString &encoded : {fuzz::replyText(data, size), QString::fromLatin1(fuzz::bytesOf(data, size))}) {
        const QString plain = settings::decodePassw(encoded);
        fuzz::require(plain.size() <= encoded.count(u' '), "more characters than numbers");
        fuzz::require(settings::decodePassw(settings::encodePassw(plain)) == plain, "password changed on the way back");
    }
    // Any text as a password: stored and read back as code page 932 can hold it.
    const QString typed = fuzz::replyText(data, size);
    fuzz::require(settings::decodePassw(settings::encodePassw(typed)) == typed, "typed password changed");
    return 0;
}
