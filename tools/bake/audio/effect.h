// Makes a sound effect from its recipe. docs/sound.md describes the lines of one.
#pragma once

#include <filesystem>

#include "bake/audio/wave.h"

namespace acornaut::bake {

/// Mono, and as loud as every other effect unless the recipe says otherwise.
Wave make_effect(const std::filesystem::path& recipe, const std::filesystem::path& workshop);

}  // namespace acornaut::bake
