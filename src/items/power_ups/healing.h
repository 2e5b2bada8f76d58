// What the heart, regeneration and the fairy have in common.
#pragma once

#include "core/game.h"

namespace acornaut {

/// Six hearts, or nine with the increased health bar.
int full_health(const Game& game);
/// Fills every heart, and lets the hero blink unharmed for a moment.
void heal_fully(Game& game);

/// The hero's lower body.
Region around_hero(const Game& game);
void emit_healing_sparkles(Game& game, double count = 1);

/// Flips the white flash over the hearts: call it in every step.
void flash_hearts(Game& game);
void stop_flashing_hearts(Game& game);

}  // namespace acornaut
