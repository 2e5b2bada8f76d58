/*
 * Turns key presses and pad touches into hops or a humming oven, and ends the curse if it is
 * switched on after contact with water. on_keys starts the action, on_step looks after gravity and
 * walls, and meet_block handles landings and bumps. The timer that switch_on sets picks the
 * ending: idle again when dry, free_hero when wet. While attack is set or active is 0, the keys do
 * nothing.
 */
#include "story/woods/microwave.h"

#include "sprites/story/woods/microwave.h"
#include "story/kit/scene.h"

namespace acornaut {

bool Microwave::pad_held(PadKey key) const { return std::ranges::count(global().device, key) > 0; }

bool Microwave::pad_pressed(PadKey key) const {
    const auto pressed_by = [&](int finger) {
        return world().touches[finger].pressed && global().device[finger] == key;
    };
    return pressed_by(0) || pressed_by(1);
}

void Microwave::on_keys(const Keyboard& keys) {
    if (!active || attack) return;
    if (!grounded()) {
        if (keys.held(Key::left) || pad_held(PadKey::left)) velocity.set_x(-1);
        if (keys.held(Key::right) || pad_held(PadKey::right)) velocity.set_x(1);
    } else if (keys.pressed(Key::space) || pad_pressed(PadKey::A)) {
        velocity.set_y(-2);
        pos = Pos::air;
    } else if (keys.pressed(Key::shift) || pad_pressed(PadKey::B)) {
        switch_on();
    }
}

void Microwave::on_timer(TimerId timer) {
    // Either timer ends the hum that switch_on has looped.
    audio().stop(sound);
    if (timer == blows_up) return free_hero();
    attack = false;
    animate(Sprite::s_microwave, 0);
    play(Sound::sound_ting);
}

void Microwave::on_step() {
    if (!water) track_water();  // It never dries.
    // Still on the block in the frame after a hop, it keeps the weight it had on the ground: none.
    if (!touching<block>(0, 1)) {
        pos = Pos::air;
        gravity = water ? 0.2 : 0.5;
    } else if (grounded()) {
        gravity = 0;
    }
    if (water) velocity.cap_fall(1);
    // Looks 2 pixels beyond the next step: at a speed of 1 it tests 3 pixels ahead.
    if (velocity.x() != 0 && touching<block>(velocity.x() + 2 * sign(velocity.x()), 0)) velocity.set_x(0);
}

void Microwave::meet_block(block& ground) {
    // So far below the top, it has bumped the block from beneath: it is pushed down and out, and
    // its rise ends.
    if (y > ground.y + 16) {
        move_out_of<block>(heading::down, 12);
        move_to_contact<block>(heading::up, 4);
        velocity.set_y(0);
    } else if (!grounded() && velocity.y() > 0) {
        y = ground.y;
        velocity.stop();
        pos = Pos::ground;
        play(Sound::sound_bumpsmall);
    }
}

void Microwave::switch_on() {
    attack = true;
    animate(Sprite::s_microwave2, 0.5);
    sound = audio().loop(Sound::sound_microwave);
    // Dry, it hums for 100 frames and on_timer makes it ready again. Wet, it has 50 frames left.
    if (!water) return start(meal_is_done, 100);
    constexpr int sparking = 50;
    active = 0;
    play(Sound::sound_burn);
    Electrify(*this, false, sparking);
    start(blows_up, sparking);
}

void Microwave::free_hero() {
    Explode_nohit(game(), position());
    Hero& freed = hero();
    // The hero stayed hidden where the curse left him, so he is moved to the oven before he is
    // launched.
    freed.give_back();
    freed.move_to(beside(0, -10));
    freed.launch(0, -10);
    freed.water = true;  // Or entering the pond would end his tumble at once.
    freed.face(1);
    Electrify(freed, false, 100);
    controller().viewobject = type_of<Hero>();
    show_level_name(game(), "Level 4", "Haunted woods");
    save_soon(game());
    destroy_all<movie>();
    destroy();
}

namespace {
const auto definition =
    define<Microwave, Body>("Microwave").sprite(Sprite::s_microwave).depth(0).touches<block>(&Microwave::meet_block);
}

}  // namespace acornaut
