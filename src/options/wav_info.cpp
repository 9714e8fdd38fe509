/*
 * Reads a WAV file's format and length from its RIFF chunks without loading the sample data.
 */
#include "options/wav_info.h"

#include <QFile>
#include <QtEndian>

namespace options {

std::optional<WavInfo> readWavInfo(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray riff = file.read(12);
    // The first 12 bytes are "RIFF", a size, then "WAVE".
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;

    WavInfo info;
    int byteRate = 0;
    bool haveFormat = false;
    // Walk the chunks; only the header of each is read, the sample data is skipped.
    while (!file.atEnd()) {
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            break;
        // Each chunk header is four letters and a little-endian length.
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
        // Chunks are padded to an even length: a size of 17 skips 18 bytes.
        const qint64 next = file.pos() + size + (size & 1);
        if (header.startsWith("fmt ")) {
            // Only the first 16 bytes of "fmt " are used; any extension is skipped by the seek to
            // `next`. The block alignment at offset 12 is not read.
            const QByteArray fmt = file.read(16);
            if (fmt.size() != 16)
                return std::nullopt;
            info.formatTag = qFromLittleEndian<quint16>(fmt.constData());
            info.channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            info.sampleRate = static_cast<int>(qFromLittleEndian<quint32>(fmt.constData() + 4));
            byteRate = static_cast<int>(qFromLittleEndian<quint32>(fmt.constData() + 8));
            info.bitsPerSample = qFromLittleEndian<quint16>(fmt.constData() + 14);
            haveFormat = true;
        } else if (header.startsWith("data")) {
            // A "data" chunk before "fmt ", or a byte rate of 0, gives no result.
            if (!haveFormat || byteRate <= 0)
                return std::nullopt;
            // A header written before the recording ended may claim more than the file holds.
            const qint64 available = qMax<qint64>(0, file.size() - file.pos());
            // Example: 176400 bytes at 176400 bytes a second (44100 Hz, 2 channels, 16 bits) gives
            // 1.0 second.
            info.seconds = double(qMin<qint64>(size, available)) / byteRate;
            return info;
        }
        // A seek that fails ends the walk with no result.
        if (!file.seek(next))
            break;
    }
    return std::nullopt;
}

} // namespace options
