/*
 * Flips through a table of prizes, ever more slowly, and hands over the one it stops on. The
 * `changes` timer drives it: change() restarts it with a longer wait until the wait passes
 * `slowest_change`, then starts `pays`, which fades the window out and leads to pay(). Only that
 * timer pays, so a window destroyed earlier gives nothing. Between rooms it keeps its place in the
 * view through `on_screen`.
 */
#include "items/trade/jackpot.h"

#include "core/hero/hero.h"
#include "items/inventory/flourish.h"
#include "items/services.h"
#include "sprites/items/trade.h"

namespace acornaut {
namespace {

struct Prize {
    Kind kind;
    int amount = 1;
};

// clang-format off
constexpr Prize prizes[]{
    {Kind::coins20, 20},
    // Each level brings one more row into play.
    {Kind::invincibility}, {Kind::trap, 10}, {Kind::magnet}, {Kind::acorns, 15}, {Kind::heart}, {Kind::shield},
    {Kind::bubble, 10}, {Kind::thunder, 10}, {Kind::regen}, {Kind::dart, 10}, {Kind::fireballs}, {Kind::ammo},
    {Kind::bomb, 10}, {Kind::health}, {Kind::spike, 10}, {Kind::vortex}, {Kind::dog, 5}, {Kind::three_lives, 3},
    {Kind::zap, 10}, {Kind::icebeam, 10}, {Kind::bovimax}, {Kind::rocket, 10}, {Kind::coins50, 50}, {Kind::magicbeam, 5},
};
// clang-format on
constexpr int prizes_per_level = 6;
constexpr int frames_per_pitch = 5;
// A full fade takes 20 frames, the same as the `pays` timer, so the window has faded out when the
// prize is handed over.
constexpr double slowest_change = 15, fade_per_frame = 0.05;

}  // namespace

void Jackpot::on_create() {
    alpha = 0;
    varsound = audio().loop(Sound::sound_bandit);
    start(changes, 1);
    // on_timer() has no case for it: change() only asks whether it still runs, and keeps the
    // fastest pace until it stops.
    start(slows_down, 40);
    start(pitch_drops, frames_per_pitch);
}

/// A game that is loaded or over pays nothing, nor does the title screen: what was won since the last save is lost with
/// the rest.
void Jackpot::on_room_start() {
    if (global().load || room() == Room::Menu || room() == Room::Level_go) destroy();
}

void Jackpot::on_begin_step() {
    // The exchange empties `on_screen`, so the move happens once per room.
    if (on_screen) move_to(view().corner() + *std::exchange(on_screen, std::nullopt));
}

void Jackpot::on_timer(TimerId timer) {
    switch (timer) {
        case changes: return change();
        case pays: return pay();
        case pitch_drops:
            pitch -= 0.01;
            audio().set_pitch(varsound, pitch);
            return start(pitch_drops, frames_per_pitch);
    }
}

void Jackpot::on_step() { approach(alpha, running(pays) ? 0 : 1, fade_per_frame); }

void Jackpot::on_draw(const Painter& painter) const {
    draw_self(painter);
    painter.sprite(icon_of(prizes[shown].kind), 0, icon_place());
}

void Jackpot::change() {
    if (time > slowest_change) {
        audio().stop(varsound);
        play(Sound::sound_item);
        return start(pays, 20);
    }
    // Draws again until the prize differs, so that each change can be seen. Level 1 draws from
    // places 0 to 6, the coins and the first row, and the clamp keeps any level inside the table.
    const int before = shown;
    while (shown == before) shown = random().between(0, prizes_per_level * std::clamp(level, 1, 4));
    // `time` is a double so that growth from 1 is not lost to rounding. After 29 such steps it is
    // about 15.9, and the next call stops the roulette.
    if (!running(slows_down)) time *= 1.1;
    start(changes, time);
}

void Jackpot::pay() {
    const auto [kind, amount] = prizes[shown];
    // Items and weapons go through the inventory, which may have no room for them. Lives and coins
    // are added to their counters directly.
    if (is_item(kind) || is_weapon(kind)) {
        give_item(game(), kind, amount, icon_place(), hero().beside(12, -30));
    } else {
        (kind == Kind::three_lives ? global().lives : global().money) += amount;
        flourish_in_room(game(), kind, icon_place());
    }
    destroy();
}

namespace {
const auto definition =
    define<Jackpot, Actor>("Jackpot").sprite(Sprite::Jackpot).depth(depths::hud_icon).outlives_room();
}

}  // namespace acornaut
