#pragma once
// What the file dialog's preview pane tells about a WAV file, read from its RIFF header.

#include <QString>

#include <optional>

namespace options {

struct WavInfo {
    int formatTag = 0;      // 1 = PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    double seconds = 0;     // length of the sample data
};

// Empty when the file is not a readable RIFF/WAVE file with "fmt " and "data" chunks.
std::optional<WavInfo> readWavInfo(const QString &path);

} // namespace options
