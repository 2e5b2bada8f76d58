#pragma once

#include "core/terrain/blocks.h"

namespace acornaut {

/// For things that glide to and fro: turns round where a marker or a block lies just ahead, at the height of its
/// origin.
inline void turn_at_markers(Actor& glider) {
    const double step = glider.velocity.x();
    if (step == 0) return;
    const Point next{(step > 0 ? glider.box().right : glider.box().left) + step + sign(step), glider.y};
    if (glider.at_point<turnblock>(next) || glider.at_point<block>(next)) glider.velocity.scale(-1, 1);
}

}  // namespace acornaut
