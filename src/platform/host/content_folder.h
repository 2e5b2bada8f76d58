#pragma once

#include <filesystem>

namespace acornaut::host {

/// The baked content: beside the program in a build folder, under share/ in an installed copy. Throws if in neither.
std::filesystem::path find_content_folder();

}  // namespace acornaut::host
