// Pops out of its hole in the rock and sheds eight thorns. Nothing harms it.
#include "sprites/enemies/caves/lizard.h"

#include "core/hero/hero.h"
#include "items/services.h"

namespace acornaut {

// It goes round a fixed cycle: appear, shoot, spent, disappear and back to none. The frame or the
// waits timer moves it on from one to the next, and sulks keeps it in its hole for 30 steps before
// it may start again.
class Lizard final : public Actor {
public:
    void on_create() override { frame_speed = 0; }

    void on_step() override {
        if (action == Action::none && !running(sulks) && gap_to(hero()) < 100) {
            action = Action::appear;
            frame_speed = 0.4;
        } else if (action == Action::shoot && at_least(frame, 4)) {
            // The thorns fly at frame 4, while the shooting picture still runs on. Moving to spent
            // keeps the later frames from shedding more.
            shed_thorns();
        } else if (action == Action::disappear && at_most(frame, 0.5)) {
            action = Action::none;
            hold_frame(0);
            start(sulks, 30);
        }
        sleep_when_far_from_view();
    }

    void on_animation_end() override {
        hold_last_frame();
        start(waits, action == Action::appear ? 20 : 10);
    }

    void on_timer(TimerId timer) override {
        // The sulks timer needs no answer; on_step() only asks whether it is running.
        if (timer != waits) return;
        if (action == Action::appear) {
            action = Action::shoot;
            animate_from_start(Sprite::s_lizard_shoot, 0.6);
        } else {
            action = Action::disappear;
            animate(Sprite::s_lizard, -0.4);
            // The picture plays backwards, so it has to start from its last frame. on_step() sees
            // it reach the beginning.
            frame = last_frame();
        }
    }

    void prick() const { hero().hurt(); }

private:
    enum class Action { none, appear, shoot, spent, disappear };
    enum Timer : TimerId { waits, sulks };

    void shed_thorns() {
        constexpr Point roots[]{{9, 0}, {7, -8}, {0, -10}, {-7, -8}, {-9, 0}, {-7, 8}, {0, 10}, {7, 8}};
        action = Action::spent;
        play(Sound::sound_lizard);
        wet = wet || touching<Waters>();  // Even if the water has gone down since.
        const double speed = wet ? 2.5 : 4;
        for (int thorn = 0; thorn < std::ssize(roots); ++thorn) {
            // Root and direction go together, 45 degrees apart: thorn 2 starts 10 above the centre
            // and flies at 90 degrees, straight up.
            throw_shard(game(), position() + roots[thorn], 45 * thorn, speed);
        }
    }

    Action action = Action::none;
    bool wet = false;
};

namespace {
const auto definition =
    define<Lizard, Actor>("Lizard").sprite(Sprite::s_lizard).depth(20).touches<Hero>(&Lizard::prick);
}

}  // namespace acornaut
