/*
 * Steers a weapon that hops along the ground. on_step keeps the sideways speed up and answers
 * walls, while on_end_step starts the next hop on landing and turns it toward the nearest quarry.
 * Both do little once stand_still has cleared hopping.
 */
#include "items/weapons/walker.h"

namespace acornaut {

void Walker::on_step() {
    ground_step();
    velocity.cap_fall(12);
    if (!hopping) return;
    velocity.set_x(hopping_speed * facing());
    // On the scent, it keeps jumping at a wall in the hope of clearing it.
    if (wall_ahead()) velocity.scale(prey_is_near() ? 0 : -1, 1);
    face_motion();
}

void Walker::on_end_step() {
    ride_and_bump();
    if (!hopping || !grounded()) return;
    // Up is negative: about one hop in three starts at 5, the rest at 2.
    velocity.set_y(random().one_in(3) ? -5 : -2);
    if (const enemy* prey = nearest_quarry(*this, position()))
        velocity.set_x(prey->x > x ? hopping_speed : -hopping_speed);
    face_motion();
}

void Walker::stand_still() {
    hopping = false;
    velocity.stop();
}

bool Walker::prey_is_near() const {
    const enemy* prey = nearest_quarry(*this, position());
    return prey && gap_to(*prey) < 240 && std::abs(prey->y - y) < 64;
}

namespace {
const auto definition = define<Walker, Shot>("Walker");
}

}  // namespace acornaut
