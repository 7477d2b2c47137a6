// make-sounds FOLDER: writes every built-in event sound as FOLDER/<name> (WAV) and the
// menu tune as FOLDER/MidiSong (standard MIDI file). Files carry no extension because
// their names are the resource names.
#include "event_sounds.h"
#include "midi_song.h"
#include "synth.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sounds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const auto& sound : pelko::sounds::EventSounds()) {
        if (!pelko::sounds::WriteWav((folder / sound.Name).string(), sound.Make())) {
            std::fprintf(stderr, "make-sounds: cannot write %s\n", (folder / sound.Name).c_str());
            return 1;
        }
    }
    const auto song = pelko::sounds::MidiSong();
    std::ofstream out(folder / "MidiSong", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(song.data()), std::streamsize(song.size()));
    if (!out) {
        std::fprintf(stderr, "make-sounds: cannot write %s\n", (folder / "MidiSong").c_str());
        return 1;
    }
    return 0;
}
