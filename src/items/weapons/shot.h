// What all of the hero's weapons share: each is told what kind of thing it has touched, and answers in its own way.
// Whatever it has no answer to, it passes through.
#pragma once

#include "core/contracts/enemy.h"
#include "core/effects/effects.h"

namespace acornaut {

class Shot : public weapon {
public:
    void touch(Actor& other);
    virtual void hit_block(block&) {}
    virtual void hit_water() {}
    void touch_ledge(owblock& floor);

    void on_outside_room() override { destroy(); }

protected:
    static constexpr int light_damage = 10, heavy_damage = 20;

    virtual void hit_enemy(enemy& victim) = 0;
    /// An enemy that would rather be stunned than hurt. Unless a shot says otherwise, it is an enemy like any other.
    virtual void hit_stunnable(enemy& victim) { hit_enemy(victim); }
    virtual void hit_boss() {}
    /// A prison, a blimp, an ice chest or a gallery target.
    virtual void hit_thing(Actor&, Quarry) {}
    /// It has come down on a one-way floor.
    virtual void land_on_ledge(owblock&) {}

    void point_ahead() { rotation = velocity.direction(); }
    /// Takes back the part of this frame's move that led into a block.
    void back_up_to_block();
    /// For round things that drift into a block.
    void rebound_from(const block& wall);
    /// For things that grow beside the hero before they set off, on the side that they are aimed to.
    void hold_beside_hero(double distance, double height);
};

/// Call it in every step, to warn that a thing's time is nearly up.
void blink_toward_end_of(Object& thing, TimerId timer);
void draw_on_whole_pixel(const Object& thing, const Painter& painter, const Style& look);

}  // namespace acornaut
