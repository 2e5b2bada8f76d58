#include "lab/pilot/search.h"

#include <deque>
#include <queue>

#include "core/contracts/carried.h"
#include "core/hero/hero.h"
#include "core/terrain/blocks.h"
#include "items/trade/stall.h"

namespace acornaut::lab {
namespace {

constexpr double close_enough = 12;
/// In pixels of distance: what a frame and each earlier visit of a neighbourhood count against a state.
constexpr double frame_cost = 0.3, visit_cost = 6;

bool holds_on(const Hero& hero) { return hero.attack == attack_ladder || hero.attack == attack_hang; }

}  // namespace

std::vector<Move> moves_for(const Hero& hero, bool armed, bool hands_still) {
    if (!hero.in_control()) return {{Key::enter, {}}};
    std::vector<Move> moves;
    for (const KeySet way : {KeySet(Key::right), KeySet(Key::left), KeySet()}) {
        const KeySet jump = way | Key::space;
        moves.insert(moves.end(), {{way, way}, {jump, jump}});
        if (!hero.grounded() && !hero.off1) moves.push_back({way, jump});
        // Down crouches, climbs down, lets go of a bar, or mounts a ladder from its top.
        const bool would_lift = hands_still && hero.touching<Carried>();
        if ((hero.grounded() || holds_on(hero)) && !hero.pickedup && !would_lift) {
            moves.push_back({way | Key::down, way | Key::down});
        }
        // What he carries is thrown only in a fight: on the way, a key or seed thrown away is lost.
        if (armed && !(hands_still && hero.pickedup)) moves.push_back({way | Key::shift, way});
    }
    if (holds_on(hero) || hero.touching<ladder>()) moves.push_back({Key::up, Key::up});
    if (armed && !(hands_still && hero.pickedup)) moves.push_back({KeySet(Key::up) | Key::shift, Key::up});
    return moves;
}

namespace {

struct State {
    std::unique_ptr<Game> game;  ///< Freed once its moves have been tried.
    const State* before;
    Move move;
    int efforts = 0;  ///< Presses of the keys that do more than move him.
};

bool is_effort(const Move& move) { return move.first_half.has_any(KeySet(Key::up) | Key::down | Key::shift); }

KeyFrames keys_to(const State* state) {
    KeyFrames keys;
    for (; state->before; state = state->before) {
        keys.insert(keys.end(), frames_per_half, state->move.second_half);
        keys.insert(keys.end(), frames_per_half, state->move.first_half);
    }
    std::ranges::reverse(keys);
    return keys;
}

/// States that agree in this are as good as the same. Time counts a little, so that he can wait for a platform.
std::array<int, 7> likeness(const Game& game, int efforts) {
    const Hero& hero = game.hero();
    const bool waits = hero.grounded() || !hero.in_control();
    return {whole(hero.x / 8),
            whole(hero.y / 6),
            whole(hero.velocity.y() / 3),
            (hero.attack * 4 + hero.off1 * 2 + waits) * 2 + hero.pickedup,
            static_cast<int>(hero.index),
            static_cast<int>(game.frame() / (waits ? 6 : 30)),
            efforts};
}

}  // namespace

Goal stand_at(Point goal) {
    return {.distance = [goal](const Game& game) { return distance_between(game.hero().position(), goal); },
            .arrived =
                [goal](const Game& game) {
                    const Hero& hero = game.hero();
                    return game.change_pending() || (distance_between(hero.position(), goal) < close_enough &&
                                                     hero.grounded() && hero.in_control());
                }};
}

std::optional<KeyFrames> find_way(const Game& from, const Goal& goal) {
    std::deque<State> states;
    states.push_back({std::make_unique<Game>(from)});
    states.back().game->shows_particles = false;

    using Ranked = std::pair<double, std::size_t>;
    std::priority_queue<Ranked, std::vector<Ranked>, std::greater<>> open;
    open.push({0, 0});
    std::set<std::array<int, 7>> seen;
    std::map<std::pair<int, int>, int> visits;
    std::optional<Ranked> best;
    long best_depth = 0;
    // An arrival that cost him a heart is taken only if no try arrives unharmed.
    std::optional<std::size_t> bruised;

    while (!open.empty() && std::ssize(states) < goal.patience) {
        State& state = states[open.top().second];
        open.pop();
        const auto start = std::move(state.game);
        for (const Move& move : moves_for(start->hero(), goal.armed, goal.hands_still)) {
            auto game = std::make_unique<Game>(*start);
            for (int frame = 0; frame < 2 * frames_per_half && !game->change_pending(); ++frame) {
                game->advance({.down = frame < frames_per_half ? move.first_half : move.second_half});
            }
            const Hero& hero = game->hero();
            if (hero.dead() || game->global.health <= 0) continue;
            // A shop on the way is never what the route is after: the route opens one with its own keys.
            if (game->exists<Stall>() && !start->exists<Stall>()) continue;

            const bool arrived = goal.arrived(*game);
            // A press that changed nothing about him may have changed the world, as a signal does.
            const int efforts = state.efforts + is_effort(move);
            if (!arrived && !seen.insert(likeness(*game, goal.effort_cost > 0 ? std::min(efforts, 3) : 0)).second)
                continue;

            const int earlier = hero.in_control() ? visits[{whole(hero.x / 16), whole(hero.y / 16)}]++ : 0;
            const double rank = goal.distance(*game) + visit_cost * earlier +
                                frame_cost * (game->frame() - from.frame()) +
                                goal.heart_cost * (from.global.health - game->global.health) / health_per_heart;
            const double spent = rank + goal.effort_cost * efforts;
            states.push_back({std::move(game), &state, move, efforts});
            if (arrived && states.back().game->global.health >= from.global.health) return keys_to(&states.back());
            if (arrived) {
                if (!bruised) bruised = states.size() - 1;
                continue;
            }
            open.push({spent, states.size() - 1});
            // The best of the deepest tries, up to the horizon.
            const long depth = std::min<long>(states.back().game->frame() - from.frame(), goal.horizon);
            const double merit = spent - visit_cost * earlier;
            if (goal.horizon && (depth > best_depth || (depth == best_depth && merit < best->first))) {
                best = Ranked{merit, states.size() - 1};
                best_depth = depth;
            }
        }
    }
    if (bruised) return keys_to(&states[*bruised]);
    if (best) return keys_to(&states[best->second]);
    return std::nullopt;
}

}  // namespace acornaut::lab
