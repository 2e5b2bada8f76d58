// The green smoke of the old man's cauldron, which he also comes and goes in.
#pragma once

#include "sprites/core/effects.h"
#include "story/kit/scene.h"

namespace acornaut {

constexpr ParticleLook hut_smoke(Spread speed = {0.2, 0.8}) {
    return {.sprite = Sprite::s_puff,
            .colour = {colour::lime, colour::grey},
            .size = {0.3, 0.6},
            .life = {90, 120},
            .alpha = {0.7, 0},
            .direction = {80, 110},
            .speed = speed,
            .stretch = {0.5, 1},
            .wiggle = {.size = 0.05, .speed = 0.1, .direction = 0.1}};
}

}  // namespace acornaut
