// Writing a run into its slot and reading it back. Whatever is read is checked: anybody can edit the file.
#include "core/hero/hero.h"
#include "flow/save/save_file.h"
#include "flow/services.h"
#include "items/services.h"
#include "sounds.h"

namespace acornaut {
namespace {

constexpr int slot_version = 2;
// The most that a count read back may be. A larger number in the file is refused, so coins of
// 1000001 come back as the fallback, 0.
constexpr int largest_count = 1'000'000;

/// The name that stands for an empty weapon slot: any sprite's that is no kind's icon.
constexpr std::string_view no_weapon = "s_bbox";

// Ties a key in the file to the member of Globals that holds its value. Writing and loading both
// walk the one table below, so a statistic added there is saved and restored without further code.
struct Count {
    std::string_view key;
    int Globals::*field;
};

constexpr Count statistics[]{
    {"Total enemies", &Globals::totenemies},  {"Total coins", &Globals::totcoins},
    {"Total fruit", &Globals::totfruit},      {"Collected coins", &Globals::statcoins},
    {"Collected bonus", &Globals::statbonus}, {"Collected kills", &Globals::statkills},
    {"Collected fruit", &Globals::statfruit},
};

std::string item_key(std::size_t slot) { return "item" + std::to_string(slot); }
std::string weapon_key(std::size_t slot) { return "weapon" + std::to_string(slot); }

// Each key set here has a reader further down that expects the same spelling and the same section.
// Whoever renames a key must change both sides, or the reader will fall back to its default.
void write_run(IniDocument& file, const Game& game) {
    const Globals& global = game.global;
    const auto set = [&, section = data_section(global.savename)](std::string_view key, auto value) {
        file.set(section, key, value);
    };
    set("xpos", game.hero().x);
    set("ypos", game.hero().y);
    set("level", name_of(game.room()));
    set("mode", name_of(global.mode));
    set("time", global.time);
    set("health", global.health);
    set("music", global.musicname ? global.musicname->name : "none");
    set("coins", global.money);
    set("gun", global.gun);
    set("hyper", global.hyper);
    set("bonus", global.bonus);
    set("star", global.star);
    for (const auto& [key, field] : statistics) set(key, global.*field);
    set("lives", global.lives);
    set("bgshift", global.backshift);
    set("score", global.score1);
    set("version", slot_version);

    // In the file, both lists end in one more entry, which is always empty.
    for (std::size_t slot = 0; slot <= global.items.size(); ++slot) {
        set(item_key(slot), icon_of(slot < global.items.size() ? global.items[slot] : Kind::no_item)->name);
    }
    for (std::size_t slot = 0; slot <= global.weapons.size(); ++slot) {
        const WeaponSlot weapon = slot < global.weapons.size() ? global.weapons[slot] : WeaponSlot{};
        set(weapon_key(slot), weapon.kind == Kind::none ? no_weapon : icon_of(weapon.kind)->name);
        set(weapon_key(slot) + "b", weapon.ammunition);
    }
    file.set(memory_section(global.savename), "save", serialise(global.save.entries()));
}

// Reads the file once, when it is made, and answers from that copy, so all values of one load come
// from the same state of the file. The slot number is fixed at that moment too.
class SlotReader {
public:
    explicit SlotReader(Game& game) : file_(read_save_file(game)), slot_(game.global.savename) {}

    std::string text(std::string_view key, std::string_view fallback = "") const {
        return file_.text(data_section(slot_), key, fallback);
    }
    // Gives nothing for text that is no number and for a number outside the range, both ends of
    // which are allowed. NaN fails the comparisons and is refused as well.
    std::optional<double> real(std::string_view key, double lowest, double highest) const {
        const auto value = text_to_real(text(key));
        return value && *value >= lowest && *value <= highest ? value : std::nullopt;
    }
    // A value out of range becomes the fallback; it is not moved to the nearest end. With a
    // highest of 3, a bonus of 7 is read as 0. The fallback itself is not checked against the
    // range.
    int count(std::string_view key, int fallback = 0, int highest = largest_count, int lowest = 0) const {
        return whole(real(key, lowest, highest).value_or(fallback));
    }
    LevelMemory memory() const { return LevelMemory(deserialise(file_.text(memory_section(slot_), "save", ""))); }

private:
    IniDocument file_;
    int slot_;
};

void read_inventory(const SlotReader& slot, Globals& global) {
    // Items keep their places: a name that is unknown, or that belongs to something other than an
    // item, leaves that one slot empty.
    for (std::size_t i = 0; i < global.items.size(); ++i) {
        const Kind kind = kind_with_icon(slot.text(item_key(i))).value_or(Kind::no_item);
        global.items[i] = is_item(kind) ? kind : Kind::no_item;
    }

    // Must be emptied before the loop, because the search for duplicates below looks through this
    // same list and would otherwise find the weapons of the run before.
    global.weapons = {};
    int filled = 0;
    // Weapons move up to close gaps. If the first entry has no ammunition and the second has 5,
    // the second lands in slot 0. A kind that turns up twice keeps its first entry only.
    for (std::size_t i = 0; i < global.weapons.size(); ++i) {
        Kind kind = kind_with_icon(slot.text(weapon_key(i))).value_or(Kind::acorns);
        if (!is_weapon(kind)) kind = Kind::acorns;
        const int ammunition = slot.count(weapon_key(i) + "b");
        const bool held_already = std::ranges::count(global.weapons, kind, &WeaponSlot::kind) > 0;
        if (ammunition > 0 && !held_already) global.weapons[filled++] = {kind, ammunition};
    }
    // The gun is an index into the filled slots. With two weapons, 0 and 1 are accepted and 2
    // becomes 0; with none, the maximum keeps the upper limit from falling to -1.
    global.gun = slot.count("gun", 0, std::max(0, filled - 1));
}

// An unknown name, or the name of a sound that is not music, is replaced by music_space. Only
// "none" gives silence.
SoundId read_music(const SlotReader& slot) {
    const std::string name = slot.text("music");
    if (name == "none") return {};
    const SoundId track = sound_named(name);
    return track && track->is_music ? track : Sound::music_space;
}

}  // namespace

// Refuses, with false, to save a hero who is dead or out of health. The power-ups are stored
// before writing, so that whatever this changes in the run still gets into the file.
bool GameSave(Game& game) {
    if (game.hero().dead() || game.global.health <= 0) return false;
    store_power_ups(game);
    return edit_save_file(game, [&game](IniDocument& file) { write_run(file, game); });
}

void GameLoad(Game& game) {
    if (game.change_pending()) return;
    game.audio.stop_all();
    // Has to come before the values are read: anything that ending the power-ups changes in
    // Globals is then overwritten by the slot.
    end_power_ups(game);

    const SlotReader slot(game);
    Globals& global = game.global;
    // The lowest accepted health is 1, so a 0 in the file cannot load a run that is over already.
    global.health = slot.count("health", health_per_heart, upgraded_health, 1);
    global.money = slot.count("coins");
    global.bonus = slot.count("bonus", 0, 3);
    global.mode = mode_named(slot.text("mode"));
    global.time = slot.count("time", 1, largest_count, clock_not_started);
    global.star = slot.count("star", 0, 1);
    // The range is checked before the cast, so no number above hyper_burning is ever turned into a
    // Hyper.
    global.hyper = static_cast<Hyper>(slot.count("hyper", hyper_filling, hyper_burning));
    for (const auto& [key, field] : statistics) global.*field = slot.count(key);
    // After a death, the life that it cost stays lost.
    if (!game.exists<HeroDie>()) global.lives = slot.count("lives");
    global.backshift = slot.count("bgshift", 1, 1);
    global.score1 = slot.real("score", 0, full_meter).value_or(0);
    global.musicname = read_music(slot);
    read_inventory(slot, global);

    global.load = true;
    global.save = slot.memory();
    // Runs after the memory has been replaced, so that it works on the loaded run and not on the
    // one just left.
    restore_power_ups(game);
    // A room name that is not known leads to the menu.
    game.go_to(room_named(slot.text("level")).value_or(Room::Menu));
}

std::optional<Point> saved_hero_position(Game& game) {
    const SlotReader slot(game);
    // Both limits are those of the room the game is in now, so this makes sense only once the
    // saved room has been entered. The height may reach one view above the room's top. If either
    // coordinate fails, neither is used.
    const auto x = slot.real("xpos", 0, game.room_width());
    const auto y = slot.real("ypos", -View::height, game.room_height());
    return x && y ? std::optional(Point{*x, *y}) : std::nullopt;
}

// Changes the health alone and leaves the rest of the slot as last saved, so the next GameLoad
// brings back that run with this health.
void store_respawn_health(Game& game) {
    const int health = game.global.save.holds("item_health") ? upgraded_health : normal_health;
    edit_save_file(game, [&](IniDocument& file) { file.set(data_section(game.global.savename), "health", health); });
}

}  // namespace acornaut
