// The hero's spirit rises in a trail of sparks; then the last save is loaded, or the game is over.
#include "core/hero/hero.h"
#include "flow/services.h"
#include "items/services.h"
#include "sprites/core/effects.h"
#include "sprites/core/hero.h"

namespace acornaut {

// The trail in on_end_step is emitted at his position at the end of the step, so the sparks follow
// his rise.
class HeroDie final : public Actor {
    enum Timer : TimerId { reloads, game_ends };

    static constexpr ParticleLook trail{.sprite = Sprite::s_flare,
                                        .colour = {colour::white, colour::yellow},
                                        .size = {0.1, 0.3},
                                        .life = {20, 30},
                                        .alpha = {1, 0}};

    void on_create() override {
        gravity = -0.025;
        frame_speed = 0.6;
        // When no lives are left both timers run, and the game over at 70 frames comes before the
        // reload at 90.
        start(reloads, 90);
        if (global().mode != Mode::yolo) store_respawn_health(game());

        const bool free_of_charge = room() == Room::Prologue_2 || room() == Room::Prologue_3chase;
        // Zero is tested before a life is taken: with one life left he drops to 0 and still
        // reloads, and the next death ends the game, in the prologue rooms too.
        if (global().lives == 0) {
            start(game_ends, 70);
        } else if (!free_of_charge) {
            --global().lives;
        }
        end_power_ups(game());
    }

    void on_timer(TimerId timer) override {
        if (timer == reloads) return GameLoad(game());
        global().health = health_per_heart;
        game().go_to(Room::Level_go);
    }

    void on_end_step() override { emit(Layer::rear, trail, position()); }
};

namespace {
const auto definition = define<HeroDie, Actor>("HeroDie").sprite(Sprite::HeroDie).depth(-10);
}

}  // namespace acornaut
