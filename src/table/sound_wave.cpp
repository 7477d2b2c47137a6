/*
 * Parses a RIFF WAVE file chunk by chunk. A "fmt " chunk fills in and checks the sample format,
 * and the first "data" chunk after it supplies the PCM and ends the parse. DurationMs turns the
 * PCM length into playing time using that format.
 */
#include "sound_wave.h"

#include <QtEndian>

namespace pelko {

qint64 WaveData::DurationMs() const {
    // Counts whole frames only: 44100 Hz, 2 channels and 16 bits make 4-byte frames, so 176400
    // bytes are 44100 frames, or 1000 ms.
    const qint64 frameBytes = qint64(Channels) * (BitsPerSample / 8);
    // A default WaveData gives 0 instead of dividing by zero.
    if (SampleRate <= 0 || frameBytes <= 0) return 0;
    return Pcm.size() / frameBytes * 1000 / SampleRate;
}

std::optional<WaveData> ParseWave(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") return std::nullopt;
    WaveData wave;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= size) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 length = qFromLittleEndian<quint32>(p + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            // The fields read reach byte 16 of the body, so shorter chunks or bodies cut off by
            // the file end are rejected.
            if (length < 16 || body + 16 > size) return std::nullopt;
            const int tag = qFromLittleEndian<quint16>(p + body);
            wave.Channels = qFromLittleEndian<quint16>(p + body + 2);
            wave.SampleRate = int(qFromLittleEndian<quint32>(p + body + 4));
            wave.BitsPerSample = qFromLittleEndian<quint16>(p + body + 14);
            // 1 is PCM; 0xFFFE (extensible) is accepted when the bits say integer PCM.
            if ((tag != 1 && tag != 0xFFFE) || wave.Channels < 1 || wave.Channels > 8 ||
                wave.SampleRate < 1000 || wave.SampleRate > 384000 ||
                (wave.BitsPerSample != 8 && wave.BitsPerSample != 16 && wave.BitsPerSample != 32))
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            // A data chunk that comes before any fmt chunk has no format to read it by.
            if (!haveFormat) return std::nullopt;
            const qint64 available = size - body;
            wave.Pcm = bytes.mid(body, qsizetype(std::min<qint64>(length, available)));
            const qsizetype frame = wave.Channels * (wave.BitsPerSample / 8);
            // A trailing partial frame is dropped: 7 bytes of 16-bit stereo keep 4.
            wave.Pcm.truncate(wave.Pcm.size() / frame * frame);
            return wave;
        }
        at = body + qsizetype(length) + (length & 1);  // chunks are padded to even sizes
    }
    // No data chunk was found before the headers ran out.
    return std::nullopt;
}

}  // namespace pelko
