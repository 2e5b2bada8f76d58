// What the core asks of the level furniture. Machines, traders and booths answer `on_use`; so does `Dracula`, by
// letting go of his weight.
#pragma once

#include "core/game.h"

namespace acornaut {

/// Makes a new `Butler` who shows up with his torch, as when he follows the hero through a door.
void summon_butler(Game& game, Point at);

}  // namespace acornaut
