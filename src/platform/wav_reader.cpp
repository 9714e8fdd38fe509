/*
 * Wraps a libsndfile handle that the constructor opens; read() fills the caller's buffer with
 * interleaved 16-bit frames until the file ends, and the destructor closes the handle.
 */
#include "platform/wav_reader.h"

#include <QFile>

#include <sndfile.h>

namespace platform {

WavReader::WavReader(const QString &path)
{
    if (path.isEmpty())
        return;
    SF_INFO info{};
    m_file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!m_file)
        return;
    // A file with no channels, more than 32 channels or no sample rate is closed again, so
    // isOpen() is false and read() returns false.
    if (info.channels < 1 || info.channels > 32 || info.samplerate < 1) {
        sf_close(m_file);
        m_file = nullptr;
        return;
    }
    m_rate = info.samplerate;
    m_channels = info.channels;
}

WavReader::~WavReader()
{
    if (m_file)
        sf_close(m_file);
}

bool WavReader::read(std::vector<int16_t> &out, int frames)
{
    if (!m_file) {
        out.clear();
        return false;
    }
    out.resize(size_t(frames) * size_t(m_channels));
    const sf_count_t got = sf_readf_short(m_file, out.data(), frames);
    out.resize(size_t(got > 0 ? got : 0) * size_t(m_channels));
    return got > 0;
}

} // namespace platform
