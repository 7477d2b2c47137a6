/*
 * Builds the menu tune as a multi-track MIDI file: a tempo track plus flute melody, glockenspiel,
 * piano, bass and drums. The sections are walked bar by bar from text tables, where each bar is
 * one melody string and one string of two chord names. Melody and Chord turn these into notes. The
 * last bar of the coda gets a held chord and a cymbal in place of the usual pattern. MidiFile then
 * joins the tracks in the order listed.
 */
#include "midi_song.h"

#include "midi_track.h"

namespace pelko::sounds {
namespace {

// Four quarters make one 4/4 bar in ticks.
constexpr int kBar = 4 * kTicksPerQuarter;
constexpr int kTempoBpm = 132;

// Melody sections, one bar a line (eight eighths each).
const char* kIntro[] = {"r:8", "r:6 G4:2"};
const char* kPartA[] = {
    "G4:1 C5:1 E5:1 G5:1 E5:2 C5:2", "A4:1 C5:1 E5:1 A5:1 G5:2 E5:2",
    "F5:2 A5:1 G5:1 F5:2 E5:1 D5:1", "D5:3 E5:1 D5:2 B4:2",
    "G4:1 C5:1 E5:1 G5:1 C6:2 B5:1 A5:1", "A5:2 E5:2 A5:1 G5:1 E5:2",
    "F5:2 D5:1 F5:1 G5:2 B4:2", "C5:4 r:2 G5:2",
};
const char* kPartB[] = {
    "A5:2 A5:1 G5:1 F5:2 C5:2", "E5:2 E5:1 F5:1 G5:4",
    "B5:2 B5:1 A5:1 G5:2 D5:2", "E5:1 F5:1 G5:1 E5:1 C5:4",
    "C6:2 A5:1 C6:1 F5:2 A5:2", "G5:2 E5:1 G5:1 C5:2 E5:2",
    "F#5:2 A5:1 F#5:1 D5:2 C5:2", "B4:1 C5:1 D5:1 E5:1 F5:2 G4:2",
};
const char* kCoda[] = {
    "A5:1 G5:1 F5:1 E5:1 F5:2 A5:2", "G5:1 F5:1 E5:1 D5:1 E5:2 G5:2",
    "E5:1 D5:1 C5:1 B4:1 C5:2 E5:2", "F5:2 A5:2 C6:2 A5:2",
    "G5:2 D5:1 E5:1 F5:2 D5:2", "C5:2 E5:2 G5:2 C6:2", "C6:6 r:2",
};
// Harmony, two chords a bar.
const char* kIntroChords[] = {"C C", "G7 G7"};
const char* kChordsA[] = {"C C", "Am Am", "F F", "G G", "C C", "Am Am", "Dm G7", "C C"};
const char* kChordsB[] = {"F F", "C C", "G G", "C C", "F F", "C C", "D7 D7", "G7 G7"};
const char* kChordsCoda[] = {"F F", "G G", "Am Am", "F F", "G G7", "C C", "C C"};

}  // namespace

std::vector<uint8_t> MidiSong() {
    Track tempo(0), melody(0), bells(3), piano(1), bass(2), drums(9);
    tempo.Meta(0, 0x03, {'M', 'e', 'n', 'u', ' ', 't', 'u', 'n', 'e'});
    // 60,000,000 / 132 gives 454545 microseconds per quarter after integer division. It is written
    // as three big-endian bytes in the 0x51 tempo event.
    const uint32_t usPerQuarter = 60000000 / kTempoBpm;
    tempo.Meta(0, 0x51, {uint8_t(usPerQuarter >> 16), uint8_t(usPerQuarter >> 8), uint8_t(usPerQuarter)});
    // Time signature 4/4: the denominator is given as the power of two (2 means a quarter),
    // followed by 24 MIDI clocks per click and 8 thirty-seconds per quarter.
    tempo.Meta(0, 0x58, {4, 2, 24, 8});
    // General MIDI program numbers count from zero.
    melody.Program(73);   // flute
    bells.Program(9);     // glockenspiel, doubling the tune the second time round
    piano.Program(0);     // piano
    bass.Program(32);     // acoustic bass
    // Controller 7 sets channel volume and 91 sets reverb send. The bells are lowered to 70 after
    // this loop sets 100, so the two lines must keep this order.
    for (Track* t : {&melody, &bells, &piano, &bass}) t->Control(0, 7, 100);
    melody.Control(0, 91, 40);  // a little reverb on the tune
    bells.Control(0, 7, 70);

    // Sections in order: tune lines, chord lines, whether the bells join in.
    struct Section { const char* const* Tune; const char* const* Chords; int Bars; bool Bells; };
    // The sections make 33 bars in all. Each Bars count must not exceed the entries in its tune
    // and chord arrays.
    const Section song[] = {
        {kIntro, kIntroChords, 2, false}, {kPartA, kChordsA, 8, false}, {kPartB, kChordsB, 8, false},
        {kPartA, kChordsA, 8, true},      {kCoda, kChordsCoda, 7, true},
    };
    int bar = 0;
    for (const auto& section : song) {
        for (int b = 0; b < section.Bars; ++b, ++bar) {
            const int start = bar * kBar;
            // Only the final bar of the final section matches this test.
            const bool last = &section == &song[std::size(song) - 1] && b == section.Bars - 1;
            Melody(melody, start, section.Tune[b], 96);
            if (section.Bells) Melody(bells, start, section.Tune[b], 64, 12);

            std::istringstream chords(section.Chords[b]);
            std::string half[2];
            // Each chord string must hold two names separated by whitespace.
            chords >> half[0] >> half[1];
            for (int h = 0; h < 2; ++h) {
                const auto notes = Chord(half[h]);
                const int at = start + h * 2 * kTicksPerQuarter;
                // In the final bar only the first half sounds: the chord an octave up and the root
                // two octaves down, held for a bar less an eighth.
                if (last) {
                    if (h == 0) {
                        for (int n : notes) piano.Note(at, kBar - kEighth, n + 12, 72);
                        bass.Note(at, kBar - kEighth, notes[0] - 12, 96);
                    }
                    continue;
                }
                // Bass on the beat (root, then fifth), piano chord on the off-beat.
                bass.Note(at, kTicksPerQuarter - 40, notes[0] - 12, 92);
                // This reads notes[2], so Chord must return at least three notes.
                bass.Note(at + kTicksPerQuarter, kTicksPerQuarter - 40, notes[2] - 24, 80);
                for (int n : notes) piano.Note(at + kTicksPerQuarter, kEighth, n + 12, 62);
                // From bar 2 on, after the intro, a softer short stab follows each off-beat chord.
                if (bar >= 2) for (int n : notes) piano.Note(at + kTicksPerQuarter + kEighth, kEighth / 2, n + 12, 48);
            }
            // Drums: kick on one and three, snare on two and four, hi-hat eighths.
            if (last) {
                // General MIDI percussion: 49 is crash cymbal, 36 bass drum, 38 snare, 42 closed
                // hi-hat.
                drums.Note(start, kTicksPerQuarter, 49, 80);
                drums.Note(start, kTicksPerQuarter, 36, 90);
                continue;
            }
            // A crash marks the first bar of Part A.
            if (bar == 2) drums.Note(start, kTicksPerQuarter, 49, 70);
            for (int beat = 0; beat < 4; ++beat) {
                const int at = start + beat * kTicksPerQuarter;
                drums.Note(at, kEighth, beat % 2 ? 38 : 36, beat % 2 ? 62 : 84);
                drums.Note(at, kEighth / 2, 42, 50);
                drums.Note(at + kEighth, kEighth / 2, 42, 36);
            }
        }
    }

    return MidiFile({&tempo, &melody, &bells, &piano, &bass, &drums});
}

}  // namespace pelko::sounds
