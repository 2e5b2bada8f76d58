// What the soak watches for while it plays: a hero who is never given back, and objects that pile up.
#pragma once

#include <set>
#include <sstream>

#include "lab/steering.h"

namespace acornaut::lab {

/// Far longer than any scene keeps him, between its lines of dialog: a minute.
inline constexpr int longest_hold = 60 * WorldState::full_speed;

/// What a room's soak did, and the worst that it saw.
struct Tally {
    long frames = 0;
    int outings = 0, deaths = 0, saves = 0, loads = 0, panels = 0, gifts = 0, rooms_entered = 0;
    std::size_t most_objects = 0;
    int longest_hold = 0;

    std::string summary() const {
        std::ostringstream out;
        out << frames << " frames in " << outings << " outings, " << deaths << " deaths, " << saves << " saves, "
            << loads << " loads, " << panels << " pauses and shops, " << gifts << " gifts, " << rooms_entered
            << " rooms entered, at most " << most_objects << " objects, hero held at most " << longest_hold
            << " frames";
        return out.str();
    }
};

inline std::string where(const Game& game) {
    const Hero& hero = game.hero();
    return std::string(name_of(game.room())) + " at " + real_to_text(hero.x) + "," + real_to_text(hero.y);
}

/// The kinds of object around the hero, which may be what holds him.
inline std::string around_hero(const Game& game) {
    const Hero& hero = game.hero();
    std::set<std::string> names;
    for (const Object& object : game.each<Object>()) {
        if (&object != &hero && std::hypot(object.x - hero.x, object.y - hero.y) < 64)
            names.emplace(object.type()->name);
    }
    std::string list;
    for (const auto& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

/// Objects that pile up slowly, say one a minute, never reach a bound on their number in one run. So the fewest objects
/// of each stretch of frames are kept: if those rise stretch after stretch and by many in all, they grow without end.
class Census {
public:
    void count(const Game& game) {
        if (game.rooms_entered() != room_) {
            room_ = game.rooms_entered();
            lows_.clear();
            frames_ = 0;
        }
        const std::size_t now = game.object_count();
        if (frames_++ % stretch == 0) {
            lows_.push_back(now);
        } else {
            lows_.back() = std::min(lows_.back(), now);
        }
        if (lows_.size() <= rising_stretches + 1) return;
        const auto last = lows_.end() - 1;  // Still being counted.
        const auto first = last - rising_stretches;
        if (std::is_sorted(first, last) && *(last - 1) > *first + most_risen) {
            throw std::runtime_error("objects pile up in " + where(game) + ", from " + std::to_string(*first) + " to " +
                                     std::to_string(*(last - 1)) + " at the fewest");
        }
    }

    static constexpr int stretch = 1000;
    static constexpr std::ptrdiff_t rising_stretches = 8;
    static constexpr std::size_t most_risen = 100;

private:
    long room_ = -1;
    long frames_ = 0;
    std::vector<std::size_t> lows_;
};

/// Watches over one game: counts what happens to the hero, and fails if he is held for good.
class Watch {
public:
    void after_frame(const Game& game, Tally& tally) {
        const Hero& hero = game.hero();
        if (hero.dead() && !was_dead_) ++tally.deaths;
        was_dead_ = hero.dead();
        const bool panel = game.exists<Panel>();
        if (panel && !had_panel_) ++tally.panels;
        had_panel_ = panel;
        if (game.rooms_entered() != rooms_entered_) {
            tally.rooms_entered += rooms_entered_ > 0;
            rooms_entered_ = game.rooms_entered();
        }
        const bool held = !player_steers(game) && !player_is_asked(game);
        held_ = held ? held_ + 1 : 0;
        tally.longest_hold = std::max(tally.longest_hold, held_);
        if (held_ > longest_hold) {
            throw std::runtime_error("the hero is held for good in " + where(game) + " (" +
                                     std::string(hero.type()->name) + ", locked " + std::to_string(hero.blocked) +
                                     ", attack " + std::to_string(hero.attack) + "; near " + around_hero(game) + ")");
        }
    }

private:
    bool was_dead_ = false, had_panel_ = false;
    long rooms_entered_ = 0;
    int held_ = 0;
};

}  // namespace acornaut::lab
