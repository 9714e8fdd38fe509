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

} // namespace auth
