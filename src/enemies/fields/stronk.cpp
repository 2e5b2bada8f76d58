// A tree stump that pulls itself out of the ground when the hero comes near, and charges up and down its ledge.
#include "sprites/enemies/fields/stronk.h"

#include "enemies/creature.h"

namespace acornaut {

// Moves through `hidden`, `appear`, `walk`, `hide` and back to `hidden`. behave() decides when to
// rise and when to sink; the end of the rising animation starts `charges`, whose end sets it
// running toward the hero. The gap that wakes it, 48, is far below the 200 that calms it, so it
// does not flicker between the two.
class Stronk final : public Creature {
    enum class Action { hidden, appear, walk, hide };
    static constexpr TimerId charges = 2;
    static constexpr double waking_gap = 48, calming_gap = 200;

    void set_up() override {
        coins = 2;
        hold_frame(0);
    }

    void behave() override {
        turn_at_walls();
        turn_at_ledges();
        if (action == Action::hidden && (hit || (hero().y <= y && gap_to(hero()) < waking_gap))) {
            rise();
        } else if (action == Action::walk && gap_to(hero()) > calming_gap) {
            sink();
        } else if (action == Action::hide && frame < 1) {
            action = Action::hidden;
            hold_frame(0);
        }
        face(-velocity.x());  // It is drawn facing left.
        sleep_when_far_from_view();
    }

    void behave_after_moving() override { ride_loosely(); }

    void on_animation_end() override {
        // The walking animation comes to its end too; without this check that would freeze the
        // picture and time another charge.
        if (action != Action::appear) return;
        hold_last_frame();
        start(charges, 10);
    }

    void on_behaviour_timer(TimerId) override {
        action = Action::walk;
        animate(Sprite::s_stronk, 0.8);
        velocity.set_x(4 * toward_hero());
    }

    Corpse corpse() const override {
        return {.sprite = Sprite::s_stronk_die, .frame_speed = 0.5, .facing = facing(), .speed = {velocity.x(), -3}};
    }

    // Sets no sprite or frame: at the start, and again at the end of `hide`, the appearing sprite
    // is already held at frame 0.
    void rise() {
        action = Action::appear;
        frame_speed = 0.5;
        play(Sound::sound_swoosh, 0.8);
    }

    void sink() {
        action = Action::hide;
        velocity.stop();
        animate(Sprite::s_stronk_appear, -0.5);
        frame = last_frame();
    }

    Action action = Action::hidden;
};

namespace {
const auto definition = define<Stronk, Creature>("Stronk").sprite(Sprite::s_stronk_appear);
}

}  // namespace acornaut
