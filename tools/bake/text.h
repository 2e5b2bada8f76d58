// Small helpers for the text of content files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace acornaut::bake {

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// Every number in the text, whatever stands between them.
std::vector<double> numbers_in(const std::string& text);

bool is_identifier(std::string_view name);

/// A digest of the text, fit for a file name.
std::string fingerprint(std::string_view text);

/// Empty if the file is missing.
std::string read_file(const std::filesystem::path& path);

/// Leaves a file that already holds the text untouched, so that nothing built from it is built again.
void write_if_changed(const std::filesystem::path& path, std::string_view text);

/// Sorted, and searched through subfolders.
std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder, std::string_view extension);

}  // namespace acornaut::bake
