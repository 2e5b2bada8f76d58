// The hero's first weapon: thrown in a flat arc, and spent on whatever it meets.
#include "core/effects/remains.h"
#include "items/weapons/shot.h"
#include "sprites/items/shots.h"

namespace acornaut {

class Eikeltje final : public Shot {
    static constexpr double damping = 1.5;

    // Sets only the speed; the aim comes from the code that fires it.
    void on_create() override {
        velocity.set_speed(10);
        gravity = 0.25;
    }

    // The acorn is spent even if the strike has no effect, but only a strike that counts shows the
    // hit.
    void hit_enemy(enemy& victim) override {
        if (victim.strike(Harm::acorn, light_damage)) Hitweapon(game(), position());
        glance_off();
    }

    void hit_stunnable(enemy& victim) override { hit_thing(victim, Quarry::stunnable); }
    void hit_boss() override { glance_off(); }

    void hit_thing(Actor& thing, Quarry quarry) override {
        // give_way() stands first so that it is called for whatever was met. An ice chest that
        // does not give way lets the acorn fly on; other things stop it regardless.
        if (!thing.give_way() && quarry == Quarry::ice_chest) return;
        if (quarry != Quarry::prison && quarry != Quarry::ice_chest) Hitweapon(game(), position());
        glance_off();
    }

    void hit_block(block&) override {
        // The order matters: the acorn leaves the wall before its remains are created there, and
        // the bounce turns the velocity that drop_spent() then scales to two thirds.
        back_up_to_block();
        bounce_off<block>();
        drop_spent(1 / damping, 1 / damping);
    }

    void land_on_ledge(owblock& floor) override {
        y = floor.y - 4;
        // The negative factor turns the fall into a hop: a downward 6 becomes an upward 4.
        drop_spent(1 / damping, -1 / damping);
    }

    void hit_water() override {
        leave_corpse(*this, position(), {.sprite = sprite, .frame_speed = 0});
        destroy();
    }

    void on_destroy() override { play(Sound::sound_bumpsmall); }

    void on_draw(const Painter& painter) const override {
        painter.sprite(sprite, 0, beside(0, -3), {.rotation = velocity.direction() + 90});
    }

    void glance_off() { drop_spent(-0.5, 1); }

    void drop_spent(double keeps_x, double keeps_y) {
        create<eikel_bounce>(position()).velocity.set(velocity.x() * keeps_x, velocity.y() * keeps_y);
        destroy();
    }
};

namespace {
const auto definition = define<Eikeltje, Shot>("Eikeltje").sprite(Sprite::s_eikeltje);
}

}  // namespace acornaut
