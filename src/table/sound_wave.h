// A WAV file held in memory, split into its sample format and its PCM bytes.
#pragma once

#include <QByteArray>

#include <optional>

namespace pelko {

struct WaveData {
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0;  // 8, 16 or 32 (integer PCM)
    QByteArray Pcm;         // the samples, as stored (little-endian)

    // Playing time in milliseconds.
    qint64 DurationMs() const;
};

// Reads a RIFF WAVE file of integer PCM. Bad or truncated bytes give nullopt (a data
// chunk longer than the file is cut to what is there).
std::optional<WaveData> ParseWave(const QByteArray& bytes);

}  // namespace pelko
