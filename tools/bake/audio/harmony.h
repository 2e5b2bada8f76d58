// How well a score's tune agrees with its own chords where it matters most: on the strong beats of each bar.
#pragma once

#include <string>
#include <vector>

namespace acornaut::bake {

/// A note of the tune heard on a strong beat that is not in the chord written above it.
struct Clash {
    int line;           ///< In the score.
    std::string chord;  ///< As written, such as "D7".
    int pitch_class;    ///< 0 is C.
};

struct Harmony {
    int strong_beats = 0;  ///< That carry both a chord and a note of the tune.
    std::vector<Clash> clashes;

    double agreement() const { return strong_beats ? 1 - double(clashes.size()) / strong_beats : 1; }
};

/// Reads the voice `tune` of an ABC score as our tracks write it: one key and metre, chords in quotes, no tuplets.
/// The strong beats are the first of each bar, and in 4/4 and 6/8 also the middle one.
Harmony tune_against_chords(const std::string& abc);

}  // namespace acornaut::bake
