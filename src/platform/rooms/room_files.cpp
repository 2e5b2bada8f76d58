/*
 * Hands out shared room plans, loading a file only if its room is not among the last few loaded.
 * The lock is held during the load, so a second caller waits instead of loading the same room
 * again.
 */
#include "platform/rooms/room_files.h"

#include <algorithm>

#include "platform/rooms/room_loader.h"

namespace acornaut {

std::shared_ptr<const RoomPlan> RoomFiles::plan_of(Room room) const {
    constexpr std::size_t rooms_kept = 3;  // Enough for a death, a bonus stage and the way back.

    // Substitutes are looked up before the lock is taken, so they have to be in place before plans
    // are requested from several threads.
    if (const auto found = substitutes_.find(room); found != substitutes_.end()) return found->second;
    const std::scoped_lock lock(mutex_);
    const auto found = std::ranges::find(recent_, room, [](const auto& entry) { return entry.first; });
    if (found != recent_.end()) return found->second;
    recent_.emplace_back(room, std::make_shared<RoomPlan>(load_room(file_of(room))));
    // The oldest load goes first, however recently it was used. Callers that still hold the plan
    // keep it alive.
    if (recent_.size() > rooms_kept) recent_.pop_front();
    return recent_.back().second;
}

}  // namespace acornaut
