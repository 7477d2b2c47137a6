#include "asset_package.h"
#include "sound_player.h"
#include "sound_wave.h"

#include <QApplication>

#include "qt_gtest_print.h"
#include <gtest/gtest.h>

namespace pelko {
namespace {

int BuiltinWaveLengthMs(const char* name) {
    const auto wave = ParseWave(BuiltinResource(ResourceType::RcData, name).value());
    return wave ? static_cast<int>(wave->DurationMs()) : 0;
}

// Takes the place of the audio output and remembers every request.
struct RecordingOutput : SoundOutput {
    std::vector<QByteArray> Requests;
    int Play(const QByteArray& wav) override {
        Requests.push_back(wav);
        return 250;
    }
    void Stop() override {}
};

struct UseOutput {
    explicit UseOutput(SoundOutput* o) { SetSoundOutput(o); }
    ~UseOutput() { SetSoundOutput(nullptr); }
};

const char* const kEventSounds[] = {"WTasoKo", "WHodsDo", "WDiPlay", "WDiPass", "WDing_1", "WKoloNo",
                                    "WPlMore", "WKoGood", "WKoBads", "WFiBest", "WFiGood", "WFiBads",
                                    "WKoGutX", "STimerA", "STimerB", "WOpenFo", "WToMenK", "WWrongs"};

TEST(PlayResourceSound, SoundOptionOffRequestsNothing) {
    RecordingOutput recorder;
    UseOutput use(&recorder);
    for (const char* name : kEventSounds)
        EXPECT_EQ(PlayResourceSound(name, false), -1) << name;
    EXPECT_TRUE(recorder.Requests.empty());
}

TEST(PlayResourceSound, SoundOptionOnHandsTheBuiltInWaveToTheOutput) {
    RecordingOutput recorder;
    UseOutput use(&recorder);
    EXPECT_EQ(PlayResourceSound("WDiPlay", true), 250);  // the output's length comes back
    EXPECT_EQ(PlayResourceSound("wtasoko", true), 250);  // names ignore case
    EXPECT_EQ(PlayResourceSound("NoSuchSound", true), -1);
    ASSERT_EQ(recorder.Requests.size(), 2u);
    EXPECT_EQ(recorder.Requests[0], BuiltinResource(ResourceType::RcData, "WDiPlay").value());
    EXPECT_EQ(recorder.Requests[1], BuiltinResource(ResourceType::RcData, "WTasoKo").value());
}

// The real output on this machine never blocks: with no audio device (CI) it stays
// silent and says nothing played; with one, it returns the sound's length at once.
TEST(PlayResourceSound, RealOutputAlwaysReturns) {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "table_tests";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
    const int length = PlayResourceSound("WHodsDo", true);
    EXPECT_TRUE(length == -1 || length >= BuiltinWaveLengthMs("WHodsDo")) << length;
    PlayResourceSound("STimerA", true);  // replaces the one before
    DefaultSoundOutput().Stop();
    EXPECT_EQ(DefaultSoundOutput().Play("not a wave"), -1);
    SUCCEED();
}

// Every event sound is built in as a short, clean 44.1 kHz 16-bit mono WAV: loud enough
// to hear, never clipped, and starting and ending at silence so it does not click.
TEST(BuiltInSounds, AreShortCleanWaves) {
    for (const char* name : kEventSounds) {
        SCOPED_TRACE(name);
        const auto bytes = BuiltinResource(ResourceType::RcData, name);
        ASSERT_TRUE(bytes.has_value());
        const auto wave = ParseWave(*bytes);
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->SampleRate, 44100);
        EXPECT_EQ(wave->Channels, 1);
        EXPECT_EQ(wave->BitsPerSample, 16);
        EXPECT_GE(wave->DurationMs(), 40);
        EXPECT_LE(wave->DurationMs(), 2500);
        const auto* s = reinterpret_cast<const qint16*>(wave->Pcm.constData());
        const qsizetype n = wave->Pcm.size() / 2;
        int peak = 0;
        for (qsizetype i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(s[i])));
        EXPECT_GE(peak, 32767 * 3 / 10);
        EXPECT_LE(peak, 32767 * 9 / 10);
        EXPECT_LE(std::abs(int(s[0])), 100);
        EXPECT_LE(std::abs(int(s[n - 1])), 100);
    }
}

// Playing time of a standard MIDI file with one tempo: the last event of any track.
double MidiSeconds(const QByteArray& song) {
    const auto* p = reinterpret_cast<const uchar*>(song.constData());
    const qsizetype size = song.size();
    const int division = (p[12] << 8) | p[13];
    double usPerQuarter = 500000;
    qint64 lastTick = 0;
    for (qsizetype at = 14; at + 8 <= size;) {
        const qsizetype length = (qsizetype(p[at + 4]) << 24) | (p[at + 5] << 16) | (p[at + 6] << 8) | p[at + 7];
        const qsizetype end = std::min(size, at + 8 + length);
        qint64 tick = 0;
        for (qsizetype i = at + 8; i < end;) {
            qint64 delta = 0;
            while (i < end && (p[i] & 0x80)) delta = (delta << 7) | (p[i++] & 0x7F);
            delta = (delta << 7) | p[i++];
            tick += delta;
            const uchar status = p[i++];
            if (status == 0xFF) {
                const uchar type = p[i++];
                const int len = p[i++];
                if (type == 0x51) usPerQuarter = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
                i += len;
            } else {
                i += (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            }
        }
        lastTick = std::max(lastTick, tick);
        at = end;
    }
    return double(lastTick) / division * usPerQuarter / 1e6;
}

TEST(BuiltInSounds, MenuTuneIsAStandardMidiFileOfAboutAMinute) {
    const auto song = BuiltinResource(ResourceType::RcData, "MidiSong");
    ASSERT_TRUE(song.has_value());
    ASSERT_GT(song->size(), 2000);
    EXPECT_EQ(song->left(4), "MThd");
    EXPECT_EQ(song->at(9), 1);  // format 1: a track per part
    EXPECT_EQ(song->mid(14, 4), "MTrk");
    const double seconds = MidiSeconds(*song);
    EXPECT_GE(seconds, 50.0);
    EXPECT_LE(seconds, 75.0);
}

}  // namespace
}  // namespace pelko
