/*
 * Moves, bounces and fades what is left when something dies or breaks. leave_corpse creates an
 * enemydie and then dresses it, so its on_create runs before the sprite and speed are known.
 * Bouncing pieces share Tumbler: its step moves and spins them, and its end step turns each
 * landing into a smaller hop until they are slow enough to rest. Subclasses supply the damping,
 * and an override must still call Tumbler's handler. Corpses and tumblers both fade by the same
 * amount per step and are destroyed at zero alpha.
 */
#include "core/effects/remains.h"

#include "core/hero/hero.h"
#include "sprites/core/effects.h"
#include "sprites/items/shots.h"

namespace acornaut {

class item_shield;

namespace {

constexpr TimerId still_check = 1;
constexpr int still_check_interval = 20;
constexpr double fade_per_frame = 0.05;

}  // namespace

void Corpse::dress(Object& body) const {
    body.animate(sprite, frame_speed);
    body.frame = frame;
    // Facing only mirrors the picture. The speed is taken as it stands, so its x must already have
    // the right sign.
    body.scale_x = facing;
    body.velocity.set(speed.x, speed.y);
}

void enemydie::on_create() {
    pos = Pos::air;
    start(still_check, still_check_interval);
}

void enemydie::on_timer(TimerId) {
    // A corpse on the ground with its animation stopped is done even if it still slides. Once done
    // it stays so, and the check is not started again.
    done = velocity.still() || (grounded() && frame_speed == 0);
    if (!done) start(still_check, still_check_interval);
}

void enemydie::on_step() {
    track_water();
    ground_step({.water_gravity = 0.1});
    // The exchange comes last, so `set` turns true only at the first landing. That landing starts
    // the wait anew, and later bounces do not put it off again.
    if (grounded() && !done && !std::exchange(set, true)) start(still_check, still_check_interval);
    turn_at_walls();
    friction = grounded() ? 0.1 : 0;
    velocity.cap_fall(water ? 1 : 10);
    // An animation that runs backwards is stopped here by hand, at frame 1 or below.
    if (frame_speed < 0 && at_most(frame, 1)) hold_frame(0);
    if (done && approach(alpha, 0, fade_per_frame)) destroy();
}

enemydie& leave_corpse(const Actor& maker, Point at, const Corpse& corpse) {
    auto& body = maker.create<enemydie>(at);
    corpse.dress(body);
    return body;
}

void Tumbler::on_create() {
    pos = Pos::air;
    frame_speed = 0;
    velocity.set_y(-2);
}

void Tumbler::on_step() {
    track_water();
    // Measured before ground_step, which may take away the speed of the landing that the sound
    // depends on.
    const bool fast = velocity.speed() >= 2;
    ground_step({.water_gravity = 0.1, .platform_first = true});
    if (grounded() && fast && sprite == Sprite::s_eikeltje) play(Sound::sound_bumpsmall);
    if (wall_ahead()) {
        velocity.scale(-0.5, 1);
        play(Sound::sound_bumpsmall);
    }
    spin -= 10 * whole(velocity.speed()) * sign(velocity.x());
    velocity.cap_fall(8);
    if ((resting && approach(alpha, 0, fade_per_frame)) || view().far_from(position(), 32, 100)) destroy();
}

void Tumbler::on_end_step() {
    ride_and_bump();
    if (!grounded()) return;
    if (below(bouncev, 1) && below(std::abs(velocity.x()), 1)) {
        velocity.stop();
        resting = true;
        return;
    }
    // damping() is asked once for each axis, so an enemydie_bounce draws two different values.
    // With a damping of 1.5 a bouncev of 6 gives a hop of 4, while 1.2 would give 0.8 and is
    // raised to 1.
    const double across = velocity.x() / (water ? 3 : damping());
    velocity.set(across, -std::max(1., bouncev / (water ? 3 : damping())));
}

void Tumbler::on_draw(const Painter& painter) const {
    Style turned = style();
    turned.rotation = spin;
    painter.sprite(sprite, frame, beside(0, -offset), turned);
}

void eikel_bounce::on_create() {
    Tumbler::on_create();
    offset = 3;
}

void eikel_bounce::on_step() {
    Tumbler::on_step();
    // Tumbler's step comes first, so a landing in this frame already makes the acorn harmless.
    if (grounded()) off = true;
}

void eikel_bounce::touch_hero(Hero& victim) {
    if (lethal && !off) victim.hurt_unless_shielded();
    glance_off();
}

void eikel_bounce::glance_off() {
    // A harmless acorn never reaches the exchange, and a lethal one passes it once. With a damping
    // of 1.5 a velocity of (6, 3) becomes (4, -2).
    if (!lethal || std::exchange(off, true)) return;
    velocity.scale(1 / damping(), -1 / damping());
    play(Sound::sound_bumpsmall);
}

void scatter_chips(const Actor& maker, const Box& from, const Chips& chips) {
    Random& looks = maker.looks();
    for (int i = 0; i < chips.count; ++i) {
        auto& chip = maker.create<eikel_bounce>(looks.inside(from));
        // Replaces the acorn sprite that the definition gives, which also silences the landing
        // sound in Tumbler::on_step. The velocity set below likewise replaces the hop from
        // on_create.
        chip.sprite = Sprite::s_icepixel;
        chip.tint = chips.tint;
        chip.alpha = chips.alpha;
        chip.set_scale(looks.real(chips.smallest, chips.largest));
        chip.velocity.set_x(looks.real(-2, 2));
        chip.velocity.set_y(looks.real(-4, 0));
    }
}

namespace {

const auto corpse_definition = define<enemydie, Body>("enemydie").depth(12);
const auto tumbler_definition = define<Tumbler, Body>("Tumbler").depth(12);
const auto part_definition = define<enemydie_bounce, Tumbler>("enemydie_bounce");
const auto husk_definition = define<eikel_bounce, Tumbler>("eikel_bounce")
                                 .sprite(Sprite::s_eikeltje)
                                 .touches<item_shield>(&eikel_bounce::glance_off)
                                 .touches<Hero>(&eikel_bounce::touch_hero);

}  // namespace
}  // namespace acornaut
