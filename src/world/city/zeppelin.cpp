// A small blimp that drifts to and fro, often with a crate under it, and pops when it is jumped on, shot or burned.
#include "sprites/world/city/zeppelin.h"

#include "core/effects/effects.h"
#include "core/hero/hero.h"

namespace acornaut {

// Movement and end both hang on timers: bobs and turns restart themselves for as long as it lives,
// while bursts runs once and destroys it.
class Zeppelin final : public Actor {
public:
    void touch_hero(Hero& player) {
        // During the two frames of bursting it ignores the hero, so one stomp cannot bounce him
        // twice.
        if (running(bursts)) return;
        const bool stomped = player.lands_on(*this, 2);
        if (stomped) {
            // He is put one pixel above the top before the bounce, so that he no longer overlaps
            // the blimp.
            player.move_to({player.x, y - box().height() - 1});
            player.bounce(player.water ? -2 : -5);
        }
        if (stomped || player.special == Special::fire) give_way();
    }

private:
    enum Timer : TimerId { bobs, turns, bursts };

    Quarry quarry() const override { return Quarry::blimp; }

    bool give_way() override {
        // The result tells the caller whether this hit set off the burst; a second hit gets false
        // and does not restart the timer.
        if (running(bursts)) return false;
        tint = colour::red;
        start(bursts, 2);
        return true;
    }

    void on_create() override {
        velocity.set(-0.2, 0.2);
        frame_speed = 0.4;
        start(bobs, 10);
        // The first leg is half as long as the later ones. At 0.2 a frame it drifts 20 pixels,
        // then 40 each way, so the starting point is the middle of its path.
        start(turns, 100);
    }

    void on_timer(TimerId timer) override {
        if (timer == bobs) {
            velocity.scale(1, -1);
            start(bobs, 10);
        } else if (timer == turns) {
            velocity.scale(-1, 1);
            scale_x = -scale_x;
            start(turns, 200);
        } else {
            Firework(game(), position(), colour::purple, colour::orange);
            play(Sound::sound_pop);
            destroy();
        }
    }

    void on_step() override {
        if (!running(bursts)) return;
        // A turned blimp has a negative scale_x, so the sign from facing makes it swell too: -1
        // becomes -1.1 and not -0.9.
        scale_x += 0.1 * facing();
        scale_y += 0.1;
    }
};

namespace {
const auto definition =
    define<Zeppelin, Actor>("Zeppelin").sprite(Sprite::Zeppelin).depth(20).touches<Hero>(&Zeppelin::touch_hero);
}

}  // namespace acornaut
