// What the mansion's inhabitants share.
#pragma once

#include "core/actor.h"
#include "sprites/core/effects.h"

namespace acornaut {

namespace depths {
/// Torches and the count show through the dark, so the player has something to steer by.
inline constexpr int darkness = -40, torchlight = -45, count = -50;
}  // namespace depths

/// The smoke in which they come and go, from `reach` to each side of a spot up to `height` above it.
inline void puff_of_smoke(const Actor& maker, Point foot, double reach, double height, int puffs = 15) {
    static constexpr ParticleLook smoke{.sprite = Sprite::s_puff,
                                        .colour = {colour::grey, colour::light_grey},
                                        .size = {0.3, 0.6},
                                        .life = {30, 50},
                                        .alpha = {1, 0},
                                        .direction = {80, 110},
                                        .speed = {0.2, 0.8},
                                        .wiggle = {.size = 0.05, .speed = 0.1, .direction = 0.1}};
    maker.emit(Layer::front, smoke, {foot - Point{reach, height}, foot + Point{reach, 0}}, puffs);
}

}  // namespace acornaut
