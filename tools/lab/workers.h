// Rooms worked on in processes of their own, so that a crash, or the leak report of the sanitizers, names its room
// while the others go on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace acornaut::lab {

/// Runs `work` on each room in a child process, `jobs` at a time. What a child prints waits in a file until it ends,
/// and is then printed after the room's name. `work` says whether the room came through. Gives the rooms that did not.
std::vector<std::string> work_apart(const std::vector<std::string>& rooms, int jobs,
                                    const std::function<bool(const std::string&)>& work);

/// Prints "N of M rooms OUTCOME; AMISS: a, b" and gives the exit status: 0 if none failed. What was worked on may be
/// other than rooms, as places in one.
int report_rooms(const std::vector<std::string>& rooms, const std::vector<std::string>& failed,
                 std::string_view outcome, std::string_view amiss, std::string_view things = "rooms");

}  // namespace acornaut::lab
