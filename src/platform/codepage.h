#pragma once
// The program's "ANSI code page" is always code page 932 (Microsoft's Shift_JIS),
// so files, passwords and server bytes stay byte-compatible with what users already have.

#include <QByteArray>
#include <QString>

namespace platform {

// Text to code page 932 bytes; a character the code page cannot represent becomes '?'.
QByteArray toAnsi(const QString &text);

// Code page 932 bytes to text. A byte sequence that is not valid code page 932
// becomes '?' per offending byte, so no input is ever dropped silently.
QString fromAnsi(const QByteArray &bytes);

// Code page 932 code of one character: the byte value for a single-byte character,
// lead * 256 + trail for a double-byte one; -1 when the code page cannot represent it.
int ansiCode(QChar ch);

// The character of one code page 932 code (a byte value or lead * 256 + trail);
// a null QChar when the code names no character.
QChar charFromAnsiCode(int code);

// Decodes code page 932 data that arrives in chunks (socket receives). A lead byte at
// the end of a chunk is kept until the next chunk so a double-byte character split
// between two receives comes out whole. However the data is cut, the text is the one
// fromAnsi gives for the whole data: an invalid pair puts the decoder out of step nowhere.
class AnsiStreamDecoder {
public:
    QString decode(const QByteArray &chunk);
    // Whatever is still held (a lone lead byte at the very end) as text.
    QString flush();
    void reset() { m_pending.clear(); }
    bool hasPending() const { return !m_pending.isEmpty(); }

private:
    QByteArray m_pending;
};

// True when the byte starts a double-byte character in code page 932.
constexpr bool isCp932LeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

} // namespace platform
