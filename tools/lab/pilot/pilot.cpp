// Plays routes with nothing but the keys. A route's lines are described in docs/content.md.
#include <fstream>
#include <iostream>
#include <sstream>

#include "bosses/boss.h"
#include "core/hero/hero.h"
#include "flow/save/save_file.h"
#include "items/inventory/kinds.h"
#include "lab/commands.h"
#include "lab/key_script.h"
#include "lab/lab_rooms.h"
#include "lab/pictures.h"
#include "lab/pilot/search.h"
#include "platform/content_error.h"
#include "world/containers/container.h"

namespace acornaut::lab {
namespace {

constexpr int patience = 3000;
/// A fight that has not been won in so many frames is lost.
constexpr int longest_fight = 18000;
/// A ride that has not reached the star in so many frames has lost its mount.
constexpr int longest_ride = 3000;
constexpr double height_weight = 0.3;
constexpr int low_health = 2 * health_per_heart;
/// A wound dealt with what is brought blows up by him: the blast must leave him whole.
constexpr int wound_aftermath = 30;

/// What one stay in a room took.
struct Stay {
    Room room;
    long entered = 0;
    long frames = 0;
    int deaths = 0;
    int health = 0;       ///< As he left.
    std::string carried;  ///< What he carried as he left, besides his health.
};

/// Lives, coins, items and weapons, so that a run that sticks shows what it brought; in the Time Trial, the clock.
std::string carried_by(const Globals& global) {
    std::ostringstream out;
    out << global.lives << (global.lives == 1 ? " life, " : " lives, ") << global.money << " coins";
    if (global.mode == Mode::time && global.time != clock_not_started) out << ", " << global.time << " s left";
    for (const Kind item : global.items) {
        if (item != Kind::no_item) out << ", " << Item_message(item);
    }
    for (int slot = 0; slot < std::ssize(global.weapons); ++slot) {
        const WeaponSlot& weapon = global.weapons[slot];
        if (weapon.kind == Kind::none) continue;
        out << ", " << (slot == global.gun ? "in hand " : "") << Item_message(weapon.kind) << ' ' << weapon.ammunition;
    }
    return out.str();
}

const boss* boss_of(const Game& game) { return game.first<boss>(); }

/// The boss's life, or 0 once it is gone.
int boss_life(const Game& game) {
    const boss* foe = boss_of(game);
    return foe && foe->life > 0 ? foe->life : 0;
}

TypeId known_type(const std::string& name) {
    const TypeId type = type_named(name);
    if (!type) throw std::runtime_error("there is no object type " + name);
    return type;
}

/// Steps that look for something in the room.
bool acts_in_room(const std::string& verb) {
    constexpr std::array<std::string_view, 7> looking{"go", "lift", "open", "ride", "fight", "wound", "dodge"};
    return std::ranges::find(looking, verb) != looking.end();
}

class Pilot {
public:
    Pilot(const LabRooms& rooms, int seed) : rooms(rooms), game({&rooms}, seed) {}

    const LabRooms& rooms;
    Game game;
    KeyFrames pressed;
    /// The route led to a room that is not built yet, and can go no further.
    bool at_unbuilt_room = false;

    void begin(Room room) {
        at_unbuilt_room = false;
        game.begin(room);
        stay = {.room = room, .entered = game.rooms_entered()};
        plays_in(room);
    }

    /// The route goes on in this room: its own, or the last that it expected.
    void plays_in(Room room) {
        playing_in = room;
        passed_over = false;
    }

    /// False if it could not be done.
    bool obey(const std::string& line) {
        std::istringstream words(line);
        std::string verb;
        words >> verb >> std::ws;
        if (!verb.empty()) heal_if_low();
        std::string rest(std::istreambuf_iterator<char>(words), {});
        while (!rest.empty() && rest.back() == ' ') rest.pop_back();
        std::istringstream numbers(rest);
        if (verb.empty()) return true;
        // A way out found on the way to a point, or a stage that ended early, passes over the rest of the room: so
        // that it is not passed over unseen, the first step left out is named.
        if (acts_in_room(verb) && !passed_over && (game.room() != playing_in || game.change_pending())) {
            passed_over = true;
            std::cout << name_of(playing_in) << " was left before \"" << verb << ' ' << rest
                      << "\", which is passed over with the steps after it\n";
        }
        if (Point goal; verb == "go" && numbers >> goal.x >> goal.y) return go(goal);
        if (verb == "go") return go_to(known_type(rest));
        if (verb == "lift") return lift(known_type(rest));
        if (verb == "ride") return ride(known_type(rest));
        if (verb == "open") return open(known_type(rest));
        if (verb == "press") return press(parse_keys(rest, "route"));
        if (int times; verb == "repeat" && numbers >> times >> std::ws) {
            const std::string step(std::istreambuf_iterator<char>(numbers), {});
            for (int time = 0; time < times; ++time) {
                if (!obey(step)) return false;
            }
            return true;
        }
        if (long frames; verb == "watch" && numbers >> frames) {
            const long until = game.frame() + frames;
            return watch([&] { return game.frame() >= until; });
        }
        if (verb == "watch") return watch([this] { return game.hero().in_control(); });
        if (verb == "expect" && rest.starts_with("saved ")) return expect_saved(rest.substr(6));
        if (verb == "expect") return expect(rest);
        if (Point spot; verb == "fight" && numbers >> spot.x >> spot.y) return fight(spot);
        if (verb == "fight" && rest.empty()) return fight();
        if (verb == "fight" && rest.starts_with("near ")) return fight_near(known_type(rest.substr(5)));
        if (verb == "fight") {
            std::istringstream words(rest);
            std::string kind;
            int how_many = 0;
            words >> kind;
            return fight(known_type(kind), words >> how_many ? std::optional(how_many) : std::nullopt);
        }
        if (long frames; verb == "dodge" && numbers >> frames) return dodge(frames);
        if (verb == "wound") return wound(rest == "holding");
        throw std::runtime_error("unknown step " + verb);
    }

    /// After a death, waits for the last save to come back. True if it put the hero in that room again, in control.
    bool come_back_to(Room room) {
        // On his last heart, where every way he can see ends in a blow, he takes it as a player would, and comes back.
        for (int waited = 0; !game.hero().dead() && game.global.health <= health_per_heart && waited < patience;
             ++waited) {
            advance({});
        }
        if (!game.hero().dead()) return false;
        const long entered = game.rooms_entered();
        for (int waited = 0; waited < patience && (game.rooms_entered() == entered || game.change_pending());
             ++waited) {
            advance({});
        }
        if (game.room() != room || game.hero().dead()) return false;
        return watch([this] { return game.hero().in_control(); });
    }

    /// Says how the stay in the room went, once it is over or the run ends.
    void report_stay() const {
        std::cout << name_of(stay.room) << ": " << stay.frames << " frames, " << stay.deaths
                  << (stay.deaths == 1 ? " death" : " deaths") << ", health " << stay.health << ", " << stay.carried
                  << '\n'
                  << std::flush;
    }

private:
    Stay stay;
    long next_use = 0;         ///< Before this frame he tries no item again.
    Room playing_in{};         ///< The room that the route's steps are for.
    bool passed_over = false;  ///< The steps for it are being passed over, since it was left.

    void advance(KeySet keys) {
        const bool was_dead = game.hero().dead();
        game.advance({.down = keys});
        pressed.push_back(keys);
        if (game.rooms_entered() != stay.entered) {
            report_stay();
            stay = {.room = game.room(), .entered = game.rooms_entered()};
        }
        ++stay.frames;
        if (!game.change_pending()) {
            stay.health = game.global.health;
            stay.carried = carried_by(game.global);
        }
        if (!was_dead && game.hero().dead()) {
            ++stay.deaths;
            // With the one life of YOLO the game is over, however the route would go on.
            if (game.global.mode == Mode::yolo) {
                report_stay();
                throw std::runtime_error("died in YOLO, which ends the game, in " + std::string(name_of(game.room())) +
                                         " at " + std::to_string(whole(game.hero().x)) + "," +
                                         std::to_string(whole(game.hero().y)));
            }
        }
    }

    /// The next frame would open a room that has no file: the keys that lead out of the room stop there.
    bool bound_for_unbuilt_room() const {
        return game.change_pending() && !std::filesystem::exists(rooms.file_of(game.heading_for()));
    }

    /// On his last hearts he uses what he holds that heals or guards him, as a person would: a heart, or else the
    /// longer health bar, invincibility or the shield. An item that cannot be used yet is left for a while.
    void heal_if_low() {
        if (game.global.health > low_health || !game.hero().in_control() || game.change_pending() ||
            game.frame() < next_use)
            return;
        constexpr Key slot_keys[]{Key::digit1, Key::digit2, Key::digit3};
        for (const Kind kind : {Kind::heart, Kind::health, Kind::invincibility, Kind::shield}) {
            const auto item = std::ranges::find(game.global.items, kind);
            if (item == game.global.items.end()) continue;
            const Key key = slot_keys[item - game.global.items.begin()];
            const ItemSlots before = game.global.items;
            press({key, key, key, {}, {}, {}});
            if (game.global.items == before) next_use = game.frame() + 300;
            return;
        }
    }

    bool press(const KeyFrames& frames) {
        for (const KeySet keys : frames) {
            if (bound_for_unbuilt_room()) break;
            advance(keys);
        }
        return !game.hero().dead();
    }

    /// To stand by the nearest thing of a kind, which may have moved since the room was made.
    bool go_to(TypeId kind) {
        const Object* thing = game.nearest(kind, game.hero().position());
        if (!thing) return false;
        const Point at = thing->position();
        Goal reach = stand_at(at);
        reach.arrived = [at, kind](const Game& copy) {
            const Hero& hero = copy.hero();
            const Object* thing = copy.nearest(kind, hero.position());
            return hero.grounded() && hero.in_control() && thing && hero.meets(*thing) &&
                   distance_between(hero.position(), at) < 24;
        };
        return go(reach);
    }

    /// Goes to the nearest thing of a kind and picks it up.
    bool lift(TypeId kind) {
        // What is yet to be brought, he waits for out of harm's way, however long a scene before it took.
        for (int waited = 0; !game.nearest(kind, game.hero().position()) && waited < patience; waited += 24) {
            if (!dodge(24)) return false;
        }
        for (int tries = 0; tries < 3; ++tries) {
            if (!go_to(kind) || !press(parse_keys("3 -; 3 up; 3 -", "lift"))) return false;
            if (game.hero().pickedup) return true;
        }
        return false;
    }

    /// Lands on the nearest closed one of a kind of chest, which opens as he lands on it, by sight rather than by a
    /// jump timed for one way of coming there.
    bool open(TypeId kind) {
        const auto closed = [](const Object& one) { return !static_cast<const Container&>(one).opened; };
        const Object* chest = game.nearest(kind, game.hero().position(), closed);
        if (!chest) return false;
        const Point lid{chest->x, double(chest->box().top)};
        const Goal opening{
            .distance = [lid](const Game& copy) { return distance_between(copy.hero().position(), lid); },
            .arrived =
                [chest = Subject(*chest)](const Game& copy) {
                    const Object* seen = copy.find(chest);
                    return !seen || static_cast<const Container*>(seen)->opened;
                },
            .hands_still = true};
        return go(opening);
    }

    /// Jumps onto the chest beside him, and bounces on the nearest thing of a kind that comes out of it, keeping over
    /// it wherever it flies, until the world's star is his. Only a normal game has a star to take, and a Starman to
    /// bring him to it.
    bool ride(TypeId kind) {
        if (game.global.mode != Mode::normal || game.global.star) return true;
        const Object* chest = game.nearest(known_type("Chest"), game.hero().position());
        if (!chest) return false;
        // Till his mount comes out he makes for the top of the chest, which opens as he lands on it.
        const auto over_it = [kind, lid = Point{chest->x, chest->box().top}](const Game& copy) {
            const Point hero = copy.hero().position();
            const Object* mount = copy.nearest(kind, hero);
            if (!mount) return distance_between(hero, lid);
            return std::abs(mount->x - hero.x) + height_weight * std::abs(mount->box().top - hero.y);
        };
        const Goal riding{.distance = over_it,
                          .arrived = [](const Game& copy) { return copy.global.star; },
                          .hands_still = true,
                          .patience = 800,
                          .horizon = 48};
        bool mounted = false;
        for (long began = game.frame(); game.frame() - began < longest_ride;) {
            if (game.global.mode != Mode::normal || game.global.star) return true;
            // He waits for his mount to come out, and fails if it leaves without him.
            const bool there = game.nearest(kind, game.hero().position());
            if (mounted && !there) return false;
            mounted = there;
            const auto way = find_way(game, riding);
            if (!way || way->empty() ||
                !press({way->begin(), way->begin() + std::min<std::ptrdiff_t>(std::ssize(*way), 24)}))
                return false;
        }
        return false;
    }

    /// The way found ends where the room is left, even in the middle of a move.
    bool go(const Goal& goal) {
        const auto way = find_way(game, goal);
        if (!way) return false;
        for (const KeySet keys : *way) {
            if (game.change_pending()) break;
            advance(keys);
        }
        return !game.hero().dead();
    }

    bool go(Point goal) { return go(stand_at(goal)); }

    /// The boss is gone and the hero free, or the game has left the arena, as a Time Trial does at once.
    std::function<bool()> won_fight() {
        return [this, arena = game.room()] {
            return game.room() != arena || (!boss_of(game) && game.hero().in_control());
        };
    }

    /// Wears the boss down, one wound at a time, by looking ahead for the stomps and shots that hurt it. Given a spot,
    /// he waits near it rather than going after the boss, for a boss that is fought from afar.
    bool fight(std::optional<Point> spot = {}) { return struggle(boss_of, boss_life, won_fight(), spot); }

    /// The same, keeping by the nearest thing of a kind rather than going after the boss, for a boss that can be hurt
    /// only once that thing is broken.
    bool fight_near(TypeId kind) {
        return struggle([kind](const Game& copy) { return copy.nearest(kind, copy.hero().position()); }, boss_life,
                        won_fight());
    }

    /// He comes through so many frames of standing by unhurt, as after a blast that he has set off.
    static bool unhurt_after(const Game& from, int frames) {
        Game copy(from);
        copy.shows_particles = false;
        for (int frame = 0; frame < frames && !copy.change_pending(); ++frame) copy.advance({});
        return !copy.hero().dead() && copy.global.health >= from.global.health;
    }

    /// One wound of the boss, for a boss that takes its wounds from what is brought to the hero.
    bool wound(bool holding) {
        const boss* foe = boss_of(game);
        if (!foe) return false;
        const int before = foe->life;
        return struggle(
            boss_of,
            [before](const Game& copy) {
                const boss* now = boss_of(copy);
                return now && now->life >= before ? 1 : 0;
            },
            [] { return true; }, {}, holding, wound_aftermath);
    }

    /// The same against every one of a kind of enemy in the room.
    bool fight(TypeId kind, std::optional<int> how_many) {
        const auto count = [kind](const Game& copy) {
            int count = 0;
            for ([[maybe_unused]] const Object& one : copy.each(kind)) ++count;
            return count;
        };
        const int spared = how_many ? std::max(0, count(game) - *how_many) : 0;
        return struggle([kind](const Game& copy) { return copy.nearest(kind, copy.hero().position()); },
                        [=](const Game& copy) { return std::max(0, count(copy) - spared); },
                        [this] { return game.hero().in_control(); });
    }

    /// Looks a little ahead, again and again, for what lowers `left`, making for `foe`; then waits for `over`.
    bool struggle(const std::function<const Object*(const Game&)>& foe, const std::function<int(const Game&)>& left,
                  const std::function<bool()>& over, std::optional<Point> spot = {}, bool holding = false,
                  int aftermath = 0) {
        for (long began = game.frame(); game.frame() - began < longest_fight;) {
            heal_if_low();
            const int now = left(game);
            if (now == 0) return watch(over);
            const Goal wound{
                .distance =
                    [&](const Game& copy) {
                        if (spot) return distance_between(copy.hero().position(), *spot);
                        const Object* target = foe(copy);
                        if (!target) return 0.;
                        // Getting under or over it matters more than getting up to it.
                        const Point hero = copy.hero().position();
                        return std::abs(target->x - hero.x) + height_weight * std::abs(target->box().top - hero.y);
                    },
                .arrived =
                    [&](const Game& copy) { return left(copy) < now && (!aftermath || unhurt_after(copy, aftermath)); },
                .armed = true,
                .hands_still = holding,
                .patience = 800,
                .horizon = 48,
                .effort_cost = 30};
            // Only the first steps are taken before looking again, so that what comes after them has been seen.
            const auto way = find_way(game, wound);
            if (!way || !press({way->begin(), way->begin() + std::min<std::ptrdiff_t>(std::ssize(*way), 24)}))
                return false;
        }
        return false;
    }

    /// Keeps out of harm's way for so many frames, looking a little ahead again and again, as while a boss is
    /// beyond his reach until someone brings him the means.
    bool dodge(long frames) {
        for (long left = frames; left > 0;) {
            heal_if_low();
            const Goal unharmed{.distance = [](const Game&) { return 0.; },
                                .arrived = [](const Game&) { return false; },
                                .hands_still = true,
                                .patience = 800,
                                .horizon = 48};
            const auto way = find_way(game, unharmed);
            if (!way || way->empty()) return false;
            const std::ptrdiff_t steps = std::min<std::ptrdiff_t>({std::ssize(*way), 24, left});
            if (!press({way->begin(), way->begin() + steps})) return false;
            left -= steps;
        }
        return true;
    }

    /// Reads on through whatever is said.
    bool watch(const std::function<bool()>& over) {
        for (int waited = 0; waited < patience; ++waited) {
            advance(waited % 6 < 3 ? KeySet() : KeySet(Key::enter));
            if (game.hero().dead()) return false;
            if (over()) return true;
        }
        return false;
    }

    /// "Time level4 1": the save file holds that value under that section and key, as a record the run has made.
    bool expect_saved(const std::string& words) {
        std::istringstream parts(words);
        std::string section, key, value;
        if (!(parts >> section >> key >> value))
            throw std::runtime_error("expect saved wants a section, a key, a value");
        const std::string found = read_save_file(game).text(section, key, "nothing");
        if (found != value) {
            throw std::runtime_error("the save file holds " + found + " under [" + section + "] " + key + ", not " +
                                     value);
        }
        return true;
    }

    /// A room that has no file yet ends the route as soon as the game asks for it, so that routes can be written
    /// before the rooms they lead to.
    bool expect(const std::string& name) {
        if (name.empty()) {
            const long entered = game.rooms_entered();
            if (!watch([&] { return game.rooms_entered() != entered; })) return false;
            plays_in(game.room());
            return true;
        }
        const auto room = room_named(name);
        if (!room) throw std::runtime_error("there is no room " + name);
        if (std::filesystem::exists(rooms.file_of(*room))) {
            if (!watch([&] { return game.room() == *room; })) return false;
            plays_in(*room);
            return true;
        }
        // A way out found by `go` may already have asked for the room.
        if (!game.change_pending() && !watch([&] { return game.change_pending(); })) return false;
        std::cout << name_of(game.room()) << " leads to " << name << ", which is not built yet\n";
        at_unbuilt_room = true;
        return true;
    }
};

/// The route's lines, without their remarks.
std::vector<std::string> steps_of(const std::filesystem::path& route) {
    std::ifstream lines(route);
    if (!lines) throw ContentError(route, "cannot be read");
    std::vector<std::string> steps;
    for (std::string line; std::getline(lines, line);) steps.push_back(line.substr(0, line.find('#')));
    return steps;
}

/// The step to go on from after a death: the `go` whose point lies nearest the place where the hero came back.
std::size_t resumption(const std::vector<std::string>& steps, Point back_at) {
    std::size_t best = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        std::istringstream words(steps[i]);
        std::string verb;
        Point point;
        if (!(words >> verb >> point.x >> point.y) || verb != "go") continue;
        if (const double distance = distance_between(point, back_at); distance < nearest) {
            nearest = distance;
            best = i;
        }
    }
    return best;
}

/// Plays one route on from where the game stands. Throws where it sticks. A player who dies comes back at the last
/// save, and so does the pilot: if that is in the route's own room, it goes on from the step nearest that place.
void fly(Pilot& pilot, const std::filesystem::path& route) {
    constexpr int most_returns = 2;
    const std::string name = route.stem();
    const Room room = pilot.game.room();
    const auto steps = steps_of(route);
    pilot.plays_in(room);
    std::size_t step = 0;
    for (int returns = 0; step < steps.size(); ++step) {
        bool done = false;
        try {
            done = pilot.obey(steps[step]);
        } catch (const std::runtime_error& error) {
            throw ContentError(route, int(step) + 1, error.what());
        }
        if (done && pilot.at_unbuilt_room) return;
        if (done) continue;
        if (returns < most_returns && pilot.come_back_to(room)) {
            ++returns;
            pilot.plays_in(room);
            step = resumption(steps, pilot.game.hero().position()) - 1;
            std::cout << name << ": back at the last save after a death, going on from line " << step + 2 << '\n';
            continue;
        }
        const auto picture = std::filesystem::temp_directory_path() / (name + "-stuck.png");
        Camera().save_shot(pilot.game, picture);
        const Hero& hero = pilot.game.hero();
        pilot.report_stay();
        throw ContentError(route, int(step) + 1,
                           "stuck in " + std::string(name_of(pilot.game.room())) + " at " +
                               std::to_string(whole(hero.x)) + "," + std::to_string(whole(hero.y)) + "; see " +
                               picture.string());
    }
}

}  // namespace

int pilot_command(Arguments& arguments) {
    const int seed = arguments.number("--seed", 1);
    const auto record = arguments.option("--record");
    const auto start = arguments.numbers("--at", 2);
    const auto left_out = arguments.repeated_option("--without");
    LabRooms rooms;
    Pilot pilot(rooms, seed);
    bool first = true;
    std::string last_room;
    // Each route plays on from where the one before it left the game; a route for another room starts it afresh.
    // The keys are kept also when a route sticks, to see where it went.
    const auto keep_keys = [&] {
        if (record && !(std::ofstream(*record) << format_keys(pilot.pressed) << std::flush))
            throw ContentError(*record, "cannot be written");
    };
    for (const auto& route : arguments.operands(1, SIZE_MAX)) {
        const std::string name = std::filesystem::path(route).stem();
        const Room room = rooms.open(name);
        if (first || pilot.at_unbuilt_room || pilot.game.room() != room) {
            // Kept keys replay one run from its first room, so they cannot hold a run begun again.
            if (!first && record) throw UsageError("--record keeps one run, but " + name + " would begin afresh");
            if (!first) std::cout << name << ": begun afresh, since the route before ends in " << last_room << '\n';
            // The first room may be played from elsewhere, or without some of its things.
            if (first && !start.empty()) rooms.move_hero(room, {double(start[0]), double(start[1])});
            for (const auto& type : first ? left_out : std::vector<std::string>()) rooms.leave_out(room, type);
            pilot.begin(room);
        }
        first = false;
        try {
            fly(pilot, route);
        } catch (const ContentError&) {
            keep_keys();
            throw;
        }
        last_room = name_of(pilot.game.room());
        if (last_room == name) pilot.report_stay();
    }
    keep_keys();
    return 0;
}

}  // namespace acornaut::lab
