// The three item slots and the five weapon slots: filling, using, cycling and closing up.
#include "items/inventory/slots.h"

#include "core/console/console.h"
#include "core/effects/effects.h"
#include "items/inventory/flourish.h"
#include "items/inventory/kinds.h"
#include "items/power_ups/power_up.h"
#include "items/services.h"
#include "sprites/core/effects.h"

namespace acornaut {
namespace {

// Turns a search result into an index; the end iterator means that nothing was found.
std::optional<int> index_of(const auto& slots, auto place) {
    if (place == slots.end()) return std::nullopt;
    return static_cast<int>(place - slots.begin());
}

// Items take a free slot even if the same kind is already held. Weapons go first to the slot that
// holds their kind, so that ammunition adds up, and otherwise to a free one.
std::optional<int> slot_to_receive(const Globals& global, Kind kind) {
    if (!is_weapon(kind)) return item_slot_of(global, Kind::no_item);
    const auto held = weapon_slot_of(global, kind);
    return held ? held : weapon_slot_of(global, Kind::none);
}

void add_weapon(Game& game, int slot, Kind kind, int amount) {
    WeaponSlot& weapon = game.global.weapons.at(slot);
    // The old ammunition is read before the slot is overwritten: 20 held and 10 given make 30.
    weapon = {kind, weapon.ammunition + amount};
    if (slot == game.global.gun) {
        game.controller().pulse_weapon_icon();
        Gui_Part(game, weapon_icon_place + to_icon_centre,
                 {.sprite = Sprite::s_glow, .size = 0.8, .speed = 2, .count = 20});
    } else {
        // A weapon not in hand is marked at its own small place, 7 pixels apart: slot 3 lies at x
        // = 25 + 21 = 46.
        Gui_Part(game, {25 + 7 * slot, 63}, {.sprite = Sprite::s_ring, .size = 0.05, .growth = 0.02});
    }
}

void add_item(Game& game, int slot, Kind kind) {
    game.global.items.at(slot) = kind;
    game.controller().wobble_item_slot(slot);
    Gui_Part(game, item_icon_place(slot) + to_icon_centre, {.sprite = Sprite::s_ring, .size = 0.8, .growth = 0.02});
}

}  // namespace

std::optional<int> item_slot_of(const Globals& global, Kind kind) {
    return index_of(global.items, std::ranges::find(global.items, kind));
}

std::optional<int> weapon_slot_of(const Globals& global, Kind kind) {
    return index_of(global.weapons, std::ranges::find(global.weapons, kind, &WeaponSlot::kind));
}

// Tests whether a slot was found, not its number, so slot 0 counts as room. `Kind::none` always
// fits, in line with `Item_add`.
bool Item_check(const Globals& global, Kind kind) { return kind == Kind::none || slot_to_receive(global, kind); }

bool Item_add(Game& game, Kind kind, int amount) {
    if (kind == Kind::none) return true;
    const auto slot = slot_to_receive(game.global, kind);
    if (!slot) return false;
    if (is_weapon(kind)) {
        add_weapon(game, *slot, kind, amount);
    } else {
        add_item(game, *slot, kind);
    }
    return true;
}

bool Item_use(Game& game, int slot) {
    const Kind kind = game.global.items.at(slot);
    // A refused power-up leaves the item in its slot.
    if (!start_power_up(game, kind)) return false;
    game.global.items.at(slot) = Kind::no_item;  // the others keep their places
    // The firework is placed in the room, hence the view's corner; the flourish takes a place in
    // the view.
    Firework(game, game.view.corner() + item_icon_place(slot) + to_icon_centre, colour::cyan, colour::blue);
    flourish_on_screen(game, kind, item_icon_place(slot));
    game.audio.play(Sound::sound_itemuse);
    return true;
}

void Weapon_next(Globals& global) {
    const int slots = std::ssize(global.weapons);
    // Tries each other slot once, wrapping round: from slot 3 of 5 it looks at 4, 0, 1 and 2. If
    // all are empty, the gun stays.
    for (int ahead = 1; ahead < slots; ++ahead) {
        const int slot = (global.gun + ahead) % slots;
        if (global.weapons[slot].kind == Kind::none) continue;
        global.gun = slot;
        return;
    }
}

void Weapons_arrange(Game& game, int slot) {
    WeaponSlots& weapons = game.global.weapons;
    if (weapons.at(slot).ammunition > 0) return;
    // With slot 1 spent, slots 2 to 4 move to 1 to 3. The shift does not clear the last slot, so
    // that is done next.
    std::shift_left(weapons.begin() + slot, weapons.end(), 1);
    weapons.back() = {};
    // `gun` keeps its number and so now means the weapon that moved up. If none did, it returns to
    // the first slot.
    if (game.global.weapon().kind == Kind::none) game.global.gun = 0;
    game.audio.play(Sound::sound_switch);
    game.controller().pulse_weapon_icon();
}

}  // namespace acornaut
