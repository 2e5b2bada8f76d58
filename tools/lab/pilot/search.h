// Finds the keys that take the hero somewhere, by trying short moves on copies of the game.
#pragma once

#include <functional>

#include "core/game.h"
#include "core/hero/hero.h"

namespace acornaut::lab {

using KeyFrames = std::vector<KeySet>;

/// A step of a search: keys held for a few frames, then others for as many.
struct Move {
    KeySet first_half, second_half;
};
inline constexpr int frames_per_half = 3;

/// What a player might do next from where the hero is: walk, jump and jump again, duck or climb, each to the left,
/// to the right or neither; armed, throw or fire too. A held hero only reads on through what is said.
std::vector<Move> moves_for(const Hero& hero, bool armed, bool hands_still);

/// What a search is after. The pilot ranks each try by how far it still is, and stops at the first that has arrived.
struct Goal {
    std::function<double(const Game&)> distance;
    std::function<bool(const Game&)> arrived;
    /// He may fire and throw on the way, as in a fight.
    bool armed = false;
    /// He neither lifts nor throws anything: what he carries he keeps.
    bool hands_still = false;
    /// How many tries it may keep before it gives up.
    int patience = 25000;
    /// If set, a search that runs out of patience settles for the best try at least so many frames on, so that a
    /// goal too far ahead to be seen is made for a little at a time.
    int horizon = 0;
    /// In pixels of distance, what a lost heart counts against a try.
    double heart_cost = 600;
    /// The same for each press of a key that does something other than move him, so that no shot is wasted, nor
    /// a signal given before its time.
    double effort_cost = 0;
};

/// A goal of standing at a point, or holding on there, or leaving the room.
Goal stand_at(Point goal);

/// Keys that bring the hero alive to the goal, or with a horizon nearer to it. They change at most every third frame,
/// as a person's might.
std::optional<KeyFrames> find_way(const Game& from, const Goal& goal);
inline std::optional<KeyFrames> find_way(const Game& from, Point goal) { return find_way(from, stand_at(goal)); }

}  // namespace acornaut::lab
