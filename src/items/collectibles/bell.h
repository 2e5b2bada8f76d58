#pragma once

#include <array>

#include "core/actor.h"

namespace acornaut {

/// The pitches of a pentatonic scale, so that a row of fruit or pearls plays a tune.
inline constexpr std::array<double, 6> bell_notes{1, 1.12, 1.26, 1.5, 1.68, 2};

/// A note of the scale, by chance.
inline void ring_bell(const Actor& ringer) { ringer.play(Sound::sound_bell, ringer.looks().pick_from(bell_notes)); }

/// The `step`th note up the scale, round and round: one note struck over and over would buzz.
inline void ring_bell(const Actor& ringer, int step) {
    ringer.play(Sound::sound_bell, bell_notes[static_cast<std::size_t>(step) % bell_notes.size()]);
}

}  // namespace acornaut
