/*
 * Runs two shows on one action value and one timer. Leaving starts in on_use: the door opens, the
 * hero goes in, the door plays backwards, then the booth squashes, stretches to nothing and
 * changes the room. Arriving starts in on_step, which hides the hero, grows the booth from scale 0
 * and opens the door for him. Animation end, timer and step each move action on only from the
 * stages they know, so a new stage needs its exit in one of them.
 */
#include "world/city/phonebooth.h"

#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "sprites/core/blocks.h"
#include "sprites/core/effects.h"
#include "sprites/core/hero.h"
#include "sprites/world/city/phonebooth.h"

namespace acornaut {
namespace {

constexpr TimerId beat = 0;
constexpr double door_speed = 0.4;
constexpr ParticleLook sparkles{.sprite = Sprite::s_flare, .size = {0.1, 0.3}, .life = {20, 30}, .alpha = {1, 0}};

}  // namespace

void Phonebooth::on_create() {
    frame_speed = 0;
    take_save_id();
}

void Phonebooth::on_room_start() {
    // Only an arrival calls remember. On a later visit the booth therefore stands open on its last
    // frame, and done2 keeps it from delivering the hero again or being used.
    if (!remembered()) return;
    action = Action::done2;
    hold_last_frame();
}

void Phonebooth::on_use() {
    if (action != Action::idle || !hero().grounded() || hero().attack != attack_free) return;
    hero().take_over();
    hero().halt();
    hero().animate(Sprite::Estand, 0.4);
    frame_speed = door_speed;
    action = Action::open;
}

void Phonebooth::on_animation_end() {
    hold_last_frame();
    // The door also opens at the end of an arrival, but action is done2 by then, so the frame is
    // held and the hero is left alone.
    if (action != Action::open) return;
    hero().freeze();
    hero().move_to({x, hero().y - 3});
    enter(Action::in, 10);
}

void Phonebooth::on_timer(TimerId) {
    switch (action) {
        case Action::in:
            frame = last_frame() - 1;
            frame_speed = -door_speed;
            hero().hide();
            action = Action::close;
            break;
        case Action::bouncedown: action = Action::bounceup; break;
        case Action::done: leave_room(game(), room_after(room())); break;
        case Action::arrive:
            action = Action::appear;
            play(Sound::sound_mystery);
            break;
        default: break;
    }
}

void Phonebooth::on_step() {
    // This compares by position in the enum: bouncedown, bounceup, done, appear and appear2
    // sparkle. A stage added between them would sparkle too.
    if (action >= Action::bouncedown && action < Action::done2) {
        emit(Layer::front, sparkles, Region::around(beside(0, -40), 40, 40, Region::Form::ellipse));
    }
    switch (action) {
        case Action::close:
            // One step of backward play is 0.4 of a frame, so the door is caught at 0.4 or less,
            // before it can run past frame 0.
            if (at_most(frame, door_speed)) shut();
            break;
        case Action::bouncedown: stretch(0.05, -0.05); break;
        case Action::bounceup:
            // The height grows while the new width is above 1, then shrinks faster than the width.
            // From 1.25 by 0.75 it peaks at 1.05 by 1.55, and the height reaches 0 first.
            stretch(-0.05, above(scale_x - 0.05, 1) ? 0.2 : -0.1);
            if (at_most(std::min(scale_x, scale_y), 0)) vanish();
            break;
        case Action::arrive:
            // take_hero_inside starts the timer, so this test lets it run once and then waits for
            // on_timer to go on to appear.
            if (!running(beat)) take_hero_inside();
            break;
        case Action::appear:
            // The steps are matched to end at full size: 19 steps bring the height to 1.52, 7 more
            // bring it down to 0.82 as the width reaches 1.3, and the 6 of appear2 add 0.18 to
            // make 1. Changing one number means working out the others again.
            stretch(0.05, below(scale_x + 0.05, 1) ? 0.08 : -0.1);
            if (at_least(scale_x, 1.3)) action = Action::appear2;
            break;
        case Action::appear2:
            stretch(-0.05, 0.03);
            if (at_most(scale_x, 1)) let_hero_out();
            break;
        default: break;
    }
}

void Phonebooth::enter(Action next, int frames) {
    action = next;
    start(beat, frames);
}

void Phonebooth::stretch(double wider, double taller) {
    scale_x += wider;
    scale_y += taller;
}

void Phonebooth::shut() {
    hold_frame(0);
    play(Sound::sound_click, 0.7);
    play(Sound::sound_mystery);
    enter(Action::bouncedown, 5);
}

void Phonebooth::vanish() {
    sprite = Sprite::s_blank;
    play(Sound::sound_pop);
    Firework(game(), position(), colour::white, colour::red);
    enter(Action::done, 20);
}

void Phonebooth::take_hero_inside() {
    hero().take_over();
    hero().halt();
    hero().pose(Sprite::s_blank, 0);
    hero().move_to(beside(0, -2));
    set_scale(0);
    remember();
    start(beat, 10);
}

void Phonebooth::let_hero_out() {
    set_scale(1);
    play(Sound::sound_click);
    frame = 1;
    frame_speed = door_speed;
    hero().give_back();
    action = Action::done2;
}

namespace {
const auto definition = define<Phonebooth, Actor>("Phonebooth")
                            .sprite(Sprite::Phonebooth)
                            .depth(40)
                            .setting("action", &Phonebooth::action, {"idle", "arrive", "none"});
}

}  // namespace acornaut
