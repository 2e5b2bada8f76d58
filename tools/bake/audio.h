// Bakes sound effects (sox recipes) and music (ABC scores).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/oven.h"

namespace acornaut::bake {

struct BakedSound {
    std::string name;
    int milliseconds;
    bool is_music;
};

/// Makes "sounds/NAME.wav" of each effect and "music/NAME.ogg" of each track. Sorted by name.
std::vector<BakedSound> bake_audio(const std::filesystem::path& content, const Oven& oven, OutputFolder& out);

}  // namespace acornaut::bake
