#pragma once

#include "core/actor.h"

namespace acornaut {

/// A note of a pentatonic scale, so that a row of fruit or pearls plays a tune.
inline void ring_bell(const Actor& ringer) {
    ringer.play(Sound::sound_bell, ringer.looks().pick({1., 1.12, 1.26, 1.5, 1.68, 2.}));
}

}  // namespace acornaut
