// An icon that grows and fades where an item was used or a prize was paid.
#pragma once

#include "core/game.h"

namespace acornaut {

void flourish_on_screen(Game& game, Kind kind, Point in_view);
void flourish_in_room(Game& game, Kind kind, Point at);

}  // namespace acornaut
