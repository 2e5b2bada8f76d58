// With a full meter, one more jump in the middle of a double or spin jump sets the hero alight until it has drained.
#include "core/contracts/movie.h"
#include "core/effects/effects.h"
#include "core/hero/scripts.h"
#include "core/presentation.h"
#include "flow/services.h"
#include "sprites/core/effects.h"
#include "sprites/core/hero.h"

namespace acornaut {

class bonus_level;

namespace {

// A meter of 206 lasts 687 frames at this rate.
constexpr double drain_per_frame = 0.3, music_fades_below = 50;

constexpr ParticleLook flames{.sprite = Sprite::s_puff,
                              .colour = mix(colour::red, colour::yellow),
                              .size = {0.4, 0.6},
                              .growth = -0.02,
                              .life = {20, 40},
                              .alpha = {1, 0},
                              .direction = heading::up,
                              .speed = {1, 2},
                              .gravity = -0.25};

void set_alight(Hero& hero) {
    hero.special = Special::fire;
    // blink() ignores `hit` while he has a special state, so he burns without blinking.
    hero.hit = true;
}

void burn_out(Hero& hero) {
    hero.global().hyper = hyper_filling;
    start_room_music(hero.game());
    // Clearing `sound` along with `hit` lets the next injury play its cry again.
    hero.hit = hero.sound = false;
    hero.special = Special::none;
    hero.tint = colour::white;
}

}  // namespace

// Returns true when the jump has been spent on the ignition. The stage then moves on through the
// `ignites` timer, which calls ignite() twice.
bool trigger_fire_mode(Hero& hero) {
    const bool rolling = hero.attack == attack_roll;
    if ((!rolling && hero.sprite != Sprite::Espin) || hero.global().hyper != hyper_ready) return false;
    if (hero.exists<movie>() || hero.exists<bonus_level>()) return false;

    set_alight(hero);
    hero.global().hyper = hyper_triggered;
    // The rolling hero has an attack animation to play first. Up to the burning stage it takes 7 +
    // 8 frames from a roll and 1 + 8 from a spin.
    hero.start(Hero::ignites, rolling ? 7 : 1);
    if (rolling) {
        hero.freeze();
        // end_action leaves a launched hero alone, so he stays in this state until ignite() frees
        // him.
        hero.attack = attack_launched;
        hero.animate_from_start(Sprite::Eattack, 0.6);
    }
    return true;
}

void ignite(Hero& hero) {
    // If he was made anew meanwhile, step_fire_mode has to take over, not this timer.
    if (hero.special != Special::fire) return;
    Hyper& stage = hero.global().hyper;
    if (stage == hyper_triggered) {
        stage = hyper_igniting;
        hero.start(Hero::ignites, 8);
        hero.play(Sound::sound_fire);
        Music(hero.game(), Sound::music_race, 0);
        hero.effect(Layer::rear, Effect::ring, EffectSize::medium, colour::orange, hero.position());
        Firework(hero.game(), hero.position(), colour::orange, colour::red);
    } else if (stage == hyper_igniting) {
        stage = hyper_burning;
        hero.attack = attack_free;
        hero.blocked = blocked_free;
    }
}

void keep_flames(Hero& hero) {
    // Relies on the order of the Hyper values: every stage after the trigger has flames.
    if (hero.global().hyper > hyper_triggered) hero.emit(Layer::rear, flames, hero.beside(0, -10));
}

void step_fire_mode(Hero& hero) {
    Globals& global = hero.global();
    if (global.hyper < hyper_triggered) return;
    // A take-over, a new room or a load has made him anew: he burns on, wherever the ignition had got to.
    if (hero.special != Special::fire) {
        global.hyper = hyper_burning;
        if (!hero.audio().playing(Sound::music_race)) Music(hero.game(), Sound::music_race, 1000);
        set_alight(hero);
    }
    if (global.hyper == hyper_triggered) return;
    hero.tint = colour::red;

    // The meter drains only in the last stage, not during the ignition.
    if (global.hyper != hyper_burning) return;
    const bool drained = approach(global.score1, 0, drain_per_frame);
    // At a meter of 50 this gives 0.704, close to music_gain, so the fade begins without a jump
    // and reaches 0 with the meter.
    if (global.score1 < music_fades_below) fade_music(hero.game(), global.score1 / 71, 0);
    // Must follow the fade, which would otherwise act on the room's music that burn_out starts.
    if (drained) burn_out(hero);
}

}  // namespace acornaut
