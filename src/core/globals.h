// The state of a run: everything that outlives a room.
#pragma once

#include "core/inventory.h"
#include "core/level_memory.h"
#include "platform/mixer.h"

namespace acornaut {

enum class Mode { normal, time, yolo };
enum class Graphics { low, med, high };
/// What a finger holds on the touch pad.
enum class PadKey { none, left, right, up, down, A, B };
/// The stages of the fire mode.
enum Hyper { hyper_filling, hyper_ready, hyper_triggered, hyper_igniting, hyper_burning };

inline constexpr int health_per_heart = 10;
inline constexpr int normal_health = 60, upgraded_health = 90;
inline constexpr double full_meter = 206;
inline constexpr int clock_not_started = -4;
inline constexpr double music_gain = 0.7;

struct Globals {
    int health = normal_health;
    int lives = 3;
    int money = 0;

    ItemSlots items{Kind::no_item, Kind::no_item, Kind::no_item};
    WeaponSlots weapons;
    int gun = 0;  ///< The current weapon slot.

    double score1 = 0;  ///< The vimble meter, up to `full_meter`.
    Hyper hyper = hyper_filling;

    int bonus = 0;      ///< Diamonds carried.
    bool star = false;  ///< This world's star is taken.
    /// What this world has offered so far, and what was taken of it.
    int totenemies = 0, totcoins = 0, totfruit = 0;
    int statkills = 0, statcoins = 0, statfruit = 0, statbonus = 0;

    Mode mode = Mode::normal;
    int time = clock_not_started;  ///< Seconds left in the Time Trial.

    LevelMemory save;
    int savename = 0;     ///< The save slot, 0 to 2.
    bool load = false;    ///< From loading a slot until its room starts.
    bool memory = false;  ///< The old man's hut has been visited.

    Voice music = Voice::none;
    SoundId musicname;
    bool backshift = true;  ///< The first three backgrounds move with the view.
    Graphics graphics = Graphics::high;
    bool pc = true;  ///< Played with a keyboard rather than by touch.
    std::array<PadKey, 2> device{};

    WeaponSlot& weapon() { return weapons.at(gun); }
};

}  // namespace acornaut
