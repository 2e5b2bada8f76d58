// Putting things into the inventory. Givers do not come here: they call `give_item`.
#pragma once

#include "core/game.h"

namespace acornaut {

/// The first item slot that holds a kind; `Kind::no_item` finds a free one.
std::optional<int> item_slot_of(const Globals& global, Kind kind);
/// The same among the weapons, where `Kind::none` finds a free one.
std::optional<int> weapon_slot_of(const Globals& global, Kind kind);

/// False if there is no room. An item is always one unit.
bool Item_add(Game& game, Kind kind, int amount);

}  // namespace acornaut
