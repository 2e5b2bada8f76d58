/*
 * Turns names into sprites, sounds and rooms, and rooms back into names. Sprites and sounds are
 * found by binary search, which relies on their lists being sorted by name; a room's number is
 * simply its place in the list of names. An unknown name gives an empty result.
 */
#include "platform/assets.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace acornaut {
namespace {

template <class Id>
Id find_by_name(std::span<const Id> sorted, std::string_view name) {
    const auto found = std::ranges::lower_bound(sorted, name, {}, [](Id id) { return id->name; });
    return found != sorted.end() && (*found)->name == name ? *found : Id{};
}

}  // namespace

SpriteId sprite_named(std::string_view name) { return find_by_name(all_sprites(), name); }

SoundId sound_named(std::string_view name) { return find_by_name(all_sounds(), name); }

std::optional<Room> room_named(std::string_view name) {
    const auto names = all_room_names();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return {};
    return static_cast<Room>(found - names.begin());
}

std::string_view name_of(Room room) {
    const auto names = all_room_names();
    // A negative room becomes a huge index here, so the single check below catches both ends.
    const auto index = static_cast<std::size_t>(room);
    // A way out of the last room leads past the end of the list.
    if (index >= names.size()) throw std::out_of_range("there is no room number " + std::to_string(index));
    return names[index];
}

}  // namespace acornaut
