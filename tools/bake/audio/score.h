// Plays ABC notation on the instruments of the sound font.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bake/audio/wave.h"

namespace acornaut::bake {

/// What the compiler of scores found wrong.
struct ScoreError : std::runtime_error {
    ScoreError(int line, const std::string& reason) : std::runtime_error(reason), line(line) {}
    int line;
};

struct Performance {
    Wave wave;               ///< In stereo, with the last notes ringing out.
    double written_seconds;  ///< Up to the last bar line.
};

enum class Acoustics { dry, hall };

Performance perform(const std::string& abc, Acoustics acoustics, const std::filesystem::path& workshop);

}  // namespace acornaut::bake
