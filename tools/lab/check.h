#pragma once

#include <string>
#include <vector>

namespace acornaut::lab {

/// Loads and builds a room, given by name or file, and returns its mistakes as "file:line: reason".
std::vector<std::string> mistakes_in(const std::string& room);

}  // namespace acornaut::lab
