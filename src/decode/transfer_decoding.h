#pragma once
// The transfer encodings of MIME (RFC 2045) and of encoded words (RFC 2047), bytes to bytes.
// Both are lenient, as mail from the wild needs: nothing in the input makes them fail.

#include <QByteArray>
#include <QByteArrayView>

namespace decode {

// The value of a hexadecimal digit in either case, or -1.
int hexValue(char c);

// Base64 in groups of four; characters outside the alphabet (line breaks, blanks, stray
// bytes) are skipped; a short last group counts its missing characters as "=".
QByteArray base64Bytes(QByteArrayView encoded);
// The same, written at `dst`, which has room for base64Capacity(encoded) bytes; returns the
// number of bytes written.
qsizetype base64Into(QByteArrayView encoded, char *dst);
inline qsizetype base64Capacity(QByteArrayView encoded)
{
    return encoded.size() * 3 / 4 + 3;
}

// Quoted-printable: "=" and two hex digits (either case) give that byte, "=" at a line end
// is a soft line break, any other "=" stays as it is. With `underscoreIsSpace` (the Q
// encoding of encoded words) "_" stands for a space.
QByteArray quotedPrintableBytes(QByteArrayView encoded, bool underscoreIsSpace = false);
// The same, written at `dst`, which has room for encoded.size() bytes; returns the number
// of bytes written.
qsizetype quotedPrintableInto(QByteArrayView encoded, char *dst, bool underscoreIsSpace);

} // namespace decode
