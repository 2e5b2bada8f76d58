/*
 * Moves objects by velocity, along a path, or step by step around obstacles. Changes of place go
 * through `move_to`, which reports them to the population. In a frame `move` follows either the
 * ride or the velocity, never both. The collision methods first test a shifted shape with
 * `overlapping` and move only afterwards, so a refused step leaves the object where it was.
 */
#include <cmath>

#include "platform/object.h"
#include "platform/world.h"

namespace acornaut {

void Object::move_to(Point place) {
    x = place.x;
    y = place.y;
    if (world_) world_->population_.moved(*this);
}

void Object::halt() {
    velocity.stop();
    gravity = 0;
}

void Object::follow(PathRide path_ride) {
    // A relative path is shifted to begin where the object stands: from (130, 50), a path starting
    // at (100, 50) gets a shift of (30, 0).
    if (path_ride.relative) path_ride.shift = position() - path_ride.path.at(0);
    move_to(path_ride.path.at(path_ride.position) + path_ride.shift);
    velocity.stop();
    ride = std::move(path_ride);
}

void Object::move() {
    if (ride) return move_along_path();

    if (friction != 0 && !velocity.still()) {
        // The sign is kept while the size shrinks: -3 with friction 1 gives -2, and 0.5 with
        // friction 0.8 stops at 0.
        velocity.set_speed(sign(velocity.speed()) * std::max(0., std::abs(velocity.speed()) - friction));
    }
    if (gravity != 0) {
        const Point pull = polar(gravity_direction, gravity);
        velocity.add(pull.x, pull.y);
    }
    const Point step = velocity.step();
    if (step.x != 0 || step.y != 0) move_to(position() + step);  // Most stand still: they need not be filed again.
}

void Object::move_along_path() {
    const double length = ride->path.length();
    // Position is a fraction of the path and speed a distance: 5 on a length of 200 adds 0.025. No
    // length counts as 1, which avoids dividing by zero.
    const double reached = length > 0 ? ride->position + ride->speed / length : 1;
    const bool ended = ride->speed < 0 ? at_most(reached, 0) : at_least(reached, 1);
    ride->position = ride->loops ? wrap(reached, 1) : std::clamp(reached, 0., 1.);

    const Point place = ride->path.at(ride->position) + ride->shift;
    // Speed 0 leaves just a heading, since the path itself does the moving.
    if (place != position()) velocity.aim(direction_between(position(), place), 0);
    move_to(place);

    if (!ended) return;
    // The ride is cleared before the handler runs, so a new path begun in `on_path_end` is not
    // wiped out.
    if (!ride->loops) ride.reset();
    on_path_end();
}

void Object::move_to_contact(TypeId type, double direction, double limit) {
    if (overlapping(type, shape())) return;
    const Point step = polar(direction, 1);
    // Steps are whole, so a fractional limit counts upward: 3.5 allows four steps.
    for (int moved = 0; below(moved, limit) && !overlapping(type, shape(step.x, step.y)); ++moved) {
        move_to(position() + step);
    }
}

void Object::move_out_of(TypeId type, double direction, double limit) {
    const Point step = polar(direction, 1);
    for (int moved = 0; below(moved, limit) && overlapping(type, shape()); ++moved) move_to(position() + step);
}

void Object::bounce_off(TypeId type) {
    if (overlapping(type, shape())) move_to(previous);
    const bool wall = overlapping(type, shape(velocity.x(), 0)), floor = overlapping(type, shape(0, velocity.y()));
    // A corner counts only when neither axis alone is blocked but the diagonal is; then both parts
    // reverse.
    const bool corner = !wall && !floor && overlapping(type, shape(velocity.x(), velocity.y()));
    velocity.scale(wall || corner ? -1 : 1, floor || corner ? -1 : 1);
}

bool Object::step_straight(TypeId type, Point goal, double length) {
    const double distance = distance_between(position(), goal);
    if (about(distance, 0)) return true;
    const double direction = direction_between(position(), goal);
    const bool arrives = distance <= length;
    const Point step = arrives ? goal - position() : polar(direction, length);
    if (!overlapping(type, shape(step.x, step.y))) {
        move_to(arrives ? goal : position() + step);
        return arrives;
    }
    // Rounded down because `move_to_contact` would take an extra step for a fraction and could
    // pass the goal.
    move_to_contact(type, direction, std::floor(std::min(length, distance)));
    return false;
}

bool Object::step_around(TypeId type, Point goal, double length, const Steering& steering) {
    const double distance = distance_between(position(), goal);
    if (about(distance, 0)) return true;

    const double straight = direction_between(position(), goal), course = velocity.direction();
    const double stride = std::min(length, distance);
    // The signed turn from the present course, from -180 up to but not including 180: course 350
    // to direction 10 gives 20, not -340.
    const auto turn = [&](double direction) { return wrap(direction - course + 180, 360) - 180; };
    const auto clear = [&](double direction) {
        // Only two places are tested, the next step and the farthest one. With a stride of 4 and
        // `look_ahead` 3 these lie 4 and 12 away.
        const Point step = polar(direction, stride), ahead = polar(direction, stride * steering.look_ahead);
        return !overlapping(type, shape(step.x, step.y)) &&
               (steering.look_ahead <= 1 || !overlapping(type, shape(ahead.x, ahead.y)));
    };
    // The first clear direction whose turn is too sharp. It matters only if no gentler one is
    // found: from course 0 with `most_turn` 30, a way at 90 turns the object to 30 in this step.
    std::optional<double> nearest_way;
    for (int swerve = 0; swerve < 180; swerve += 10) {
        for (const double direction : {straight + swerve, straight - swerve}) {
            if (!clear(direction)) continue;
            if (above(std::abs(turn(direction)), steering.most_turn)) {
                if (!nearest_way) nearest_way = direction;
                continue;
            }
            move_to(position() + polar(direction, stride));
            velocity.set_direction(direction);
            return swerve == 0 && distance <= length;
        }
    }
    // Too sharp a turn: it turns on the spot toward the way that is clear.
    if (nearest_way)
        velocity.set_direction(course + std::clamp(turn(*nearest_way), -steering.most_turn, steering.most_turn));
    return false;
}

}  // namespace acornaut
