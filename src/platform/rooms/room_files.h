#pragma once

#include <deque>
#include <filesystem>
#include <mutex>

#include "platform/room_plan.h"

namespace acornaut {

/// The rooms of a folder, each in NAME.tmx and loaded when it is first entered.
class RoomFiles : public RoomSource {
public:
    explicit RoomFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path file_of(Room room) const { return folder_ / (std::string(name_of(room)) + ".tmx"); }
    std::shared_ptr<const RoomPlan> plan_of(Room room) const override;

    /// Lets a plan from elsewhere stand in for a room's file.
    void substitute(Room room, RoomPlan plan) { substitutes_[room] = std::make_shared<RoomPlan>(std::move(plan)); }

private:
    std::filesystem::path folder_;
    std::map<Room, std::shared_ptr<const RoomPlan>> substitutes_;
    mutable std::mutex mutex_;
    mutable std::deque<std::pair<Room, std::shared_ptr<const RoomPlan>>> recent_;
};

}  // namespace acornaut
