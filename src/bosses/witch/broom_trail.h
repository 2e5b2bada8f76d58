/*
 * Emits four short-lived sparkles a call from a small area at the witch's back, a little below her
 * position.
 */
#pragma once

#include "core/actor.h"
#include "sprites/core/effects.h"

namespace acornaut {

/// One step's worth of the sparkle behind the witch's broom.
inline void sprinkle_broom_trail(const Actor& witch) {
    static constexpr ParticleLook sparkle{.sprite = Sprite::s_flare,
                                          .colour = {colour::white, colour::yellow},
                                          .size = {0.05, 0.1},
                                          .life = {10, 20},
                                          .alpha = {1, 0},
                                          .direction = {-30, 30},
                                          .speed = {1, 2}};
    // The sign turns the offset away from where she faces: at a facing of -1 the tail lies 45 to
    // her right.
    const double tail = -45 * witch.facing();
    witch.emit(Layer::rear, sparkle, {witch.beside(tail, 2), witch.beside(tail, 12)}, 4);
}

}  // namespace acornaut
