/*
 * Gives a test a folder of its own in the system's temporary directory, under a random name.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace acornaut {

/// A folder of a test's own, removed with it.
class ScratchFolder {
public:
    ScratchFolder() { std::filesystem::create_directory(path_); }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the same folder a second time.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        // The unnamed stream closes at the end of this statement, so the file is complete on
        // return; binary mode keeps line ends as given.
        std::ofstream(path_ / name, std::ios::binary) << text;
        return path_ / name;
    }

private:
    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / ("acornaut-test-" + std::to_string(std::random_device()()));
};

}  // namespace acornaut
