/*
 * Flies a ball of flame that sheds sparks and bursts on what stops it. `lethal` decides whom it is
 * for: a lethal ball hurts the hero, bursts on his shield and passes through bosses, while any
 * other ignores hero and shield and bursts on a boss. Walls and enemies stop both kinds.
 */
#include "items/weapons/fireball.h"

#include "core/hero/hero.h"
#include "sprites/core/effects.h"
#include "sprites/items/shots.h"

namespace acornaut {

class item_shield;

namespace {

constexpr ParticleLook flames{.sprite = Sprite::s_flame,
                              .colour = mix(colour::red, colour::yellow),
                              .size = {0.01, 0.1},
                              .life = {10, 20},
                              .alpha = {0.7, 0},
                              .direction = {0, 360},
                              .speed = {1, 2},
                              .gravity = 0.2f};

}  // namespace

void Fireball::on_create() {
    velocity.set_speed(10);
    scale_x = 1.5;
    play(Sound::sound_burn);
}

void Fireball::on_step() {
    point_ahead();
    emit(Layer::front, flames, Region::around(position(), 5, 5));
}

void Fireball::on_destroy() { play(Sound::sound_explosion2, looks().pick({0.9, 1., 1.1})); }

void Fireball::touch_hero(Hero& victim) {
    // The ball does not burst here, but flies on through the hero.
    if (lethal) victim.hurt();
}

void Fireball::touch_shield() {
    if (lethal) burst();
}

void Fireball::hit_enemy(enemy& victim) {
    // The result of the strike is ignored: the ball bursts even on an enemy that it cannot harm.
    victim.strike(Harm::fireball, heavy_damage);
    burst();
}

void Fireball::hit_boss() {
    if (!lethal) burst();
}

void Fireball::hit_thing(Actor& thing, Quarry quarry) {
    if (quarry == Quarry::gallery_target) return;
    // give_way() comes first so that the thing reacts in any case. Only an ice chest that holds
    // out leaves the ball whole.
    if (thing.give_way() || quarry != Quarry::ice_chest) burst();
}

void Fireball::hit_block(block&) {
    // Backs out first, so that the firework appears in front of the wall.
    back_up_to_block();
    burst();
}

void Fireball::burst() {
    Firework(game(), position(), colour::orange, colour::yellow);
    destroy();
}

namespace {
const auto definition = define<Fireball, Shot>("Fireball")
                            .sprite(Sprite::Fireball)
                            .touches<item_shield>(&Fireball::touch_shield)
                            .touches<Hero>(&Fireball::touch_hero);
}

}  // namespace acornaut
