// As much of the MIDI file format as it takes to know where a piece ends.
#pragma once

#include <string>

namespace acornaut::bake {

class MidiFile {
public:
    /// Throws if the tempo changes: a loop's length is counted in beats.
    explicit MidiFile(std::string bytes);

    double seconds() const { return ticks_ * seconds_per_tick_; }

    /// The file with one more, empty, track that keeps a player going while the last notes die away.
    std::string with_rest_after(double rest_seconds) const;

private:
    std::string bytes_;
    long ticks_ = 0;
    double seconds_per_tick_ = 0;
};

}  // namespace acornaut::bake
