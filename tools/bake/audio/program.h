// Runs the programs that the audio is made with.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace acornaut::bake {

/// Runs the command, without a shell, and returns what it printed. Throws that if it fails.
/// `workshop` is a folder for passing files, here and in the rest of the audio bake.
std::string run_program(std::vector<std::string> command, const std::filesystem::path& workshop);

}  // namespace acornaut::bake
