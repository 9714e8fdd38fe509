#pragma once
// Reads a sound file as interleaved 16-bit frames, chunk by chunk, so a long file is
// never held in memory at once.

#include <QString>

#include <cstdint>
#include <vector>

struct sf_private_tag;

namespace platform {

class WavReader {
public:
    explicit WavReader(const QString &path);
    ~WavReader();
    WavReader(const WavReader &) = delete;
    WavReader &operator=(const WavReader &) = delete;

    bool isOpen() const { return m_file != nullptr; }
    int sampleRate() const { return m_rate; }
    int channels() const { return m_channels; }
    // Up to `frames` frames into `out` (resized to what was read); false at the end.
    bool read(std::vector<int16_t> &out, int frames);

private:
    sf_private_tag *m_file = nullptr;
    int m_rate = 0;
    int m_channels = 0;
};

} // namespace platform
