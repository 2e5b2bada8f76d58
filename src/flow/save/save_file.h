// The layout of "data.ini": three slots, each in two sections, and the records that live across them.
#pragma once

#include <functional>

#include "core/game.h"

namespace acornaut {

inline constexpr int save_slots = 3;

/// "Data", "Data1" or "Data2".
std::string data_section(int slot);
std::string memory_section(int slot);

/// Empty if there is no file.
IniDocument read_save_file(Game& game);
/// Reads, changes and writes the file. False if it could not be written.
bool edit_save_file(Game& game, const std::function<void(IniDocument&)>& change);

bool slot_is_empty(const IniDocument& file, int slot);

/// Changes the lives of the current slot and nothing else. An empty slot stays empty.
void store_lives(Game& game, int lives);

std::string_view name_of(Mode mode);
/// "normal" for any other word.
Mode mode_named(std::string_view name);

/// Writes the current slot. False if it could not, or must not because the hero is dead.
bool GameSave(Game& game);

}  // namespace acornaut
