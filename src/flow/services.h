// What the rest of the game asks of its flow: saving, loading, banners, and the menus.
#pragma once

#include "core/game.h"

namespace acornaut {

/// At game start: creates the file, or clears one from before there were slots. Returns the stored picture quality.
Graphics check_save_file(Game& game);
void store_graphics(Game& game);
/// The health that the hero comes back with after this death.
void store_respawn_health(Game& game);
/// Nothing if the slot holds no position inside this room.
std::optional<Point> saved_hero_position(Game& game);

/// Makes a `save_game`, which saves two frames later and says so.
void save_soon(Game& game);
/// Reads the current slot and goes to its room.
void GameLoad(Game& game);

/// Makes a `start_music`, which starts the room's own track, or the boss's during a fight.
void start_room_music(Game& game);
/// Makes a `level_name`.
void show_level_name(Game& game, std::string_view level, std::string_view name);

/// The pause keys: opens the pause menu unless a panel is up, or on the title screen goes back to the main menu.
void press_pause(Game& game);
/// Returns the number of pearls so far. The hundredth ends the bonus stage, with its sound.
int count_bonus_pearl(Game& game);
/// The hero has left a bonus room.
void end_bonus_stage(Game& game);

}  // namespace acornaut
