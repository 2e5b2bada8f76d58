// A piglet on a pogo stick, who hops after the hero without a pause, and off any ledge. His pictures face left.
#include "sprites/enemies/city/pogoboy.h"

#include "enemies/creature.h"

namespace acornaut {

class Pogoboy final : public Creature {
    enum Frame { in_flight, on_the_ground, taking_off };

    void set_up() override {
        hold_frame(in_flight);
        velocity.set_x(toward_hero());
    }

    void behave() override {
        walk({.gravity = 0.3, .platform_first = true});
        face(-velocity.x());
        if (grounded()) hold_frame(on_the_ground);
    }

    void behave_after_moving() override {
        ride_and_bump();
        if (!grounded()) return;
        play(Sound::sound_spring2, 2);
        velocity.set(toward_hero(), -random().real(4, 6));
        frame = taking_off;
        frame_speed = 0.2;
    }

    void on_animation_end() override { hold_frame(in_flight); }

    Corpse corpse() const override {
        return {.sprite = Sprite::s_pogoboy_die, .frame_speed = 0.4, .facing = facing(), .speed = {3 * facing(), -2}};
    }
};

namespace {
const auto definition = define<Pogoboy, Creature>("Pogoboy").sprite(Sprite::Pogoboy);
}

}  // namespace acornaut
