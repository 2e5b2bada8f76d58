// The puffs that an engine coughs out behind a car or a van.
#pragma once

#include "platform/particles.h"
#include "sprites/core/effects.h"

namespace acornaut {

inline constexpr ParticleLook exhaust{.sprite = Sprite::s_puff,
                                      .colour = {colour::white, colour::light_grey},
                                      .size = {0.05, 0.2},
                                      .life = {20, 40},
                                      .alpha = {0.5, 0},
                                      .direction = {0, 360},
                                      .speed = {0.2, 0.8},
                                      .gravity = 0.1f,
                                      .gravity_direction = heading::up,
                                      .wiggle = {.speed = 0.1f, .direction = 0.1f}};

}  // namespace acornaut
