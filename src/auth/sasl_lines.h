#pragma once
// The base64 lines POP3 AUTH (RFC 5034) and IMAP AUTHENTICATE (RFC 3501, 4959) share: the
// server's "+ <base64>" challenge and the client's base64 answer, "=" for an empty initial
// response, "*" to cancel.

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace auth {

inline constexpr char kCancelLine[] = "*";

// A continuation line ("+ ", "+" or "+ <base64>", line end allowed) decoded; nothing when the
// line is no continuation or its base64 is broken.
std::optional<QByteArray> challengeOfLine(QByteArrayView line);
// The client's answer as a line (without line end).
QByteArray responseLine(const QByteArray &response);
// An initial response on the command line: "=" stands for an empty one.
QByteArray initialResponseArgument(const QByteArray &response);

// POP3's AUTH command (RFC 5034): the initial response rides on the command line while the line
// stays within 255 octets; a longer one (an OAuth2 token, usually) is held back and answers the
// server's first, empty challenge instead.
struct Pop3AuthCommand {
    QByteArray line;                   // without line end
    std::optional<QByteArray> deferred; // the initial response still to send, decoded
};
Pop3AuthCommand pop3AuthCommand(const QByteArray &mechanism, const std::optional<QByteArray> &initialResponse);

} // namespace auth
