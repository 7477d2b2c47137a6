// The menu tune: a cheerful, loopable piece of about a minute as a standard MIDI file.
#pragma once

#include <cstdint>
#include <vector>

namespace pelko::sounds {

// The bytes of the whole file (format 1, a tempo track and one track per part).
std::vector<uint8_t> MidiSong();

}  // namespace pelko::sounds
