// How things land that do not look ahead for the ground: they fall into it, and are put back on top when they touch it.
#pragma once

#include "core/body.h"

namespace acornaut {

/// For the step: gravity, unless it stands on a block or on a one-way floor up to `reach` below. True if it falls.
bool fall_unless_supported(Body& body, double reach = 1);
/// Puts it on top of the floor, at rest.
void set_down_on(Body& body, const Object& floor);

/// Whether it has come down on a one-way floor that it touches, rather than up through it or past its end.
bool came_down_on(const Body& body, const owblock& floor);
/// The touch rule for one-way floors, for bodies that also `ride_loosely`.
void touch_one_way(Body& body, const owblock& floor);

/// Drops it out of a block that it has met from below or from the side. False if it is at the block's top instead.
bool bump_under(Body& body, const block& ground);
/// The touch rule for blocks. True if it has just landed from a fall.
bool touch_block(Body& body, const block& ground);

}  // namespace acornaut
