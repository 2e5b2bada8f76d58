// Finds the keys that take the hero somewhere, by trying short moves on copies of the game.
#pragma once

#include "core/game.h"

namespace acornaut::lab {

using KeyFrames = std::vector<KeySet>;

/// Keys that bring the hero alive to the goal, standing or holding on, or out of the room. They change at most every
/// third frame, as a person's might.
std::optional<KeyFrames> find_way(const Game& from, Point goal);

}  // namespace acornaut::lab
