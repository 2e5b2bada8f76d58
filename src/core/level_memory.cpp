/*
 * Keeps text ids, numeric keys and running power-ups in one flat list, where a number's place
 * gives its meaning: right behind a power-up's name it is frames, anywhere else it is a key. Text
 * is found by its first match, and additions go to the end.
 */
#include "core/level_memory.h"

#include <cstdio>

namespace acornaut {
namespace {

constexpr double longest_power_up = 1e6;

bool names_a_power_up(const ListValue& entry) {
    const auto* text = std::get_if<std::string>(&entry);
    return text && (text->starts_with("item_") || *text == "Bovimax");
}

}  // namespace

std::string get_saveid(Point place, Room room) {
    char id[40];
    std::snprintf(id, sizeof id, "%4d%4d%d", whole(place.x), whole(place.y), static_cast<int>(room));
    return id;
}

ValueList::const_iterator LevelMemory::place_of(std::string_view text) const {
    return std::ranges::find_if(entries_, [text](const ListValue& entry) {
        const auto* held = std::get_if<std::string>(&entry);
        return held && *held == text;
    });
}

bool LevelMemory::holds(std::string_view id) const { return !id.empty() && place_of(id) != entries_.end(); }

void LevelMemory::add(std::string_view id) {
    if (!id.empty() && !holds(id)) entries_.emplace_back(std::string(id));
}

bool LevelMemory::holds(int key) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const double* number = std::get_if<double>(&entries_[i]);
        // With {"item_a", 300, 7} the key 7 is held but 300 is not, as it stands behind a
        // power-up's name.
        if (number && *number == key && (i == 0 || !names_a_power_up(entries_[i - 1]))) return true;
    }
    return false;
}

void LevelMemory::add(int key) {
    if (!holds(key)) entries_.emplace_back(static_cast<double>(key));
}

void LevelMemory::store_power_up(std::string_view name, int frames) {
    // Erasing first leaves one pair per name, so a lookup cannot find older frames.
    erase_power_up(name);
    entries_.emplace_back(std::string(name));
    entries_.emplace_back(static_cast<double>(frames));
}

void LevelMemory::erase_power_up(std::string_view name) {
    const auto place = place_of(name);
    if (place == entries_.end()) return;
    // A name with no number behind it goes alone, so that an id following it survives. The end is
    // tested first because nothing may be read there.
    const bool paired = place + 1 != entries_.end() && std::holds_alternative<double>(place[1]);
    entries_.erase(place, place + (paired ? 2 : 1));
}

std::optional<int> LevelMemory::power_up_frames(std::string_view name) const {
    const auto place = place_of(name);
    if (place == entries_.end() || place + 1 == entries_.end()) return std::nullopt;
    const double* frames = std::get_if<double>(&place[1]);
    // The range is tested while the value is still a double, before it becomes an int.
    if (!frames || *frames < -1 || *frames > longest_power_up) return std::nullopt;
    return whole(*frames);
}

}  // namespace acornaut
