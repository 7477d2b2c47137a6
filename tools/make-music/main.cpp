// make-music PIECE OUT.mid: writes one of the music player's pieces as a standard
// MIDI file. The pieces are public-domain melodies written out here note by note,
// and one tune of our own; tools/make-music/CMakeLists.txt renders them with
// FluidSynth and encodes them to MP3 with LAME for the service's musik/ folder.
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "midi_track.h"

namespace pelko::sounds {
namespace {

// One melody line: who plays it, the notes, and where it comes in (in bars).
struct Line {
    int Program;
    int Velocity;
    std::string Notes;
    int StartBar = 0;
    int Transpose = 0;
};

struct Piece {
    const char* Name;      // the track's file name without ".mp3": artist~title
    int Tempo;             // quarters a minute
    int Beats;             // quarters a bar (3 or 4)
    std::vector<Line> Lines;
    std::string Chords;    // "NAME:eighths" words, "-" for none
    int ChordProgram;
    int BassProgram;
    bool Drums;
};

std::string Times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s + ' ';
    return out;
}

// Korobeiniki, the Russian pedlars' song (folk tune, nineteenth century).
Piece Korobeiniki() {
    const std::string a =
        "E5:2 B4:1 C5:1 D5:2 C5:1 B4:1 A4:2 A4:1 C5:1 E5:2 D5:1 C5:1 B4:3 C5:1 D5:2 E5:2 C5:2 A4:2 A4:4 "
        "r:1 D5:2 F5:1 A5:2 G5:1 F5:1 E5:3 C5:1 E5:2 D5:1 C5:1 B4:2 B4:1 C5:1 D5:2 E5:2 C5:2 A4:2 A4:4 ";
    const std::string chords = "E:8 Am:8 E:8 Am:8 Dm:8 C:8 E:8 Am:8 ";
    return {"Traditional~Korobeiniki", 144, 4,
            {{21, 100, Times(a, 2)}, {9, 64, a, 8, 12}}, Times(chords, 2), 24, 32, true};
}

// Ludwig van Beethoven, the tune of the last movement of the Ninth Symphony (1824).
Piece OdeToJoy() {
    const std::string a1 = "F#5:2 F#5:2 G5:2 A5:2 A5:2 G5:2 F#5:2 E5:2 D5:2 D5:2 E5:2 F#5:2 ";
    const std::string a = a1 + "F#5:3 E5:1 E5:4 " + a1 + "E5:3 D5:1 D5:4 ";
    const std::string b =
        "E5:2 E5:2 F#5:2 D5:2 E5:2 F#5:1 G5:1 F#5:2 D5:2 E5:2 F#5:1 G5:1 F#5:2 E5:2 D5:2 E5:2 A4:4 ";
    const std::string last = a1 + "E5:3 D5:1 D5:4 ";
    return {"Ludwig_van_Beethoven~Ode_to_Joy", 116, 4,
            {{48, 96, a + b + last}, {73, 70, "r:64 " + b + last, 0, 12}},
            "D:8 A:8 D:8 A:4 D:4 D:8 A:8 D:8 A:4 D:4 A:8 A:4 D:4 A:4 D:4 D:4 A:4 D:8 A:8 D:8 A:4 D:4 ",
            0, 32, false};
}

// Greensleeves, the English folk song (sixteenth century).
Piece Greensleeves() {
    const std::string verse =
        "C5:4 D5:2 E5:3 F5:1 E5:2 D5:4 B4:2 G4:3 A4:1 B4:2 C5:4 A4:2 A4:3 G#4:1 A4:2 B4:4 G#4:2 E4:4 A4:2 "
        "C5:4 D5:2 E5:3 F5:1 E5:2 D5:4 B4:2 G4:3 A4:1 B4:2 C5:3 B4:1 A4:2 G#4:3 F#4:1 G#4:2 A4:6 ";
    const std::string chorus =
        "G5:6 G5:3 F#5:1 E5:2 D5:4 B4:2 G4:3 A4:1 B4:2 C5:4 A4:2 A4:3 G#4:1 A4:2 B4:4 G#4:2 E4:6 "
        "G5:6 G5:3 F#5:1 E5:2 D5:4 B4:2 G4:3 A4:1 B4:2 C5:3 B4:1 A4:2 G#4:3 F#4:1 G#4:2 A4:6 A4:6 ";
    return {"Traditional~Greensleeves", 156, 3,
            {{74, 96, "r:4 A4:2 " + verse + chorus}},
            "-:6 Am:6 C:6 G:6 Em:6 Am:6 Dm:6 E:6 E:6 Am:6 C:6 G:6 Em:6 Am:6 E:6 Am:6 "
            "C:6 C:6 G:6 Em:6 Am:6 Dm:6 E:6 E:6 C:6 C:6 G:6 Em:6 Am:6 E:6 Am:6 Am:6 ",
            24, 32, false};
}

// Frere Jacques, the French round (eighteenth century), in three voices.
Piece FrereJacques() {
    const std::string tune =
        "F4:2 G4:2 A4:2 F4:2 F4:2 G4:2 A4:2 F4:2 A4:2 Bb4:2 C5:4 A4:2 Bb4:2 C5:4 "
        "C5:1 D5:1 C5:1 Bb4:1 A4:2 F4:2 C5:1 D5:1 C5:1 Bb4:1 A4:2 F4:2 F4:2 C4:2 F4:4 F4:2 C4:2 F4:4 ";
    const std::string twice = tune + tune;
    return {"Traditional~Frere_Jacques", 132, 4,
            {{71, 96, twice, 0, 12}, {73, 84, twice, 2, 12}, {68, 80, twice, 4, 0}},
            Times("F:8 ", 20), 6, 70, false};
}

// Our own: a twelve-bar blues on a riff that follows the chords.
Piece CardTableBlues() {
    const char* bars[] = {"C", "C", "C", "C", "F", "F", "C", "C", "G", "F", "C", "G"};
    std::string tune, chords;
    auto note = [](const std::string& root, int step, int eighths) {
        static const char* names[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
        const int key = Key(root + "5") + step;
        return std::string(names[key % 12]) + std::to_string(key / 12 - 1) + ':' + std::to_string(eighths) + ' ';
    };
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 12; ++i) {
            const std::string root = bars[i];
            chords += root + "7:8 ";
            if (i % 2 == 0)  // the riff
                tune += note(root, 0, 1) + note(root, 3, 1) + note(root, 4, 2) + note(root, 7, 2) +
                        note(root, 9, 1) + note(root, 7, 1);
            else if (round == 1 && i == 11)  // the close
                tune += note("C", 12, 2) + note("C", 7, 2) + note("C", 0, 4);
            else  // the answer
                tune += "r:2 " + note(root, 10, 1) + note(root, 9, 1) + note(root, 7, 2) + note(root, 3, 1) +
                        note(root, 4, 1);
        }
    }
    return {"Pelko_Band~Card_Table_Blues", 150, 4, {{66, 100, tune}}, chords, 0, 33, true};
}

// Bass on the strong beats (root, then the fifth), the chord on the others.
void Accompany(const Piece& piece, Track& chords, Track& bass) {
    const int quarter = kTicksPerQuarter;
    std::istringstream words(piece.Chords);
    std::string word;
    int tick = 0;
    while (words >> word) {
        const auto colon = word.find(':');
        const int length = std::stoi(word.substr(colon + 1)) * kEighth;
        const std::string name = word.substr(0, colon);
        if (name != "-") {
            const auto notes = Chord(name);
            for (int at = tick; at < tick + length; at += quarter) {
                const int beat = (at / quarter) % piece.Beats;
                if (beat == 0) bass.Note(at, quarter - 40, notes[0] - 12, 92);
                else if (piece.Beats == 4 && beat == 2) bass.Note(at, quarter - 40, notes[2] - 24, 80);
                else for (int n : notes) chords.Note(at, quarter - 60, n + 12, 58);
            }
        }
        tick += length;
    }
}

int Drum(const Piece& piece, Track& drums, int bars) {
    const int bar = piece.Beats * kTicksPerQuarter;
    for (int b = 0; b < bars; ++b)
        for (int beat = 0; beat < piece.Beats; ++beat) {
            const int at = b * bar + beat * kTicksPerQuarter;
            drums.Note(at, kEighth, beat % 2 ? 38 : 36, beat % 2 ? 60 : 82);
            drums.Note(at, kEighth / 2, 42, 48);
            drums.Note(at + kEighth, kEighth / 2, 42, 34);
        }
    return bars * bar;
}

std::vector<uint8_t> Write(const Piece& piece) {
    const int bar = piece.Beats * kTicksPerQuarter;
    Track tempo(0), chords(10), bass(11), drums(9);
    std::vector<Track> lines;
    for (size_t i = 0; i < piece.Lines.size(); ++i) lines.emplace_back(int(i));
    const uint32_t usPerQuarter = 60000000 / piece.Tempo;
    tempo.Meta(0, 0x51, {uint8_t(usPerQuarter >> 16), uint8_t(usPerQuarter >> 8), uint8_t(usPerQuarter)});
    tempo.Meta(0, 0x58, {uint8_t(piece.Beats), 2, 24, 8});
    int end = 0;
    for (size_t i = 0; i < piece.Lines.size(); ++i) {
        const Line& l = piece.Lines[i];
        lines[i].Program(l.Program);
        lines[i].Control(0, 91, 40);
        end = std::max(end, Melody(lines[i], l.StartBar * bar, l.Notes, l.Velocity, l.Transpose));
    }
    chords.Program(piece.ChordProgram);
    chords.Control(0, 7, 90);
    bass.Program(piece.BassProgram);
    Accompany(piece, chords, bass);
    if (piece.Drums) Drum(piece, drums, (end + bar - 1) / bar);
    // A bar of rest at the end lets the last notes ring out.
    tempo.Meta(end + bar, 0x01, {'P', 'e', 'l', 'k', 'o'});
    std::vector<const Track*> all = {&tempo};
    for (const Track& t : lines) all.push_back(&t);
    all.insert(all.end(), {&chords, &bass});
    if (piece.Drums) all.push_back(&drums);
    return MidiFile(all);
}

}  // namespace
}  // namespace pelko::sounds

int main(int argc, char** argv) {
    using namespace pelko::sounds;
    const std::function<Piece()> pieces[] = {Korobeiniki, OdeToJoy, Greensleeves, FrereJacques, CardTableBlues};
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-music PIECE OUT.mid\npieces:\n");
        for (const auto& p : pieces) std::fprintf(stderr, "  %s\n", p().Name);
        return 2;
    }
    for (const auto& make : pieces) {
        const Piece piece = make();
        if (argv[1] != std::string(piece.Name)) continue;
        const auto bytes = Write(piece);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return out.good() ? 0 : 1;
    }
    std::fprintf(stderr, "make-music: no piece named %s\n", argv[1]);
    return 1;
}
