/*
 * Runs the life of every power-up and finds its class by kind. start_power_up() looks the kind up
 * in members(), turns it down or creates the object, and on_create() then starts the clock,
 * announces it and calls begin(). Each step calls act(), and on_destroy() calls finish() and takes
 * the entry out of the save. store_power_ups() and restore_power_ups() carry the remaining frames
 * through the save, under the name of the type.
 */
#include "items/power_ups/power_up.h"

#include <cctype>

#include "core/console/console.h"
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "core/speech/messages.h"
#include "items/inventory/kinds.h"
#include "items/services.h"

namespace acornaut {

// type_of<>() and exists<>() need no more than the names, so the classes can stay in their own
// source files.
class Bovimax;
class item_ammo;
class item_boost;
class item_coin;
class item_fireballs;
class item_health;
class item_heart;
class item_invincibility;
class item_magnet;
class item_multiplyer;
class item_regen;
class item_shield;
class item_vortex;

namespace {

struct Member {
    Kind kind;
    TypeId type;
};

/// In the order in which a load brings them back.
auto members() {
    // The order shows on screen too: those restored first are the older ones, and
    // place_in_column() puts them higher.
    return std::to_array<Member>({
        {Kind::heart, type_of<item_heart>()},
        {Kind::regen, type_of<item_regen>()},
        {Kind::invincibility, type_of<item_invincibility>()},
        {Kind::ammo, type_of<item_ammo>()},
        {Kind::coin, type_of<item_coin>()},
        {Kind::fireballs, type_of<item_fireballs>()},
        {Kind::multiplyer, type_of<item_multiplyer>()},
        {Kind::magnet, type_of<item_magnet>()},
        {Kind::shield, type_of<item_shield>()},
        {Kind::health, type_of<item_health>()},
        {Kind::bovimax, type_of<Bovimax>()},
        {Kind::boost, type_of<item_boost>()},
        {Kind::vortex, type_of<item_vortex>()},
    });
}

std::string in_capitals(std::string_view text) {
    std::string capitals;
    // The letter is unsigned because std::toupper() is undefined for negative values other than
    // EOF.
    for (const unsigned char letter : text) capitals += static_cast<char>(std::toupper(letter));
    return capitals;
}

}  // namespace

void object_powerup::on_create() {
    // Those made with `until_ended` have no end to count down to, hence the checks of
    // running(runs_out) in blinks() and restore_power_ups().
    start(runs_out, frames_);
    announce(game(), in_capitals(Item_message(kind_)));
    begin();
}

void object_powerup::on_timer(TimerId timer) {
    if (timer == runs_out) destroy();
}

void object_powerup::on_step() {
    act();
    // While blinks() holds, alpha flips between 0 and 1 at every step; otherwise the icon is
    // solid.
    alpha = blinks() ? 1 - alpha : 1;
}

void object_powerup::on_destroy() {
    finish();
    global().save.erase_power_up(type()->name);
}

void object_powerup::on_draw(const Painter& painter) const {
    // Rows are 23 apart: the first icon stands at y 100, the third at 146.
    const Point place{2 + controller().offset, 100 + 23 * place_in_column()};
    hud_painter(painter, game()).sprite(icon_of(kind_), 0, place, {.alpha = alpha, .scale = {0.75, 0.75}});
}

Point object_powerup::at_hero() const { return hero().beside(0, -10); }

int object_powerup::place_in_column() const {
    int older = 0;
    for (const object_powerup& other : each<object_powerup>()) older += other.id() < id();
    return older;
}

bool start_power_up(Game& game, Kind kind) {
    // A second longer health bar would add nothing, so the item acts as a heart instead and still
    // counts as used.
    if (kind == Kind::health && game.exists<item_health>()) {
        game.create(type_of<item_heart>(), {});
        return true;
    }
    const auto all = members();
    const auto member = std::ranges::find(all, kind, &Member::kind);
    // The test for the end comes first, since `member` may only be read if the kind was found. One
    // that already runs is not started again.
    if (member == all.end() || game.first(member->type)) return false;
    if (kind == Kind::invincibility && game.global.hyper > hyper_ready) return false;
    if (kind == Kind::ammo && game.global.weapon().kind == Kind::none) {
        Message(game, "No weapon equipped!");
        return false;
    }
    game.create(member->type, {});
    return true;
}

void end_power_ups(Game& game) {
    game.wake_all<object_powerup>();
    game.destroy_all<object_powerup>();
}

void store_power_ups(Game& game) {
    for (const object_powerup& member : game.each<object_powerup>()) {
        // A heart has done its healing in begin(); bringing it back would fill the health again at
        // every load.
        if (member.is<item_heart>()) continue;
        game.global.save.store_power_up(member.type()->name, member.frames_left(object_powerup::runs_out));
    }
}

void restore_power_ups(Game& game) {
    for (const auto& [kind, type] : members()) {
        const auto frames = game.global.save.power_up_frames(type->name);
        if (!frames || kind == Kind::heart) continue;
        // Creation runs on_create() as for a fresh start, begin() included, with the full time.
        // The stored frames replace that time afterwards, and a stored 0 becomes 1.
        Object& member = game.create(type, {});
        // Whatever the file says, one that has an end keeps it.
        if (member.running(object_powerup::runs_out)) member.start(object_powerup::runs_out, std::max(1, *frames));
    }
}

namespace {
const auto definition = define<object_powerup, Actor>("object_powerup").depth(depths::hud).outlives_room();
}

}  // namespace acornaut
