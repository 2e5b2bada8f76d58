// Whether the player has the game in hand, for the lab's commands that play on their own.
#pragma once

#include "core/game.h"
#include "core/hero/hero.h"
#include "core/panel.h"
#include "core/speech/dialog.h"
#include "story/woods/microwave.h"

namespace acornaut::lab {

/// He steers the hero, or the oven that the hero has been turned into. A hero who was thrown steers again once he
/// lands.
inline bool player_steers(const Game& game) {
    const Hero& hero = game.hero();
    const Microwave* oven = game.first<Microwave>();
    return (hero.in_control() && hero.blocked == blocked_free && hero.attack != attack_launched) ||
           (oven && oven->active);
}

/// Nobody holds the hero for good while a dialog, a panel or the title menu waits for the player, who may take as
/// long as he likes.
inline bool player_is_asked(const Game& game) {
    return game.exists<dialog>() || game.exists<Panel>() || game.room() == Room::Menu;
}

}  // namespace acornaut::lab
