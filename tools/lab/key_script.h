// A run's keys as text: each line is a frame count and the keys held, "12 right+space" or "30 -".
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/input.h"

namespace acornaut::lab {

/// The keys held in each frame. A ';' also ends a line, and '#' begins a comment. `source` names the text in errors.
std::vector<KeySet> parse_keys(const std::string& text, const std::filesystem::path& source);
std::vector<KeySet> read_keys(const std::filesystem::path& file);
std::string format_keys(std::span<const KeySet> frames);

}  // namespace acornaut::lab
