// What has been beaten, collected or used in this room. It is saved with the slot, so a death brings back exactly
// what was done since the last save, and it is emptied when the room is left.
#pragma once

#include <optional>

#include "platform/assets.h"
#include "platform/geometry.h"
#include "platform/value_list.h"

namespace acornaut {

/// A placed thing is known by where it stands: "  32 16011" is (32, 160) in room 11.
std::string get_saveid(Point place, Room room);

class LevelMemory {
public:
    LevelMemory() = default;
    explicit LevelMemory(ValueList entries) : entries_(std::move(entries)) {}

    /// A save id, or a story's own key. An empty one is never recorded.
    bool holds(std::string_view id) const;
    void add(std::string_view id);
    /// A story's numeric key. The frames behind a power-up's name never pass for one.
    bool holds(int key) const;
    void add(int key);

    /// A running power-up is saved as its type's name with its frames left behind it.
    void store_power_up(std::string_view name, int frames);
    void erase_power_up(std::string_view name);
    /// Nothing if it is not listed, or if no number follows its name.
    std::optional<int> power_up_frames(std::string_view name) const;

    void clear() { entries_.clear(); }
    const ValueList& entries() const { return entries_; }

private:
    ValueList::const_iterator place_of(std::string_view text) const;

    ValueList entries_;
};

}  // namespace acornaut
