#pragma once

#include "core/game.h"

namespace acornaut {

/// Raises the vimble meter. Reaching the top makes the fire mode ready.
void fill_meter(Game& game, double points);

}  // namespace acornaut
