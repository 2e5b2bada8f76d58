// Reads a room from its Tiled file. docs/content.md describes the format.
#pragma once

#include <filesystem>

#include "platform/room_plan.h"

namespace acornaut {

/// Throws a `ContentError` with the file, the line and the reason for anything that it does not understand.
/// With `skipped`, an object that it does not understand is left out instead, and its error is added there.
RoomPlan load_room(const std::filesystem::path& file, std::vector<std::string>* skipped = nullptr);

}  // namespace acornaut
