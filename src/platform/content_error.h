#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace acornaut {

/// Something is wrong with a content file. Reads like a compiler's message, so that editors jump to the place.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
    ContentError(const std::filesystem::path& file, int line, const std::string& reason)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + reason) {}
};

}  // namespace acornaut
