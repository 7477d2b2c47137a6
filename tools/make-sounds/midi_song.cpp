#include "midi_song.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

namespace pelko::sounds {
namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kEighth = kTicksPerQuarter / 2;
constexpr int kBar = 4 * kTicksPerQuarter;
constexpr int kTempoBpm = 132;

struct Event {
    int Tick;
    int Order;  // note-offs before note-ons at the same tick
    std::vector<uint8_t> Bytes;
};

class Track {
public:
    explicit Track(int channel) : channel_(channel) {}
    void Program(int program) { Add(0, 1, {uint8_t(0xC0 | channel_), uint8_t(program)}); }
    void Control(int tick, int control, int value) {
        Add(tick, 1, {uint8_t(0xB0 | channel_), uint8_t(control), uint8_t(value)});
    }
    void Note(int tick, int length, int key, int velocity) {
        Add(tick, 2, {uint8_t(0x90 | channel_), uint8_t(key), uint8_t(velocity)});
        Add(tick + length, 0, {uint8_t(0x80 | channel_), uint8_t(key), 0});
    }
    void Meta(int tick, int type, std::vector<uint8_t> data) {
        std::vector<uint8_t> b = {0xFF, uint8_t(type), uint8_t(data.size())};
        b.insert(b.end(), data.begin(), data.end());
        Add(tick, 1, b);
    }
    // The MTrk chunk with delta times and an end-of-track event.
    std::vector<uint8_t> Chunk() const {
        auto events = events_;
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.Tick != b.Tick ? a.Tick < b.Tick : a.Order < b.Order;
        });
        std::vector<uint8_t> body;
        int last = 0;
        for (const auto& e : events) {
            PutVarLen(body, uint32_t(e.Tick - last));
            last = e.Tick;
            body.insert(body.end(), e.Bytes.begin(), e.Bytes.end());
        }
        PutVarLen(body, 0);
        body.insert(body.end(), {0xFF, 0x2F, 0x00});
        std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
        Put32(chunk, uint32_t(body.size()));
        chunk.insert(chunk.end(), body.begin(), body.end());
        return chunk;
    }
    static void Put32(std::vector<uint8_t>& out, uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
    }

private:
    static void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
        uint8_t buf[5];
        int n = 0;
        buf[n++] = v & 0x7F;
        while (v >>= 7) buf[n++] = uint8_t((v & 0x7F) | 0x80);
        while (n) out.push_back(buf[--n]);
    }
    void Add(int tick, int order, std::vector<uint8_t> bytes) { events_.push_back({tick, order, std::move(bytes)}); }

    int channel_;
    std::vector<Event> events_;
};

// Note names such as "C5", "F#4", "Bb3" to MIDI keys.
int Key(const std::string& name) {
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    int key = steps.at(name[0]);
    size_t i = 1;
    if (name[i] == '#') { ++key; ++i; }
    else if (name[i] == 'b') { --key; ++i; }
    return key + 12 * (std::stoi(name.substr(i)) + 1);
}

// A melody line written as "NOTE:eighths" words; "r" is a rest. Returns the end tick.
int Melody(Track& track, int tick, const std::string& line, int velocity, int transpose = 0) {
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        const auto colon = word.find(':');
        const int length = std::stoi(word.substr(colon + 1)) * kEighth;
        const std::string note = word.substr(0, colon);
        if (note != "r") track.Note(tick, length * 9 / 10, Key(note) + transpose, velocity);
        tick += length;
    }
    return tick;
}

// Chords by name: root key and the chord's intervals.
std::vector<int> Chord(const std::string& name) {
    const bool minor = name.size() > 1 && name[1] == 'm';
    const bool seventh = name.back() == '7';
    std::string root = name.substr(0, name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1);
    const int key = Key(root + "3");
    std::vector<int> notes = {key, key + (minor ? 3 : 4), key + 7};
    if (seventh) notes.push_back(key + 10);
    return notes;
}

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
    const uint32_t usPerQuarter = 60000000 / kTempoBpm;
    tempo.Meta(0, 0x51, {uint8_t(usPerQuarter >> 16), uint8_t(usPerQuarter >> 8), uint8_t(usPerQuarter)});
    tempo.Meta(0, 0x58, {4, 2, 24, 8});
    melody.Program(73);   // flute
    bells.Program(9);     // glockenspiel, doubling the tune the second time round
    piano.Program(0);     // piano
    bass.Program(32);     // acoustic bass
    for (Track* t : {&melody, &bells, &piano, &bass}) t->Control(0, 7, 100);
    melody.Control(0, 91, 40);  // a little reverb on the tune
    bells.Control(0, 7, 70);

    // Sections in order: tune lines, chord lines, whether the bells join in.
    struct Section { const char* const* Tune; const char* const* Chords; int Bars; bool Bells; };
    const Section song[] = {
        {kIntro, kIntroChords, 2, false}, {kPartA, kChordsA, 8, false}, {kPartB, kChordsB, 8, false},
        {kPartA, kChordsA, 8, true},      {kCoda, kChordsCoda, 7, true},
    };
    int bar = 0;
    for (const auto& section : song) {
        for (int b = 0; b < section.Bars; ++b, ++bar) {
            const int start = bar * kBar;
            const bool last = &section == &song[std::size(song) - 1] && b == section.Bars - 1;
            Melody(melody, start, section.Tune[b], 96);
            if (section.Bells) Melody(bells, start, section.Tune[b], 64, 12);

            std::istringstream chords(section.Chords[b]);
            std::string half[2];
            chords >> half[0] >> half[1];
            for (int h = 0; h < 2; ++h) {
                const auto notes = Chord(half[h]);
                const int at = start + h * 2 * kTicksPerQuarter;
                if (last) {
                    if (h == 0) {
                        for (int n : notes) piano.Note(at, kBar - kEighth, n + 12, 72);
                        bass.Note(at, kBar - kEighth, notes[0] - 12, 96);
                    }
                    continue;
                }
                // Bass on the beat (root, then fifth), piano chord on the off-beat.
                bass.Note(at, kTicksPerQuarter - 40, notes[0] - 12, 92);
                bass.Note(at + kTicksPerQuarter, kTicksPerQuarter - 40, notes[2] - 24, 80);
                for (int n : notes) piano.Note(at + kTicksPerQuarter, kEighth, n + 12, 62);
                if (bar >= 2) for (int n : notes) piano.Note(at + kTicksPerQuarter + kEighth, kEighth / 2, n + 12, 48);
            }
            // Drums: kick on one and three, snare on two and four, hi-hat eighths.
            if (last) {
                drums.Note(start, kTicksPerQuarter, 49, 80);
                drums.Note(start, kTicksPerQuarter, 36, 90);
                continue;
            }
            if (bar == 2) drums.Note(start, kTicksPerQuarter, 49, 70);
            for (int beat = 0; beat < 4; ++beat) {
                const int at = start + beat * kTicksPerQuarter;
                drums.Note(at, kEighth, beat % 2 ? 38 : 36, beat % 2 ? 62 : 84);
                drums.Note(at, kEighth / 2, 42, 50);
                drums.Note(at + kEighth, kEighth / 2, 42, 36);
            }
        }
    }

    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    const Track* tracks[] = {&tempo, &melody, &bells, &piano, &bass, &drums};
    file.push_back(0);
    file.push_back(uint8_t(std::size(tracks)));
    file.push_back(uint8_t(kTicksPerQuarter >> 8));
    file.push_back(uint8_t(kTicksPerQuarter & 0xFF));
    for (const Track* t : tracks) {
        const auto chunk = t->Chunk();
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

}  // namespace pelko::sounds
