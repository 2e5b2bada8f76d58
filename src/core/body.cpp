/*
 * Finds the ground under a body, carries it along with platforms, and detects ceilings, walls and
 * ledges. ground_step looks ahead along the present velocity and settles pos, on which gravity,
 * riding and the ledge test then depend. A one-way floor that it finds is kept in owblock_id, so
 * that ride_platform can follow it after both have moved. Solid blocks come first: one-way floors
 * are searched for where no block lies ahead.
 */
#include "core/body.h"

#include "core/effects/effects.h"

namespace acornaut {
namespace {

/// Feet this far below a one-way floor's surface still catch it.
constexpr double catch_depth = 5;
constexpr double ride_height = 32;

// Top and bottom are the same whole pixel, so a search with it covers a single line across the
// body's width.
Box row(const Box& box, double y) { return {box.left, whole(y), box.right, whole(y)}; }

}  // namespace

Footfall Body::ground_step(const Footing& footing) {
    const Footfall footfall = find_ground(footing);
    // Has to come second: it clears the vertical speed from which find_ground works out how far to
    // look.
    apply_weight(footing);
    return footfall;
}

Footfall Body::find_ground(const Footing& footing) {
    const double fall = velocity.y();
    // With its feet at 100 and a fall of 3, a body looks for blocks at 104.
    if (!in_box<block>(row(box(), y + 1 + fall))) return find_one_way_floor(footing);

    if (platformed) {
        move_out_of<block>(heading::up, footing.move_out);
        dismount();
    } else if (!grounded() && fall > 0) {
        snap();
        if (footing.climbs_out) move_out_of<block>(heading::up, fall + 1);
        if (footing.tops_corners) rise_clear_of_blocks(fall + 1);
        move_to_contact<block>(heading::down, fall + 1);
        pos = Pos::ground;
        return Footfall::on_block;
    }
    return Footfall::unchanged;
}

Footfall Body::find_one_way_floor(const Footing& footing) {
    const double fall = velocity.y();
    const Box feet = row(box(), y + 1 + std::abs(fall));
    const owblock* floor = footing.platform_first ? in_box<platform>(feet) : nullptr;
    if (!floor) floor = in_box<owblock>(feet);
    owblock_id = floor;
    // The exchange reports lost_floor on the one frame in which pos changes; after that the body
    // is in the air already.
    if (!floor) return std::exchange(pos, Pos::air) == Pos::ground ? Footfall::lost_floor : Footfall::unchanged;

    if (grounded()) {
        if (above(y, floor->y + catch_depth) || fall < 0) pos = Pos::air;
        return Footfall::unchanged;
    }
    // Under a still surface at 200, feet down to 205 are caught. If the floor moves 3 a frame, the
    // limit is 208, so it cannot slip past between two frames.
    const double floor_speed = floor->velocity.y(), lowest_catch = floor->y + catch_depth + std::abs(floor_speed);
    // A rising body is caught by a floor that rises faster: one at -4 overtakes a body at -2.
    const bool overtaken = floor_speed < fall && at_most(y + fall - 2, lowest_catch);
    if (fall >= 0 ? above(y, lowest_catch) : !overtaken) return Footfall::unchanged;
    pos = Pos::ground;
    move_to({whole(x), floor->y});
    return Footfall::on_one_way;
}

void Body::rise_clear_of_blocks(double limit) {
    if (!touching<block>()) return;
    const Point start = position();
    move_out_of<block>(heading::up, limit);
    // Still stuck after the full rise, it is in a wall rather than over a corner, and goes back to
    // where it was.
    if (touching<block>()) move_to(start);
}

void Body::apply_weight(const Footing& footing) {
    if (grounded()) {
        // Saved before the speed is cleared two lines on. A body that stays down stores 0 at the
        // next call.
        bouncev = velocity.y();
        gravity = 0;
        velocity.set_y(0);
    } else {
        gravity = water ? footing.water_gravity.value_or(footing.gravity) : footing.gravity;
    }
}

void Body::ride_and_bump(const Footing& footing) {
    ride_platform(footing);
    bump_head();
}

void Body::ride_platform(const Footing& footing) {
    const owblock* floor = grounded() ? find(owblock_id) : nullptr;
    const bool in_reach = floor && floor->is<platform>() && std::abs(floor->x - x) < footing.ride_reach &&
                          std::abs(floor->y - y) < ride_height;
    if (!in_reach) return dismount();
    const bool boards = y < floor->y + std::abs(floor->velocity.y()) + catch_depth && velocity.y() >= 0;
    // Boarding takes feet near the surface and no upward speed. One that rides already skips this
    // test and stays on while in reach.
    if (!platformed && !boards) return dismount();
    carry_along(*floor);
}

void Body::ride_loosely() {
    constexpr double reach = 10;
    platformed = false;
    const platform* floor = meets<platform>(0, reach);
    if (!floor || !grounded() || velocity.y() < 0) return;
    if (y < floor->y + velocity.y() + reach + std::abs(floor->velocity.y())) carry_along(*floor);
}

void Body::carry_along(const Object& floor) {
    platformed = true;
    // A platform that went from 300 to 302 this frame moves its rider 2 to the right, added to the
    // rider's own motion.
    move_to({x + floor.x - floor.previous.x, floor.y});
}

void Body::dismount() {
    platformed = false;
    owblock_id = {};
}

bool Body::bump_head(double load) {
    const Box body = box();
    if (!in_box<block>(row(body, body.top - load))) return false;
    move_out_of<block>(heading::down, 12);
    y = whole(y + 2);
    velocity.set_y(0);
    pos = Pos::air;
    // Lets go of the platform as well, or it would press its rider back into the ceiling.
    dismount();
    return true;
}

double Body::ahead() const {
    const double step = velocity.x();
    // A right edge at 40 and a speed of 3 give 44. Standing still would give the left edge, so the
    // callers rule out 0 first.
    return (step > 0 ? box().right : box().left) + step + sign(step);
}

bool Body::wall_ahead() const {
    if (velocity.x() == 0) return false;
    // From its top down to its feet: the picture of a large chip reaches below them, into the floor it lies on.
    const Box body = box();
    const int column = whole(ahead());
    return in_box<block>({column, body.top, column, std::clamp(whole(y), body.top, body.bottom)});
}

bool Body::ledge_ahead() const {
    if (velocity.x() == 0 || !grounded()) return false;
    const Point next_foothold{ahead(), box().bottom + catch_depth};
    return !at_point<block>(next_foothold) && !at_point<owblock>(next_foothold);
}

bool Body::turn_at_walls() {
    const bool turns = wall_ahead();
    if (turns) velocity.scale(-1, 1);
    return turns;
}

bool Body::turn_at_ledges() {
    const bool turns = ledge_ahead();
    if (turns) velocity.scale(-1, 1);
    return turns;
}

void Body::track_water() {
    const bool was_dry = !std::exchange(water, touching<Waters>());
    if (water && was_dry) Splash(game(), position());
}

void Body::take_after(const Object& former) {
    Actor::take_after(former);
    // A successor created under water would otherwise count as dry, and track_water would splash
    // again.
    if (former.is<Body>()) water = static_cast<const Body&>(former).water;
}

namespace {
const auto definition = define<Body, Actor>("Body");
}

}  // namespace acornaut
