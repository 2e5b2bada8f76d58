#pragma once

#include "core/actor.h"

namespace acornaut {

/// While one exists a scene is playing: the HUD slides away, and items, the weapon switch and the fire mode are off.
class movie final : public Actor {};

}  // namespace acornaut
