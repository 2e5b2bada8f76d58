/*
 * Flies a dart until it sticks or glances off, then fades it out. Hits are acted on only in the
 * flying state; leaving it starts the fade in on_step(). A dart in an enemy copies its carrier's
 * velocity at the end of the step, and falls once that is gone.
 */
#include "items/weapons/dart.h"

#include "sprites/items/shots.h"

namespace acornaut {

void Dart::tumble_as(SpriteId picture, double speed_x) {
    sprite = picture;
    fall({speed_x, -2});
}

void Dart::on_create() {
    velocity.set_speed(10);
    start(droops, 10);
}

void Dart::on_step() {
    if (state == State::flying) {
        point_ahead();
        stick_in_wall_ahead();
    }
    if (state == State::falling) rotation += 10 + std::abs(velocity.y());
    // A fully opaque dart lasts 40 steps at this rate.
    if (state != State::flying && approach(alpha, 0, 0.025)) destroy();
}

void Dart::on_end_step() {
    if (state != State::in_enemy) return;
    if (const enemy* carrier = find(host)) {
        velocity = carrier->velocity;
    } else {
        fall({velocity.x(), 0});
    }
}

void Dart::hit_enemy(enemy& victim) {
    // If the strike has no effect, the dart stays in flight.
    if (state != State::flying || !victim.strike(Harm::dart, light_damage)) return;
    (victim.life <= 0 ? Hitweapon : Hitweapon2)(game(), position());
    play(Sound::sound_dart);
    state = State::in_enemy;
    host = victim;
}

void Dart::hit_thing(Actor& thing, Quarry quarry) {
    if (quarry == Quarry::gallery_target) return;
    if (!thing.give_way() && quarry == Quarry::ice_chest) return;
    Hitweapon(game(), position());
    glance_off();
}

void Dart::stick_in_wall_ahead() {
    // Looks one step ahead, so the dart stops at the wall's face and not inside it.
    if (!touching<block>(velocity.x(), velocity.y())) return;
    move_to_contact<block>(velocity.direction(), 12);
    halt();
    // The pending timer would give a stuck dart gravity and pull it out of the wall.
    cancel(droops);
    state = State::in_wall;
    play(Sound::sound_dart);
}

void Dart::glance_off() {
    if (state != State::flying) return;
    fall({});
    play(Sound::sound_dart);
}

void Dart::fall(Point speed) {
    state = State::falling;
    velocity.set(speed.x, speed.y);
    gravity = 0.5;
}

namespace {
const auto definition = define<Dart, Shot>("Dart").sprite(Sprite::Dart);
}

}  // namespace acornaut
