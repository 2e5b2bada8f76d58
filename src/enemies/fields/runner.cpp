// A radish that stands about, then dashes along its ledge. It has no weight: it stays at the height where it was
// placed.
#include "sprites/enemies/fields/runner.h"

#include "enemies/creature.h"

namespace acornaut {

class Runner final : public Creature {
    static constexpr double dash_speed = 4;
    static constexpr TimerId changes_pace = 2;

    void set_up() override {
        coins = 2;
        rest();
    }

    void behave() override {
        turn_at_walls();
        turn_at_ledges();
        face_motion();
        sleep_when_far_from_view();
    }

    void on_behaviour_timer(TimerId) override { velocity.still() ? dash() : rest(); }

    Corpse corpse() const override { return {.sprite = Sprite::s_runner_die, .facing = facing()}; }

    void rest() {
        velocity.stop();
        animate(Sprite::s_runner, 0.4);
        start(changes_pace, random().between(20, 80));
    }

    void dash() {
        velocity.set_x(random().sign() * dash_speed);
        animate(Sprite::s_runner_walk, 0.6);
        play(Sound::sound_speedoff);
        start(changes_pace, random().between(60, 180));
    }
};

namespace {
const auto definition = define<Runner, Creature>("Runner").sprite(Sprite::s_runner);
}

}  // namespace acornaut
