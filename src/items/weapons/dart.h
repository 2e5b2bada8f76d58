// A dart: it sticks in the wall or the enemy that it hits, and fades there.
#pragma once

#include "items/weapons/shot.h"

namespace acornaut {

class Dart final : public Shot {
public:
    /// Makes it a loose piece of something else, which hops up, spins down through the ground and fades.
    void tumble_as(SpriteId picture, double speed_x);

    void on_create() override;
    void on_timer(TimerId) override { gravity = 0.1; }
    void on_step() override;
    void on_end_step() override;
    void on_outside_room() override {}
    void on_outside_view() override { destroy(); }

private:
    enum class State { flying, in_wall, in_enemy, falling };
    static constexpr TimerId droops = 0;

    void hit_enemy(enemy& victim) override;
    void hit_stunnable(enemy& victim) override { hit_thing(victim, Quarry::stunnable); }
    void hit_boss() override { glance_off(); }
    void hit_thing(Actor& thing, Quarry quarry) override;

    void stick_in_wall_ahead();
    void glance_off();
    void fall(Point speed);

    State state = State::flying;
    Ref<enemy> host;
};

}  // namespace acornaut
