/*
 * Builds WAV bytes by hand from little-endian helpers and checks ParseWave on them. It covers the
 * format fields, the sample bytes, the duration, and skipping an unknown padded chunk. It also
 * covers which broken inputs are rejected and which are cut back to whole frames.
 */
#include "sound_wave.h"

#include <QtEndian>

#include "qt_gtest_print.h"
#include <gtest/gtest.h>

namespace pelko {
namespace {

// RIFF sizes and format fields are little-endian, so values are written byte by byte in that
// order.
QByteArray U32(quint32 v) {
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray U16(quint16 v) {
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}
// The length field is the body size without any pad byte; callers add the pad themselves for odd
// bodies.
QByteArray Chunk(const char* id, const QByteArray& body) { return QByteArray(id, 4) + U32(body.size()) + body; }
// Byte rate is rate*channels*bits/8 and block size is channels*bits/8; for 44100, 1, 16 that gives
// 88200 and 2.
QByteArray Fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    return Chunk("fmt ", U16(tag) + U16(channels) + U32(rate) + U32(rate * channels * bits / 8) +
                             U16(channels * bits / 8) + U16(bits));
}
// The RIFF size counts the "WAVE" tag plus the chunks, hence the extra 4.
QByteArray Riff(const QByteArray& chunks) { return "RIFF" + U32(4 + chunks.size()) + "WAVE" + chunks; }

TEST(ParseWave, ReadsFormatAndSamples) {
    // 8820 bytes are 4410 mono 16-bit samples, which is 100 ms at 44100 Hz.
    const QByteArray pcm(44100 * 2 / 10, '\x01');  // a tenth of a second
    // A list chunk of odd length (padded) before the format must be skipped.
    const auto wave = ParseWave(Riff(Chunk("LIST", "abc") + QByteArray(1, 0) + Fmt(1, 1, 44100, 16) + Chunk("data", pcm)));
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->SampleRate, 44100);
    EXPECT_EQ(wave->Channels, 1);
    EXPECT_EQ(wave->BitsPerSample, 16);
    EXPECT_EQ(wave->Pcm, pcm);
    EXPECT_EQ(wave->DurationMs(), 100);
}

TEST(ParseWave, BadBytesGiveNothingOrWhatIsThere) {
    const QByteArray pcm(1000, '\x02');
    // Stereo 16-bit, so one frame is 4 bytes.
    const QByteArray good = Riff(Fmt(1, 2, 22050, 16) + Chunk("data", pcm));
    struct Case { const char* What; QByteArray Bytes; bool Parses; qsizetype PcmBytes; };
    // Cutting 3 bytes leaves 997 data bytes, and whole 4-byte frames make 996. The junk chunk
    // claims a length near 4 GB, far past the buffer.
    const Case cases[] = {
        {"empty", {}, false, 0},
        {"not RIFF", "RIFX" + good.mid(4), false, 0},
        {"header only", good.left(12), false, 0},
        {"data before format", Riff(Chunk("data", pcm) + Fmt(1, 1, 44100, 16)), false, 0},
        {"compressed", Riff(Fmt(2, 1, 44100, 4) + Chunk("data", pcm)), false, 0},
        {"24-bit", Riff(Fmt(1, 1, 44100, 24) + Chunk("data", pcm)), false, 0},
        {"no channels", Riff(Fmt(1, 0, 44100, 16) + Chunk("data", pcm)), false, 0},
        {"chunk length past the end", Riff(Fmt(1, 1, 44100, 16) + "junk" + U32(0xFFFFFFF0u)), false, 0},
        {"truncated data, cut to whole frames", good.left(good.size() - 3), true, 996},
    };
    for (const auto& c : cases) {
        const auto wave = ParseWave(c.Bytes);
        EXPECT_EQ(wave.has_value(), c.Parses) << c.What;
        if (wave) {
            EXPECT_EQ(wave->Pcm.size(), c.PcmBytes) << c.What;
        }
    }
}

}  // namespace
}  // namespace pelko
