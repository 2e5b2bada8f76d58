// A pumpkin's burning seed. It hurts for as long as it bounces.
#include "core/hero/hero.h"
#include "sprites/core/effects.h"
#include "sprites/enemies/woods/pumpkin.h"

namespace acornaut {

// A seed bounces off walls and ground, losing speed each time, until a landing is too soft for
// another bounce. Then on_end_step() marks it as resting, which ends its power to hurt, and
// on_step() fades it out and destroys it. The shield can turn it aside once.
class item_shield;

class Pumpkin_ball final : public Body {
public:
    void burn(Hero& victim) {
        if (!resting) victim.hurt_unless_shielded();
    }

    void glance_off() {
        // A fall of 6 becomes a rise of 4, and a seed hit while rising is sent down.
        if (!std::exchange(off, true)) rebound(velocity.y());
    }

private:
    static constexpr double damping = 1.5;
    static constexpr ParticleLook trail{.sprite = Sprite::s_flare,
                                        .colour = mix(colour::red, colour::yellow),
                                        .size = {0.05, 0.2},
                                        .life = {10, 20},
                                        .alpha = {1, 0}};

    void on_create() override { pos = Pos::air; }

    void on_step() override {
        emit(Layer::rear, trail, position());
        ground_step();
        if (wall_ahead()) {
            velocity.scale(-0.5, 1);
            play(Sound::sound_bumpsmall);
        }
        velocity.cap_fall(8);
        // The fade is reached only when resting, and from full opacity it takes about 20 steps. A
        // seed far out of view goes without it.
        if ((resting && approach(alpha, 0, 0.05)) || view().far_from(position(), 32, 100)) destroy();
    }

    void on_end_step() override {
        ride_and_bump({.ride_reach = 32});
        if (!grounded()) return;
        // A landing at 6 gives a rise of 4. At 1 or less it stops for good, which keeps it from
        // trembling on the ground.
        if (above(bouncev, 1)) return rebound(bouncev);
        velocity.stop();
        resting = true;
    }

    void rebound(double fall) { velocity.set(velocity.x() / damping, -fall / damping); }

    bool resting = false;
    bool off = false;  ///< The shield has turned it aside.
};

namespace {
const auto definition = define<Pumpkin_ball, Body>("Pumpkin_ball")
                            .sprite(Sprite::Pumpkin_ball)
                            .depth(8)
                            .touches<item_shield>(&Pumpkin_ball::glance_off)
                            .touches<Hero>(&Pumpkin_ball::burn);
}

}  // namespace acornaut
