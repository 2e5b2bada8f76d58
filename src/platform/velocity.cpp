/*
 * Keeps the step and its speed and direction in agreement, whichever of the two is set.
 */
#include "platform/velocity.h"

namespace acornaut {

void Velocity::set(double x, double y) {
    const Point step{about(x, 0) ? 0 : x, about(y, 0) ? 0 : y};
    // An unchanged step returns early, so the direction given to aim is not recomputed with
    // rounding.
    if (step == step_) return;
    step_ = step;
    speed_ = distance_between({}, step);
    if (speed_ > 0) direction_ = direction_between({}, step);
}

void Velocity::aim(double direction, double speed) {
    direction_ = wrap(direction, 360);
    speed_ = about(speed, 0) ? 0 : speed;
    step_ = polar(direction_, speed_);
}

}  // namespace acornaut
