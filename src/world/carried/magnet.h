// The magnet of the last fight. Held up, it catches one of the robot's steel balls.
#pragma once

#include "world/carried/pickup.h"

namespace acornaut {

class pick_magnet final : public pickup {
public:
    Ref<Object> ball;     ///< Stuck to it.
    bool balled = false;  ///< A ball has been drawn to it, so no other will be.

    void on_end_step() override;
};

}  // namespace acornaut
