#pragma once

#include "core/actor.h"

namespace acornaut {

/// The rattle with which the mountain's ironwork starts to move.
inline void clank(const Actor& gadget) { gadget.play(Sound::sound_chain, gadget.looks().pick({0.9, 1., 1.1, 1.2})); }

}  // namespace acornaut
