/*
 * Flies a spark sideways in loops: fly() must be called after creation to give it its side, push
 * and speed, and each step then turns it, pushes it on and trails twinkles until it is far out of
 * view.
 */
#include "bosses/polarbear/beam.h"

#include "core/hero/hero.h"
#include "sprites/bosses/dance_floor.h"
#include "sprites/core/effects.h"

namespace acornaut {
namespace {

constexpr ParticleLook twinkle{.sprite = Sprite::s_twinkle,
                               .size = {0.05, 0.1},
                               .life = {20, 30},
                               .alpha = {0.7, 0},
                               .direction = {0, 360},
                               .speed = {0.2, 0.5}};

const auto definition =
    define<pb_beam, Actor>("pb_beam").sprite(Sprite::pb_beam).depth(-5).touches<Hero>([](pb_beam&, Hero& victim) {
        victim.hurt();
    });

}  // namespace

void pb_beam::fly(int to_side, double push) {
    way = to_side;
    factor = push;
    face(-to_side);  // The bear's own facing: his pictures face left.
    velocity.set_x(10 * way);
    play(Sound::sound_zap, looks().pick({1.5, 1.6, 1.7}));
}

void pb_beam::on_step() {
    // 40 degrees a step close a loop in 9 steps. The push below is added only while it moves
    // forwards, and without it the spark would circle on the spot.
    velocity.set_direction(velocity.direction() - 40 * way);
    if (sign(velocity.x()) == way) x += velocity.x() * factor;
    emit(Layer::front, twinkle, Region::around(position(), 2, 2), 4);
    if (far_from_view(50)) destroy();
}

}  // namespace acornaut
