/*
 * Moves the button between its states once a step. The hero's weight takes it from normal to down;
 * from there it goes up if he leaves the ground, or calls `on_pressed_home` at the bottom. That
 * method must change `action`, or the next step calls it again.
 */
#include "world/switches/plunger.h"

#include "core/hero/hero.h"

namespace acornaut {

namespace {
constexpr double pressing_animation = 0.75;
}

void Plunger::on_step() {
    if (!thing.is_set()) make_top(raised);
    if (frame_speed < 0 && frame < 1) hold_frame(0);
    platform* top = find(thing);
    if (!top) return;

    // Tests from 22 higher, one pixel above the raised top, where he stands without overlapping
    // it.
    if (action == Action::normal && hero().grounded() && meets(hero(), 0, -raised - 1)) {
        action = Action::down;
        frame_speed = pressing_animation;
        top->velocity.set_y(1);
    } else if (action == Action::down && !hero().grounded()) {
        spring_back(*top, 1, pressing_animation);
    } else if (action == Action::down && at_least(top->y, y - pressed)) {
        play(Sound::sound_click);
        on_pressed_home(*top);
    } else if (action == Action::up && at_most(top->y, y - raised)) {
        action = Action::normal;
        top->move_to({top->x, y - raised});
        top->halt();
    }
}

void Plunger::make_top(double height) { thing = create<platform>(beside(-9, -height)); }

void Plunger::spring_back(platform& top, double speed, double animation_speed) {
    action = Action::up;
    frame_speed = -animation_speed;
    top.velocity.set_y(-speed);
}

namespace {
const auto definition = define<Plunger, Actor>("Plunger").depth(30);
}

}  // namespace acornaut
