// The table sounds: one generator per built-in sound name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelko::sounds {

struct EventSound {
    std::string Name;
    std::vector<int16_t> (*Make)();
};

// Every event sound the game plays, by its resource name.
const std::vector<EventSound>& EventSounds();

}  // namespace pelko::sounds
