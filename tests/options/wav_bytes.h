/*
 * Header-only helpers that assemble RIFF/WAVE bytes: chunk() frames a body with a four-byte id and
 * a little-endian size, pcmFormat() gives a PCM fmt body, and riffWave() wraps chunks in the outer
 * RIFF header.
 */
#pragma once
// Builds small RIFF/WAVE files for the tests.

#include <QByteArray>
#include <QtEndian>

// A nonzero claimedSize replaces the real size in the header, so a test can build a chunk whose
// size field does not match its body. An odd body gets one pad byte, which the size does not
// count.
inline QByteArray chunk(const char *id, const QByteArray &body, quint32 claimedSize = 0)
{
    QByteArray out(id, 4);
    char size[4];
    qToLittleEndian<quint32>(claimedSize ? claimedSize : quint32(body.size()), size);
    out.append(size, 4);
    out.append(body);
    if (body.size() & 1)
        out.append('\0');
    return out;
}

inline QByteArray pcmFormat(quint16 channels, quint32 rate, quint16 bits)
{
    char fmt[16];
    qToLittleEndian<quint16>(1, fmt);
    qToLittleEndian<quint16>(channels, fmt + 2);
    qToLittleEndian<quint32>(rate, fmt + 4);
    // The byte rate and block align are derived from the arguments. For example, 2 channels of 16
    // bits at 22050 Hz give 88200 and 4.
    qToLittleEndian<quint32>(rate * channels * bits / 8, fmt + 8);
    qToLittleEndian<quint16>(quint16(channels * bits / 8), fmt + 12);
    qToLittleEndian<quint16>(bits, fmt + 14);
    return QByteArray(fmt, 16);
}

inline QByteArray riffWave(const QByteArray &chunks)
{
    return chunk("RIFF", QByteArray("WAVE") + chunks);
}
