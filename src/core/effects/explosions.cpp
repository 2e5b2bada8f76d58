/*
 * Makes blasts from two separate things: particles, `debris` and a sound for the eye and ear, and
 * a `shockwave` that does the harm to whatever it touches. The large blasts share `large_blast`,
 * which hands back its wave so that the caller can set `lethal` or `cannon` on it at once.
 * `Explode_small` is show alone, and `Explode2` is the same show with a smaller wave added.
 */
#include "core/contracts/enemy.h"
#include "core/effects/effects.h"
#include "core/effects/shockwave.h"
#include "core/hero/hero.h"
#include "sprites/core/effects.h"

namespace acornaut {
namespace {

constexpr ParticleLook swelling(SpriteId sprite, Colour hue, double size, float growth, float wobble = 0) {
    return {.sprite = sprite,
            .colour = hue,
            .size = size,
            .growth = growth,
            .life = 20,
            .alpha = {1, 0},
            .wiggle = {.size = wobble}};
}

/// The large blast's ring and smoke tremble a little as they swell.
constexpr float tremble = 0.01;

// Size and life have to fit each other: at -0.05 a frame, 1.4 is used up in 28 frames and 1 in 20,
// so a flash has shrunk to nothing just as it ends.
constexpr ParticleLook flash(Colour hue, double size, int life) {
    return {.sprite = Sprite::s_flare, .colour = hue, .size = size, .growth = -0.05, .life = life};
}

constexpr ParticleLook drifting_smoke{.sprite = Sprite::s_smoke,
                                      .colour = {colour::grey, colour::dark_grey},
                                      .size = {0.1, 0.2},
                                      .life = {30, 40},
                                      .alpha = {1, 0},
                                      .direction = {0, 360},
                                      .speed = {0.5, 2}};

void bang(Game& game, SoundId sound) { game.audio.play(sound, game.looks.pick({1., 1.1, 1.2})); }

shockwave& large_blast(Game& game, Point at) {
    game.emit(Layer::front, swelling(Sprite::s_ring, colour::light_grey, 0.2, 0.2, tremble), at);
    Firework(game, at, colour::yellow, colour::red);
    bang(game, Sound::sound_explosion);
    for (const Colour hue : {colour::black, colour::dark_grey}) {
        game.create(type_of<debris>(), at);
        game.emit(Layer::front, swelling(Sprite::s_smoke, hue, 0.01, 0.2, tremble), at);
    }
    return game.create<shockwave>(at);
}

void strike(shockwave& blast, Actor& victim) {
    // Asked before anything else, so a victim of these three kinds gives way and takes no damage,
    // even if it is an `enemy` too.
    const Quarry quarry = victim.quarry();
    if (quarry == Quarry::stunnable || quarry == Quarry::ice_chest || quarry == Quarry::blimp) {
        victim.give_way();
    } else if (enemy* foe = victim.as<enemy>()) {
        // The blink of 30 frames also shields the enemy: `strike` refuses while `hit` is set, so a
        // wave that goes on touching it does not wound it again at once.
        foe->strike(Harm::explosion, 30, 30);
    } else if (Hero* player = victim.as<Hero>(); player && blast.lethal) {
        player->hurt();
    }
}

const auto definition =
    define<shockwave, Actor>("shockwave").sprite(Sprite::s_shockwave).depth(-20).touches<Actor>(strike);

}  // namespace

void shockwave::on_create() {
    // The size of the large blast. `Explode2` sets 1.5 over it after creation, a third of this.
    set_scale(4.5);
    alpha = 0.5;
    start(0, 2);
}

void Explode(Game& game, Point at) { large_blast(game, at); }

void Explode_nohit(Game& game, Point at) { large_blast(game, at).lethal = false; }

void Explode_cannon(Game& game, Point at) {
    shockwave& blast = large_blast(game, at);
    blast.lethal = false;
    blast.cannon = true;
}

void Explode_small(Game& game, Point at) {
    game.create(type_of<debris>(), at);
    game.emit(Layer::front, swelling(Sprite::s_ring, colour::dark_grey, 0.5, 0.05), at);
    game.emit(Layer::front, drifting_smoke, at, 5);
    game.emit(Layer::front, flash(colour::red, 1.4, 28), at);
    game.emit(Layer::front, flash(colour::orange, 1, 20), at);
    bang(game, Sound::sound_explosion2);
}

void Explode2(Game& game, Point at) {
    Explode_small(game, at);
    game.create<shockwave>(at).set_scale(1.5);
}

}  // namespace acornaut
