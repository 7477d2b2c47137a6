#include "asset_package.h"
#include "sound_player.h"
#include "sound_wave.h"

#include <QApplication>

#include "qt_gtest_print.h"
#include <gtest/gtest.h>

namespace pelko {
namespace {

// Takes the place of the audio output and remembers every request.
struct RecordingOutput : SoundOutput {
    struct Request { QByteArray Wav; bool Wait; };
    std::vector<Request> Requests;
    bool Play(const QByteArray& wav, bool wait) override {
        Requests.push_back({wav, wait});
        return true;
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
        for (bool wait : {true, false}) EXPECT_FALSE(PlayResourceSound(name, wait, false)) << name;
    EXPECT_TRUE(recorder.Requests.empty());
}

TEST(PlayResourceSound, SoundOptionOnHandsTheBuiltInWaveToTheOutput) {
    RecordingOutput recorder;
    UseOutput use(&recorder);
    EXPECT_TRUE(PlayResourceSound("WDiPlay", true, true));
    EXPECT_TRUE(PlayResourceSound("wtasoko", false, true));  // names ignore case
    EXPECT_FALSE(PlayResourceSound("NoSuchSound", true, true));
    ASSERT_EQ(recorder.Requests.size(), 2u);
    EXPECT_EQ(recorder.Requests[0].Wav, BuiltinResource(ResourceType::RcData, "WDiPlay").value());
    EXPECT_TRUE(recorder.Requests[0].Wait);
    EXPECT_EQ(recorder.Requests[1].Wav, BuiltinResource(ResourceType::RcData, "WTasoKo").value());
    EXPECT_FALSE(recorder.Requests[1].Wait);
}

// The real output on this machine: with no audio device (CI) it stays silent and a
// waiting call returns; with one, the sounds play and the calls return at their end.
TEST(PlayResourceSound, RealOutputAlwaysReturns) {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "table_tests";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
    for (bool wait : {true, false}) {
        PlayResourceSound("WHodsDo", wait, true);
        PlayResourceSound("STimerA", wait, true);  // replaces the one before
    }
    DefaultSoundOutput().Stop();
    EXPECT_FALSE(DefaultSoundOutput().Play("not a wave", true));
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
