// What the camera, the music, the hero and the tally know of a boss arena. Its workings are in bosses/arena/.
#pragma once

#include "core/actor.h"

namespace acornaut {

/// The arena's invisible walls, which are not `block`s. A test for the left one meets both.
class block_bossleft : public Actor {
public:
    /// 1 if the arena lies to its right.
    int inward() const { return facing(); }
    void on_step() override;
};

class block_bossright final : public block_bossleft {
public:
    void on_create() override { scale_x = -1; }
    void on_step() override;

private:
    bool blocked = false;  ///< It has taken away the view's margin.
};

/// Stands at the arena's left edge, on its floor.
class boss_start final : public Actor {
public:
    enum class Action { none, roll, ready, end };

    Action action = Action::none;
    Ref<block_bossleft> wb1, wb2;  ///< The left and the right wall.

    bool fight_is_on() const { return action == Action::roll || action == Action::ready; }
    /// Makes both walls, the left one at this corner.
    void raise_walls(Point corner);
    /// After the tally: opens the way on, and remembers that the boss is beaten.
    void open_up();

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_timer(TimerId) override;

private:
    void close_in();
    void roll_camera();
};

}  // namespace acornaut
