#pragma once

#include "platform/object.h"

namespace acornaut {

/// What hovers calls this from a timer: it turns from rising to sinking or back, and will again after so many frames.
inline void bob(Object& floater, TimerId timer, int frames) {
    floater.velocity.scale(1, -1);
    floater.start(timer, frames);
}

}  // namespace acornaut
