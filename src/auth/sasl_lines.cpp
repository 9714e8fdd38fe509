/*
 * Encodes and decodes the base64 lines of a SASL exchange and builds POP3's AUTH command, deciding
 * whether the initial response fits on it.
 */
#include "auth/sasl_lines.h"

namespace auth {

std::optional<QByteArray> challengeOfLine(QByteArrayView line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (!line.startsWith('+'))
        return std::nullopt;
    line = line.sliced(1);
    // At most one space is dropped, so "+" and "+ " both decode to an empty challenge.
    if (line.startsWith(' '))
        line = line.sliced(1);
    const auto decoded = QByteArray::fromBase64Encoding(line.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    // Broken base64 gives nothing, the same result as a line that is no continuation.
    if (!decoded)
        return std::nullopt;
    return decoded.decoded;
}

QByteArray responseLine(const QByteArray &response)
{
    return response.toBase64();
}

QByteArray initialResponseArgument(const QByteArray &response)
{
    return response.isEmpty() ? QByteArray("=") : response.toBase64();
}

Pop3AuthCommand pop3AuthCommand(const QByteArray &mechanism, const std::optional<QByteArray> &initialResponse)
{
    // RFC 5034 counts the whole command with its CR LF.
    constexpr qsizetype kMaxCommand = 255;
    Pop3AuthCommand command{"AUTH " + mechanism, std::nullopt};
    if (!initialResponse)
        return command;
    const QByteArray argument = initialResponseArgument(*initialResponse);
    // The 2 counts the CR LF: with "AUTH PLAIN" (10 octets) the argument may be at most 255 - 10 -
    // 1 - 2 = 242 octets.
    if (command.line.size() + 1 + argument.size() + 2 <= kMaxCommand)
        command.line += ' ' + argument;
    else
        command.deferred = *initialResponse;
    return command;
}

} // namespace auth
