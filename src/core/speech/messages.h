// Words that appear over the game without stopping it.
#pragma once

#include "core/game.h"

namespace acornaut {

/// The one hint near the top of the view. Call it every frame to keep it there. It does not wrap: break it with '#'.
void Message(Game& game, std::string_view text);
/// Names the keys or the touch buttons, whichever the player has.
inline void Message(Game& game, std::string_view for_keys, std::string_view for_touch) {
    Message(game, game.global.pc ? for_keys : for_touch);
}

/// A `textflash`: fills the view's width and shrinks away.
void announce(Game& game, std::string_view text);

/// A small speech icon (frame 0, 1 or 2) over the hero's head.
void Talk(Game& game, int icon, int frames);

}  // namespace acornaut
