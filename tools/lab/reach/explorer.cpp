#include "lab/reach/explorer.h"

#include <chrono>

#include "core/console/console.h"
#include "core/contracts/carried.h"
#include "core/contracts/enemy.h"
#include "core/speech/dialog.h"
#include "core/terrain/blocks.h"
#include "items/trade/stall.h"
#include "story/woods/microwave.h"

namespace acornaut::lab {
namespace {

using Clock = std::chrono::steady_clock;

/// How near two places are to be the same, and two vertical speeds. The oven hops by less than a cell, and a move of
/// crawling (2 px a frame) goes 12 px: with a whole cell, most would end where they began and be dropped as nothing
/// new.
constexpr double cell = 16, speed_step = 4, oven_cell = 4, crawl_cell = 8;
/// How far a throw is aimed, and how long its shot is followed to see what it hits.
constexpr double aim_across = 260, aim_level = 40, aim_up = 200, aim_up_across = 120;
constexpr int shot_frames = 30;
/// How long he may stand and wait for what moves near him, as a seesaw's weight or a platform on its way, in moves;
/// and how near.
constexpr int longest_wait = 40;
/// On a platform that travels, he may ride it there and back, as a lift that he boarded on its way down.
constexpr int longest_ride = 80;
constexpr double stirring_near = 160;
/// A platform that travels is waited for from farther off, as a lift from the foot of its shaft.
constexpr double platform_sighted = 320;
/// How far such a platform goes to have got somewhere else.
constexpr double platform_stage = 64;
/// How near something must be for him to put down what he carries by it.
constexpr double gadget_near = 32;

/// Calls every object's room start again in a copy, to see which of them the room's counts count.
std::vector<Counted> counted_in(const Game& game) {
    Game probe = game;
    probe.shows_particles = false;
    probe.wake_all<Object>();
    const console& counts = probe.controller();
    std::vector<Ref<>> objects;
    for (const Object& object : probe.each<Object>()) {
        if (&object != &counts) objects.emplace_back(object);
    }
    std::vector<Counted> counted;
    for (const Ref<> ref : objects) {
        Object* object = probe.find_even_asleep(ref);
        if (!object) continue;
        const int fruit = counts.fruitcount, enemies = counts.enemycount;
        const Actor* actor = dynamic_cast<const Actor*>(object);
        const enemy* foe = object->is<enemy>() ? static_cast<const enemy*>(object) : nullptr;
        Counted one{.name = std::string(object->type()->name),
                    .at = object->position(),
                    .save_id = actor ? actor->save_id : "",
                    .ref = ref,
                    .life = foe ? foe->life : 0};
        object->on_room_start();
        for (int i = enemies; i < counts.enemycount; ++i) counted.push_back(one);
        one.fruit = true;
        for (int i = fruit; i < counts.fruitcount; ++i) counted.push_back(one);
    }
    // A scene may take back what the room counted of its cast, as soon as it begins.
    for (const bool fruit : {false, true}) {
        const int kept = fruit ? game.controller().fruitcount : game.controller().enemycount;
        int listed = 0;
        std::erase_if(counted, [&](const Counted& one) { return one.fruit == fruit && ++listed > kept; });
    }
    return counted;
}

/// The platform that he stands on, if any.
const Object* ride_of(const Game& game) {
    const Hero& hero = game.hero();
    const owblock* under = hero.grounded() ? game.find(hero.owblock_id) : nullptr;
    return under && under->is<platform>() ? under : nullptr;
}

/// Where the nearest platform that travels is, and which way it goes, as a lift that he may wait for: he goes
/// elsewhere once it has come.
int platform_near(const Game& game) {
    const Hero& hero = game.hero();
    const platform* nearest = nullptr;
    double best = platform_sighted;
    for (const platform& ride : game.each<platform>()) {
        const double apart = distance_between(ride.position(), hero.position());
        if (apart < best && !ride.velocity.still()) {
            nearest = &ride;
            best = apart;
        }
    }
    if (!nearest) return 0;
    const int across = whole(nearest->x / platform_stage), high = whole(nearest->y / platform_stage);
    return (across * 1000 + high) * 4 + (nearest->velocity.x() > 0) * 2 + (nearest->velocity.y() > 0);
}

/// The oven that the witch turned him into, once it is his to steer.
const Microwave* steered_oven(const Game& game) {
    const Microwave* oven = game.first<Microwave>();
    return oven && oven->active ? oven : nullptr;
}

/// He, or the oven that he has been made into, goes where the keys say.
bool steered(const Game& game) { return game.hero().in_control() || steered_oven(game); }

/// The pieces of ground that stand where they were made. A gadget that lays ground, as a fountain that freezes, or
/// takes it away, as a trap door that swings open, changes their number; what rides and crumbles does not count.
int ground_in_place(const Game& game) {
    int pieces = 0;
    for (const block& piece : game.each<block>()) pieces += piece.position() == piece.home;
    for (const owblock& piece : game.each<owblock>()) pieces += !piece.is<platform>() && piece.position() == piece.home;
    return pieces;
}

Likeness likeness(const Game& game, int waited) {
    const dialog* talk = game.first<dialog>();
    const int line = talk ? talk->index : 0;
    if (const Microwave* oven = steered_oven(game)) {
        return {whole(oven->x / oven_cell),
                whole(oven->y / oven_cell),
                oven->grounded() ? 100 : whole(oven->velocity.y() / speed_step),
                -1,
                oven->water,
                waited == 0 ? 0 : static_cast<int>(game.frame()),
                0,
                100,
                100,
                ground_in_place(game),
                line,
                0};
    }
    const Hero& hero = game.hero();
    const bool air = !hero.grounded();
    const int attack = hero.attack == attack_shoot ? attack_free : hero.attack;
    const Object* ride = ride_of(game);
    const double across = hero.attack == attack_duck ? crawl_cell : cell;
    return {whole(hero.x / across), whole(hero.y / cell), air ? whole(hero.velocity.y() / speed_step) : 100,
            attack * 2 + (air && hero.off1), hero.hit * 8 + hero.water * 4 + hero.platformed * 2 + hero.pickedup,
            hero.in_control() && waited == 0 ? 0 : static_cast<int>(game.frame()), static_cast<int>(hero.blocked),
            // What he stands on, as it tips or travels: a seesaw that he landed on hard throws him higher.
            ride ? whole(ride->velocity.x()) : 100, ride ? whole(ride->velocity.y()) : 100, ground_in_place(game), line,
            platform_near(game)};
}

}  // namespace

Explorer::Explorer(const Game& start, Limits limits, Seek seek, Order order)
    : counted(counted_in(start)),
      start_(start),
      limits_(limits),
      seek_(seek),
      order_(order),
      kills_(start.global.statkills),
      fruit_(start.global.statfruit),
      fruit_counted_(start.controller().fruitcount),
      enemies_counted_(start.controller().enemycount) {
    Game awake = start;
    awake.wake_all<Carried>();
    for (const Carried& thing : awake.each<Carried>()) homes_.emplace(thing.id(), thing.position());
    std::set<ObjectId> tallied;
    for (const Counted& one : counted) tallied.insert(one.ref.id());
    for (const Object& object : start.each<Object>()) {
        if (object.is<Hero>() || object.is<enemy>() || object.is<weapon>() || object.is<Carried>() ||
            object.is<block>() || object.is<owblock>() || tallied.contains(object.id()))
            continue;
        cast_.emplace_back(object);
    }
}

/// How many of the room's own things are gone. A scene may have taken them away, as the van that drives off once its
/// prisoner has spoken, and opened the way on.
int Explorer::cleared_by_scene(const Game& game) const {
    return static_cast<int>(std::ranges::count_if(cast_, [&](Ref<> ref) { return !game.find_even_asleep(ref); }));
}

void Explorer::run() {
    const auto began = Clock::now();
    auto start = std::make_unique<Game>(start_);
    start->shows_particles = false;
    push(std::move(start), 0, 0, 0);
    while (states < limits_.states) {
        seconds = std::chrono::duration<double>(Clock::now() - began).count();
        if (seconds > limits_.seconds) break;
        // Nothing is left to find.
        if (seek_ == Seek::tally ? std::ranges::all_of(counted, &Counted::reached) : found_way_out()) break;
        const State state = pop();
        const std::unique_ptr<Game>& from = state.game;
        if (!from) break;
        const int waited = state.waited, cleared = state.cleared;
        for (const auto& [move, aimed] : moves(*from)) {
            auto game = std::make_unique<Game>(*from);
            for (int frame = 0; frame < 2 * frames_per_half && !game->change_pending(); ++frame) {
                game->advance({.down = frame < frames_per_half ? move.first_half : move.second_half});
            }
            if (game->change_pending()) {
                note(*game);
                ++exits[game->heading_for()];
                continue;
            }
            const Hero& hero = game->hero();
            if (hero.dead() || game->global.health <= 0) continue;
            if (game->exists<Stall>() && !from->exists<Stall>()) continue;
            // What a scene took away is known once he is given back control.
            const int gone = !steered(*from) && steered(*game) ? cleared_by_scene(*game) : cleared;
            const int lasting = note(*game) + gone;
            if (aimed) follow_shot(*game);
            const bool waits = move.first_half == KeySet() && move.second_half == KeySet();
            const Object* ride = ride_of(*game);
            const bool rides = ride && !ride->velocity.still();
            if (waits && waited >= (rides ? longest_ride : longest_wait)) continue;
            // Once something stirs, he may wait for it to come back, or to come down; and he may hang on, as on a
            // chain that works something while he pulls it.
            const bool hangs = game->hero().attack == attack_hang;
            push(std::move(game), lasting, waits && (waited > 0 || hangs || stirring(*from, *game)) ? waited + 1 : 0,
                 gone);
        }
    }
    exhausted = std::ranges::all_of(open_, [](const auto& bucket) { return bucket.empty(); });
    seconds = std::chrono::duration<double>(Clock::now() - began).count();
}

bool Explorer::found_way_out() const {
    return std::ranges::any_of(exits, [&](const auto& exit) { return exit.first != start_.room(); });
}

/// Keeps a state unless one as healthy and as far on was kept like it. Of those kept like it, it outdoes those that
/// it covers; the others, each better in some way, stay.
void Explorer::push(std::unique_ptr<Game> game, int lasting, int waited, int cleared) {
    const Merit merit{game->global.health, lasting + carried_off(*game), harm_done(*game)};
    const Likeness like = likeness(*game, waited);
    std::vector<Merit>& kept = seen_[like];
    if (std::ranges::any_of(kept, [&](const Merit& other) { return other.covers(merit); })) return;
    std::erase_if(kept, [&](const Merit& other) { return merit.covers(other); });
    kept.push_back(merit);
    if (steered(*game)) {
        const Object* mover = steered_oven(*game);
        if (!mover) mover = &game->hero();
        cells.emplace(whole(mover->x / 16), whole(mover->y / 16));
    }
    ++states;
    const auto bucket = std::clamp<std::ptrdiff_t>(merit.health / health_per_heart, 0, std::ssize(open_) - 1);
    open_[bucket][order_ == Order::used_first ? lasting : 0].push_back({std::move(game), like, merit, waited, cleared});
}

/// The oldest of the healthiest states that no later one has outdone, of those that have used the most.
Explorer::State Explorer::pop() {
    for (auto bucket = open_.rbegin(); bucket != open_.rend(); ++bucket) {
        while (!bucket->empty()) {
            const auto most = std::prev(bucket->end());
            std::deque<State>& waiting = most->second;
            State state = std::move(waiting.front());
            waiting.pop_front();
            if (waiting.empty()) bucket->erase(most);
            const std::vector<Merit>& kept = seen_.at(state.likeness);
            if (std::ranges::find(kept, state.merit) != kept.end()) return state;
        }
    }
    return {};
}

/// An enemy that takes more than one blow is beaten in more than one move.
int Explorer::harm_done(const Game& game) const {
    int harm = 0;
    for (const Counted& one : counted) {
        if (one.fruit) continue;
        if (const Object* object = game.find_even_asleep(one.ref); object && object->is<enemy>()) {
            harm += std::max(0, one.life - static_cast<const enemy*>(object)->life);
        }
    }
    return harm;
}

bool Explorer::beaten(const Counted& one, const Game& game) const {
    if (!one.save_id.empty()) return game.global.save.holds(one.save_id);
    return !game.find_even_asleep(one.ref) && game.global.statkills > kills_;
}

/// Marks what has been taken by now, and gives the number of other things used for good: switches, chests and the
/// like.
int Explorer::note(const Game& game) {
    int remembered = 0, fruit_taken = 0;
    for (Counted& one : counted) {
        if (!beaten(one, game)) continue;
        one.reached = true;
        remembered += !one.save_id.empty();
        fruit_taken += one.fruit;
    }
    more_fruit = std::max(more_fruit, game.controller().fruitcount - fruit_counted_);
    more_fruit_taken = std::max(more_fruit_taken, game.global.statfruit - fruit_ - fruit_taken);
    more_enemies = std::max(more_enemies, game.controller().enemycount - enemies_counted_);
    return static_cast<int>(game.global.save.entries().size()) - remembered;
}

/// A thing that he carried off and put down somewhere, as a penguin on a scale, may have opened the way.
int Explorer::carried_off(const Game& game) const {
    int moved = 0;
    for (const Carried& thing : game.each<Carried>()) {
        const auto home = homes_.find(thing.id());
        moved += !thing.picked && (home == homes_.end() || distance_between(home->second, thing.position()) > cell);
    }
    return moved;
}

/// Something near him moved while he stood still, other than enemies and shots.
bool Explorer::stirring(const Game& before, const Game& after) {
    const Hero& hero = after.hero();
    for (const Object& object : after.each<Object>()) {
        if (&object == &hero || object.is<enemy>() || object.is<weapon>() ||
            distance_between(object.position(), hero.position()) >
                (object.is<platform>() ? platform_sighted : stirring_near))
            continue;
        const Object* was = before.find_even_asleep(Ref<>(object));
        if (!was || distance_between(was->position(), object.position()) > 0.5) return true;
    }
    return false;
}

/// Waits for a shot to land, to see what it beats.
void Explorer::follow_shot(Game game) {
    for (int frame = 0; frame < shot_frames && game.exists<weapon>() && !game.change_pending(); ++frame) {
        game.advance({});
    }
    if (!game.hero().dead() && !game.change_pending()) note(game);
}

namespace {

/// Something stands by him that is neither an enemy, nor a shot, nor a thing to carry.
bool by_a_gadget(const Game& game) {
    const Hero& hero = game.hero();
    for (const Object& object : game.each<Object>()) {
        if (&object != &hero && !object.is<enemy>() && !object.is<weapon>() && !object.is<Carried>() &&
            distance_between(object.position(), hero.position()) < gadget_near)
            return true;
    }
    return false;
}

/// The oven hops, and leans while it is in the air; switched on in water, it blows up and frees him. What is said
/// meanwhile is read on.
std::vector<std::pair<Move, bool>> oven_moves(const Microwave& oven, bool talk) {
    std::vector<std::pair<Move, bool>> moves;
    for (const KeySet way : {KeySet(Key::right), KeySet(Key::left), KeySet()}) {
        moves.push_back({{way | Key::space, way}, false});
        moves.push_back({{way, way}, false});
    }
    if (oven.water) moves.push_back({{Key::shift, {}}, false});
    if (talk) moves.push_back({{Key::enter, {}}, false});
    return moves;
}

}  // namespace

/// A player's moves, with a use of what he stands by, and throws aimed at the enemies not yet beaten that are
/// within a throw, to the side or above.
std::vector<std::pair<Move, bool>> Explorer::moves(const Game& game) const {
    if (const Microwave* oven = steered_oven(game)) return oven_moves(*oven, game.exists<dialog>());
    const Hero& hero = game.hero();
    std::vector<std::pair<Move, bool>> moves;
    for (const Move& move : moves_for(hero, false, false)) moves.emplace_back(move, false);
    if (!hero.in_control()) return moves;
    if (hero.grounded() && hero.attack == attack_free) {
        // Up lifts what he stands by, or uses it. Down puts down what he carries, only where it may be wanted: by
        // something that it might work, as a scale, or the ground that a seed is planted in.
        moves.push_back({{Key::up, {}}, false});
        if (hero.pickedup && by_a_gadget(game)) moves.push_back({{Key::down, {}}, false});
    }
    if (game.global.weapons[game.global.gun].kind == Kind::none || hero.pickedup) return moves;
    bool left = false, right = false, up = false;
    for (const Counted& one : counted) {
        if (one.fruit || one.reached) continue;
        const Object* foe = game.find_even_asleep(one.ref);
        if (!foe) continue;
        const double across = foe->x - hero.x, high = hero.y - 12 - foe->y;
        if (std::abs(across) < aim_across && std::abs(high) < aim_level) (across < 0 ? left : right) = true;
        if (std::abs(across) < aim_up_across && high > 0 && high < aim_up) up = true;
    }
    if (left) moves.push_back({{KeySet(Key::left) | Key::shift, Key::left}, true});
    if (right) moves.push_back({{KeySet(Key::right) | Key::shift, Key::right}, true});
    if (up) moves.push_back({{KeySet(Key::up) | Key::shift, Key::up}, true});
    return moves;
}

}  // namespace acornaut::lab
