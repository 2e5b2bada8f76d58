/*
 * Makes a frog that sits, then hops toward the hero at random intervals. A timer that renews
 * itself calls leap(), which stores the sideways speed in horspeed, and behave() applies that in
 * each step off the ground.
 */
#include "enemies/fields/frog.h"

#include "sprites/enemies/fields/frog.h"

namespace acornaut {

void Frog::set_up() {
    hold_frame(0);
    start(hops, random().between(20, 70));
}

void Frog::on_behaviour_timer(TimerId) {
    // A timer that ends in mid-air skips the hop but still sets the next one.
    if (grounded()) {
        const double rise = random().real(6, 9);
        leap(toward_hero() * random().real(2, 4), -rise);
    }
    start(hops, random().between(30, 110));
}

void Frog::leap(double speed_x, double speed_y, bool croaks) {
    if (croaks) play(Sound::sound_frog);
    horspeed = speed_x;
    velocity.set_y(speed_y);
    frame_speed = 0.8;
}

void Frog::behave() {
    ground_step({.gravity = 0.8});
    velocity.set_x(grounded() ? 0 : horspeed);
    if (grounded()) hold_frame(0);
    const bool faces_for_itself = room() != Room::Level_4g;  // There it is the witch's passenger.
    if (faces_for_itself) face(grounded() ? toward_hero() : horspeed);
    velocity.cap_fall(fall_cap);
    sleep_when_far_from_view();
    // Stops only this step's motion. horspeed is kept, so a frog that rises above the wall moves
    // on over it.
    if (wall_ahead()) velocity.set_x(0);
}

Corpse Frog::corpse() const { return fleeing(Sprite::s_frog_die); }

namespace {
const auto definition = define<Frog, Creature>("Frog").sprite(Sprite::Frog);
}

}  // namespace acornaut
