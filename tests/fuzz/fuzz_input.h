#pragma once
// Reading a fuzz input: raw bytes become text the way the checker's receive path makes them
// (code page 932), and one input can be cut into several fields at a separator byte.

#include "platform/codepage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input as the text of a server reply.
inline QString replyText(const uint8_t *data, size_t size)
{
    return platform::fromAnsi(bytesOf(data, size));
}

// Up to `count` fields separated by NUL bytes; missing fields are empty.
inline QList<QByteArray> fields(const uint8_t *data, size_t size, int count)
{
    QList<QByteArray> parts = bytesOf(data, size).split('\0');
    while (parts.size() > count)
        parts.removeLast();
    while (parts.size() < count)
        parts.append(QByteArray());
    return parts;
}

// A broken expectation is a finding: abort so the fuzzer keeps the input.
inline void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
