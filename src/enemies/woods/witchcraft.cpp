/*
 * Flies bolts and flames, and turns a bursting bolt into a skull of smoke. One class serves both
 * missiles, told apart by its fire flag. The collisions registered at the end lead to burst(),
 * which destroys the bolt, and on_destroy() then creates the Skullsmoke with the bolt's size. From
 * there the smoke runs by itself, its height deciding when it turns from billowing to fading.
 */
#include "enemies/woods/witchcraft.h"

#include "core/effects/effects.h"
#include "sprites/core/effects.h"
#include "sprites/enemies/woods/smallwitch.h"

namespace acornaut {

class item_shield;

namespace {

constexpr double billowed = 0.8;

constexpr ParticleLook sparks(double size) {
    return {.sprite = Sprite::s_glow,
            .colour = mix(colour::white, colour::lime),
            .size = {0.4 * size, 0.8 * size},
            .life = {10, 20},
            .alpha = {0.7, 0},
            .direction = {0, 360},
            .speed = {0.2, 0.5},
            .wiggle = {.speed = 0.1, .direction = 0.1}};
}

constexpr ParticleLook flames{.sprite = Sprite::s_puff,
                              .colour = mix(colour::red, colour::yellow),
                              .size = {0.2, 0.4},
                              .growth = -0.02,
                              .life = {10, 20},
                              .alpha = {1, 0},
                              .direction = {85, 95},
                              .speed = 2,
                              .wiggle = {.direction = 0.1}};

}  // namespace

ParticleLook green_fumes(double size) {
    return {.sprite = Sprite::s_puff,
            .colour = {colour::lime, colour::grey},
            .size = {0.3 * size, 0.6 * size},
            .life = {60, 90},
            .alpha = {0.5, 0},
            .direction = {80, 110},
            .speed = {0.2, 0.8},
            .stretch = {0.5, 1},
            .wiggle = {.size = 0.05, .speed = 0.1, .direction = 0.1}};
}

void Smallwitch_beam::ignite() {
    fire = true;
    sprite = Sprite::s_witchfire;
    mask = Sprite::s_shockwave;
}

void Smallwitch_beam::snuff() {
    // on_destroy() leaves no smoke, sound or sparks when this is set, so it has to come before
    // destroy().
    fire = true;
    destroy();
}

void Smallwitch_beam::on_step() {
    fire ? emit(Layer::front, flames, position(), 2) : emit(Layer::front, sparks(size), position(), 4);
    if (far_from_view(100)) return destroy();
    if (!sinus) return;
    // At 5 degrees a step one weave takes 72 steps. The vertical speed is overwritten with a value
    // from -4 to 4, so a weaving bolt keeps no other climb or fall.
    offset = (offset + 5) % 360;
    velocity.set_y(4 * cos_degrees(offset));
}

void Smallwitch_beam::on_destroy() {
    if (fire) return;
    create<Skullsmoke>(position()).size = size;
    // The flames' roar is made for a rare, big moment; a volley of bolts bursts by the dozen, so softer.
    constexpr double burst_gain = 0.5;
    play(Sound::sound_fire, looks().pick({1., 1.1, 1.2, 1.3}), burst_gain);
    Firework(game(), position(), colour::white, colour::lime);
}

void Smallwitch_beam::meet_wall() {
    if (!fire) burst();
}

void Smallwitch_beam::meet_floor(owblock& floor) {
    // y - velocity.y() is the height before the last move: at y 102, falling at 4, it was 98,
    // above a floor at 100, and the bolt bursts. One that rises through from below flies on.
    if (y - velocity.y() < floor.y) burst();
}

void Smallwitch_beam::meet_hero(Hero& victim) {
    victim.hurt();
    meet_wall();
}

void Skullsmoke::on_step() {
    // The height is zero on the first step. The fumes wait until then because size is set after
    // create() has returned.
    if (scale_y == 0) {
        emit(Layer::rear, green_fumes(size), Region::around(beside(0, -10), 20, 20, Region::Form::ellipse), 5);
    }
    approach(scale_x, size, 0.1 * size);
    // With size 2 it rises by 0.2 a step to about 1.6, some eight steps; then it creeps up by 0.02
    // while alpha drops by 0.05 a step to zero.
    if (below(scale_y, billowed * size)) {
        scale_y += 0.1 * size;
    } else {
        scale_y += 0.01 * size;
        if (approach(alpha, 0, 0.05)) destroy();
    }
}

void Skullsmoke::sting(Hero& victim) {
    if (below(scale_y, billowed)) victim.hurt_unless_shielded();
}

namespace {

const auto bolt_definition = define<Smallwitch_beam, Actor>("Smallwitch_beam")
                                 .sprite(Sprite::Smallwitch_beam)
                                 .depth(-10)
                                 .touches<item_shield>(&Smallwitch_beam::burst)
                                 .touches<owblock>(&Smallwitch_beam::meet_floor)
                                 .touches<block>(&Smallwitch_beam::meet_wall)
                                 .touches<Hero>(&Smallwitch_beam::meet_hero);
const auto smoke_definition =
    define<Skullsmoke, Actor>("Skullsmoke").sprite(Sprite::Skullsmoke).depth(8).touches<Hero>(&Skullsmoke::sting);

}  // namespace
}  // namespace acornaut
