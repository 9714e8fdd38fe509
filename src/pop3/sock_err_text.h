#pragma once
// Socket error codes in the numbering of Windows Sockets, so the design's texts apply, and
// the mapping from POSIX errno and name-lookup failures to them.

#include <QString>

namespace pop3 {

constexpr int WSAEWOULDBLOCK = 10035;
constexpr int WSAENOTSOCK = 10038;
constexpr int WSAHOST_NOT_FOUND = 11001;

// The display text of a code; "(" code ")" for a code without one, so 0 gives "(0)".
QString SockErrText(int code);

// errno of a failed socket call as a WSA code (0 stays 0; EAGAIN is WSAEWOULDBLOCK).
int wsaCodeFromErrno(int err);
// A getaddrinfo failure (EAI_*) as a WSA code.
int wsaCodeFromLookup(int eaiError);

} // namespace pop3
