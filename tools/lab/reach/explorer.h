// A search over real play, from a room's start: copies of the game try a player's short moves, and each copy that
// takes the hero somewhere new goes on. It notes the fruit that he takes and the enemies that he beats of those that
// the world's tally counts.
#pragma once

#include <deque>
#include <map>
#include <set>

#include "core/game.h"
#include "lab/pilot/search.h"

namespace acornaut::lab {

/// Something that the world's tally counts: a fruit, or an enemy.
struct Counted {
    bool fruit = false;
    std::string name;
    Point at;
    std::string save_id;  ///< Empty for the few that are not remembered: those are beaten when they are gone.
    Ref<> ref;
    int life = 0;  ///< Of an enemy, at the start.
    bool reached = false;
};

/// States that agree in this take the hero to the same places: where he is, or the oven that he has been made into,
/// how he moves, what he carries, whether he blinks from a blow, the ground that gadgets have laid or taken away, the
/// line of a conversation, and where the nearest platform that travels has got to. A held hero is new in every step,
/// and so is one who waits for what moves beside him. Of like states, the one that has used more is the better.
using Likeness = std::array<int, 12>;

/// What makes one of two like states the better: more health, more used (switches, chests and the like, things
/// carried off, and what scenes took away), and more harm done to enemies still alive.
struct Merit {
    int health, progress, harm;

    /// As good in every way.
    bool covers(const Merit& other) const {
        return health >= other.health && progress >= other.progress && harm >= other.harm;
    }
    bool operator==(const Merit&) const = default;
};

struct Limits {
    long states;
    double seconds;
};

/// What a search is after: all that the room's tally counts, or only a way out of the room, as for a hero who has
/// fallen somewhere that might hold him.
enum class Seek { tally, way_out };

/// Which of the states waiting for their moves goes on first, of those as healthy: the oldest; or, of those that have
/// used the most for good, as switches and chests, the oldest. The second is the quicker where each use opens the way
/// to the next, as in Level_1d; where a use can shut a way, it may miss what the first finds, since a state that has
/// used more outdoes a like one that has used less.
enum class Order { oldest, used_first };

/// Explores from the game as it stands. `counted` is known at once; the rest once it has run.
class Explorer {
public:
    Explorer(const Game& start, Limits limits, Seek seek = Seek::tally, Order order = Order::oldest);

    std::vector<Counted> counted;
    std::map<Room, long> exits;           ///< The rooms that he reached the way to, with how often.
    std::set<std::pair<int, int>> cells;  ///< Of 16 pixels, where he went in control.
    long states = 0;
    bool exhausted = false;  ///< Every state within reach was seen.
    double seconds = 0;
    /// What the room counted besides its placed things, as chests gave fruit, and the most of it taken.
    int more_fruit = 0, more_fruit_taken = 0, more_enemies = 0;

    void run();

    /// A way out to another room was found.
    bool found_way_out() const;

private:
    Game start_;
    Limits limits_;
    Seek seek_;
    Order order_;
    int kills_, fruit_, fruit_counted_, enemies_counted_;
    /// A state waiting for its moves to be tried, with what it was kept for.
    struct State {
        std::unique_ptr<Game> game;
        Likeness likeness;
        Merit merit;
        int waited;
        int cleared;  ///< Of the cast, how many were gone when he was last given back control.
    };
    /// By health, so that he goes everywhere that he can go unharmed before he goes where it costs him a heart; and
    /// of like health, by what he has used for good, if the order says so.
    std::array<std::map<int, std::deque<State>>, upgraded_health / health_per_heart + 1> open_;
    std::map<Likeness, std::vector<Merit>> seen_;  ///< Of like states, those that no other has outdone.
    std::map<ObjectId, Point> homes_;              ///< Of the things to carry, at the start.
    std::vector<Ref<>> cast_;  ///< The room's own things that a scene might take away, as a van that drives off.

    /// `lasting`: what he has used for good, as switches and chests, and what scenes have taken away.
    void push(std::unique_ptr<Game> game, int lasting, int waited, int cleared);
    State pop();
    int cleared_by_scene(const Game& game) const;
    bool beaten(const Counted& one, const Game& game) const;
    int note(const Game& game);
    int carried_off(const Game& game) const;
    int harm_done(const Game& game) const;
    static bool stirring(const Game& before, const Game& after);
    void follow_shot(Game game);
    std::vector<std::pair<Move, bool>> moves(const Game& game) const;
};

}  // namespace acornaut::lab
