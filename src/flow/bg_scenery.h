#pragma once

#include "core/actor.h"

namespace acornaut {

/// Moves the far background layers, 3 to 7, of the mountains and the city.
class bg_scenery final : public Actor {
public:
    enum class Drive { with_camera, by_themselves, left_alone };

    Drive drive = Drive::with_camera;

    void on_end_step() override;
};

}  // namespace acornaut
