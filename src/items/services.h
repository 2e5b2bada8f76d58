// What the hero, the controller, the furniture and the enemies ask of the items. Those who only need to know whether a
// power-up runs, or to make a collectible, declare its class and use `exists<T>()` or `create(type_of<T>(), at)`.
#pragma once

#include "core/game.h"

namespace acornaut {

/// Whether the inventory can take one.
bool Item_check(const Globals& global, Kind kind);
/// True if the slot's item was used up.
bool Item_use(Game& game, int slot);
/// Makes the next filled slot the current one.
void Weapon_next(Globals& global);
/// Closes up a weapon slot whose ammunition has run out.
void Weapons_arrange(Game& game, int slot);

/// Flies from the first point to the HUD, or waits in a bubble at the second if there is no room for it.
void give_item(Game& game, Kind kind, int amount, Point flies_from, Point waits_at);
void leave_in_bubble(Game& game, Kind kind, int amount, Point at);

/// The moment of the hero's shot when his hands are empty: fires what there is to fire, and spends the ammunition.
void fire_weapon(Game& game, bool aiming_up);
/// A `Spikey` that hurts the hero.
void throw_shard(Game& game, Point from, double direction, double speed);
/// One `Coin` of a burst. Its vertical speed is halved in water.
void toss_coin(Game& game, Point from, Point speed);

void end_power_ups(Game& game);
/// Writes those that run into the level memory, and starts those that it lists.
void store_power_ups(Game& game);
void restore_power_ups(Game& game);

struct Offer {
    Kind kind = Kind::none;
    int price = 0;
    int amount = 1;
};
using Stock = std::array<Offer, 4>;
void open_shop(Game& game, Point at, const Stock& stock);

struct Barter {
    std::string message;
    Kind asked = Kind::none;
    int asked_amount = 0;
    Kind given = Kind::none;
    int given_amount = 0;
};
void open_trader(Game& game, Point at, const Barter& barter);

}  // namespace acornaut
