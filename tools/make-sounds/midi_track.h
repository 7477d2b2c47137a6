// A small standard-MIDI-file writer shared by the tools that write music: tracks
// of timed events, note names, melody lines written as "NOTE:eighths" words and
// chords by name.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace pelko::sounds {

inline constexpr int kTicksPerQuarter = 480;
inline constexpr int kEighth = kTicksPerQuarter / 2;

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
inline int Key(const std::string& name) {
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    int key = steps.at(name[0]);
    size_t i = 1;
    if (name[i] == '#') { ++key; ++i; }
    else if (name[i] == 'b') { --key; ++i; }
    return key + 12 * (std::stoi(name.substr(i)) + 1);
}

// A melody line written as "NOTE:eighths" words; "r" is a rest. Returns the end tick.
inline int Melody(Track& track, int tick, const std::string& line, int velocity, int transpose = 0) {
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
inline std::vector<int> Chord(const std::string& name) {
    const bool minor = name.size() > 1 && name[1] == 'm';
    const bool seventh = name.back() == '7';
    std::string root = name.substr(0, name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1);
    const int key = Key(root + "3");
    std::vector<int> notes = {key, key + (minor ? 3 : 4), key + 7};
    if (seventh) notes.push_back(key + 10);
    return notes;
}

// The whole file: format 1, the first track holding tempo and meta events.
inline std::vector<uint8_t> MidiFile(const std::vector<const Track*>& tracks) {
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    file.push_back(uint8_t(tracks.size() >> 8));
    file.push_back(uint8_t(tracks.size() & 0xFF));
    file.push_back(uint8_t(kTicksPerQuarter >> 8));
    file.push_back(uint8_t(kTicksPerQuarter & 0xFF));
    for (const Track* t : tracks) {
        const auto chunk = t->Chunk();
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

}  // namespace pelko::sounds
