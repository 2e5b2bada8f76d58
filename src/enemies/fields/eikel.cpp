// A quarrelsome acorn that patrols its ledge, and leaps at a hero who tries to jump over it.
#include "sprites/enemies/fields/eikel.h"

#include "enemies/creature.h"

namespace acornaut {

// Takes the parts of walk() one by one, because it needs to know of a landing before it turns at
// walls: march() sets a fresh course toward the hero, which a wall may then reverse.
class Eikel final : public Creature {
    static constexpr double walking_speed = 1.5;
    static constexpr TimerId catches_breath = 2;

    void set_up() override {
        frame_speed = 0.5;
        march();
    }

    void behave() override {
        if (landed(ground_step())) march();
        turn_at_walls();
        turn_at_ledges();
        face_motion();
        velocity.cap_fall(fall_cap);
        if (grounded() && !running(catches_breath) && hero_is_overhead()) leap();
        sleep_when_far_from_view();
    }

    void behave_after_moving() override { ride_and_bump(); }

    Corpse corpse() const override {
        return {.sprite = Sprite::s_eikel_die, .frame_speed = 0.5, .facing = facing(), .speed = {0, -2}};
    }

    void march() { velocity.set_x(toward_hero() * walking_speed); }

    // Multiplying by facing() makes ahead positive on both sides: facing left, a hero 20 to the
    // left gives 20. He must be off the ground, at most 32 ahead and at most 48 higher.
    bool hero_is_overhead() const {
        const double in_front = (hero().x - x) * facing(), higher = y - hero().y;
        return !hero().grounded() && in_front > 0 && in_front <= 32 && higher > 0 && higher <= 48;
    }

    void leap() {
        velocity.set(toward_hero() * 2.5, -4);
        // Marks it as airborne at once, without waiting for the next ground step.
        pos = Pos::air;
        start(catches_breath, 30);
    }
};

namespace {
const auto definition = define<Eikel, Creature>("Eikel").sprite(Sprite::Eikel);
}

}  // namespace acornaut
