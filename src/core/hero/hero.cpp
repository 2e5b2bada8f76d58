// The hero's events in each of his three roles.
#include "sprites/core/hero.h"

#include "core/console/console.h"
#include "core/contracts/enemy.h"
#include "core/effects/effects.h"
#include "core/effects/remains.h"
#include "core/hero/scripts.h"
#include "core/presentation.h"
#include "flow/services.h"
#include "sprites/core/blocks.h"

namespace acornaut {

class bonus_level;

namespace {

void blink(Hero& hero) {
    const bool blinking = hero.hit && hero.special == Special::none;
    // `sound` remembers that this injury has been heard, so the cry and the health warning come
    // once and not in every step.
    if (blinking && !std::exchange(hero.sound, true)) {
        hero.play(hero.looks().pick<SoundId>({Sound::sound_hurt1, Sound::sound_hurt2, Sound::sound_hurt3}));
        hero.controller().warn_of_low_health();
    }
    // Flips in every step while he blinks, and settles on visible as soon as he stops.
    hero.visible = !blinking || !hero.visible;
}

void suffer(Hero& hero, int blink_frames) {
    // Cleared first, so that this blow starts afresh even if he is still blinking from the last
    // one.
    hero.hit = false;
    hero.hurt(blink_frames);
}

void end_action(Hero& hero) {
    // A timer left over from an earlier action must not drop him from a ladder or a bar, or cut a
    // launch short.
    if (hero.attack == attack_launched || hero.attack == attack_ladder || hero.attack == attack_hang) return;
    hero.attack = attack_free;
    hero.index = Duck::going_down;
}

void thaw(Hero& hero) {
    hero.give_back();
    hero.velocity.set_y(-2);
    hero.play(Sound::sound_glassbreak);
    suffer(hero, 30);
    // Both corners are the same point, so all the chips burst from one spot 10 above his origin.
    scatter_chips(hero, Box::between(hero.beside(0, -10), hero.beside(0, -10)));
}

void touch_enemy(Hero& hero, enemy& foe) {
    // A driven hero burns whenever he is alight; the free one only once the flames are up.
    const bool burns = hero.taken_over() || hero.global().hyper == hyper_burning;
    if (hero.special == Special::fire && burns) foe.burn(hero);
}

}  // namespace

// Serves all three roles: the free hero is steered, the dead one is hidden with a blank mask, and
// the driven one is put on the ground with a fitting sprite.
void Hero::on_create() {
    const bool steered = in_control();
    pos = Pos::ground;
    attack = steered ? attack_free : attack_launched;
    index = Duck::going_down;
    blocked = blocked_free;
    special = Special::none;
    // A hero who is not steered counts as hit from the start.
    hit = !steered;
    sound = water = off1 = off2 = slip = brake = sliplock = false;
    air = 100;
    slipspeed = 0;
    tint = colour::white;
    visible = true;
    empty_hands();
    dismount();
    velocity.set_x(0);

    if (steered) {
        controller().warn_of_low_health();
    } else if (dead()) {
        hide();
        mask = Sprite::s_blank;
    } else {
        frame_speed = 0.4;
        ground_step();
        choose_sprite(*this);
    }
}

void Hero::on_destroy() {
    // Without this the skating sound would go on after he is gone.
    if (sprite == Sprite::Eskate) audio().stop(Sound::sound_skate);
}

void Hero::on_timer(TimerId timer) {
    if (dead()) return;
    switch (timer) {
        case action_ends: return end_action(*this);
        case shot_leaves: return release_shot(*this);
        case ignites: return ignite(*this);
        case thaws: return thaw(*this);
        case blink_ends:
            // While he is alight `hit` belongs to the fire, and burn_out clears it.
            if (special == Special::none) hit = sound = false;
            break;
        case breathes_out:
            // Out of the water the timer is not started again, which ends the chain of bubbles.
            if (!water) break;
            create(type_of<bubbles>(), beside(5 * facing(), -10));
            start(breathes_out, looks().between(20, 50));
            break;
        case drowns:
            // With air left, or no health, the chain ends; otherwise he is hurt every 30 frames.
            if (air > 0 || global().health <= 0) break;
            suffer(*this, 10);
            start(drowns, 30);
            break;
    }
}

void Hero::on_keys(const Keyboard& keys) {
    if (!in_control()) return;
    if (keys.held(Key::left)) Hero_walkleft(*this);
    if (keys.held(Key::right)) Hero_walkright(*this);
    if (keys.pressed(Key::shift)) Hero_weapon(*this);
    if (keys.pressed(Key::space)) Hero_jump(*this);
    if (keys.pressed(Key::up)) Hero_up(*this);
    // Asks for control again, because a key handled above may have taken it away in this same
    // step.
    if (keys.pressed(Key::down) && in_control()) Hero_duck(*this);
    if (keys.released(Key::space)) cut_jump(*this);
    if (keys.released({Key::left, Key::right})) Hero_walkrelease(*this);
    if (keys.released({Key::up, Key::down})) stop_climbing(*this);
}

void Hero::on_step() {
    // A panel's stand-in must not splash or drown in the hero's place.
    if (dead() || controller().pause) return;
    if (in_control() && global().health <= 0) return die();
    step_physics(*this);
    step_actions(*this);
    // Driven while alight, he goes on burning; only the free hero drains the meter.
    if (!in_control()) return;
    blink(*this);
    step_fire_mode(*this);
}

void Hero::on_end_step() {
    // A frozen hero keeps his place and his picture, but one who is alight still gives off flames.
    if (blocked != blocked_frozen) {
        end_step_physics(*this);
        choose_sprite(*this);
    }
    // After all of this frame's motion, so that the newest flame rises from where he is drawn.
    if (special == Special::fire) keep_flames(*this);
}

void Hero::on_outside_room() {
    if (!in_control()) return;
    if (exists<bonus_level>()) {
        // Taking him over first makes the test at the top fail from now on, so the bonus stage is
        // not ended twice.
        take_over();
        hide();
        end_bonus_stage(game());
    } else if (y > view().y + 10) {
        // y grows downwards, so leaving the room over the top does not kill him.
        kill();
    }
}

void Hero::die() {
    if (dead()) return;
    create(type_of<HeroDie>(), position()).face(facing());
    // He changes his role instead of being destroyed, so Game::hero() still finds someone. The
    // HeroDie created above shows the death in his place.
    take_role(type_of<HeroDead>());
    play(Sound::sound_die);
    fade_music(game(), 0, 2000);
    view().follows = {};
}

void Hero::on_draw(const Painter& painter) const { draw_self(painter); }

namespace {

// The mask is separate from the sprite, so changing his pose does not change what he touches.
const auto hero_definition = define<Hero, Body>("Hero")
                                 .sprite(Sprite::Estand)
                                 .mask(Sprite::s_bbox)
                                 .depth(depths::hero)
                                 .build_rank(-1)
                                 .touches<ladder>(grab_ladder)
                                 .touches<hangblock>(grab_bar)
                                 .touches<enemy>(touch_enemy);
const auto dummy_definition = define<Dummy, Hero>("Dummy");
const auto dead_definition = define<HeroDead, Hero>("HeroDead");

}  // namespace
}  // namespace acornaut
