/*
 * Decides whether a body falls, lands or is dropped from the underside of a block.
 * fall_unless_supported sets the gravity for the step, and touch_block and touch_one_way judge a
 * contact by height and vertical speed. A landing goes through set_down_on, which grounds the body
 * at the floor's y and ends its fall.
 */
#include "world/late_landing.h"

namespace acornaut {
namespace {
constexpr double catch_depth = 5;
}

bool fall_unless_supported(Body& body, double reach) {
    if (body.touching<block>(0, 1)) {
        if (body.grounded()) body.gravity = 0;
        return false;
    }
    const owblock* floor = body.meets<owblock>(0, reach);
    const bool supported = body.grounded() && floor && at_least(floor->y, body.y);
    body.gravity = supported ? 0 : 0.5;
    if (!supported) body.pos = Pos::air;
    return !supported;
}

void set_down_on(Body& body, const Object& floor) {
    body.pos = Pos::ground;
    body.move_to({body.x, floor.y});
    body.gravity = 0;
    body.velocity.set_y(0);
}

bool came_down_on(const Body& body, const owblock& floor) {
    const double fall = body.velocity.y();
    // A body falling at 6 on a floor at rest counts as landing while it is less than 6 + 5 = 11
    // pixels below the top.
    return fall >= 0 && body.y < floor.y + fall + catch_depth + std::abs(floor.velocity.y());
}

void touch_one_way(Body& body, const owblock& floor) {
    const platform* ridden = body.platformed ? body.meets<platform>(0, 10) : nullptr;
    const bool steps_off = ridden && body.y < floor.y + std::abs(ridden->velocity.y()) + catch_depth;
    if (steps_off || came_down_on(body, floor)) set_down_on(body, floor);
}

bool bump_under(Body& body, const block& ground) {
    if (body.y <= ground.y + TerrainCell::size) return false;
    body.move_out_of<block>(heading::down, 12);
    body.move_to_contact<block>(heading::up, 4);
    body.velocity.set_y(0);
    return true;
}

bool touch_block(Body& body, const block& ground) {
    // This leaves y at the block's top and the vertical speed at 0, so the tests below report no
    // landing for a body that was riding a platform.
    if (body.platformed) set_down_on(body, ground);
    if (bump_under(body, ground) || body.grounded() || body.velocity.y() <= 0) return false;
    set_down_on(body, ground);
    return true;
}

}  // namespace acornaut
