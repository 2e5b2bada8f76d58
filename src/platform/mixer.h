// Where sound goes. The simulation knows no more of the speakers than this.
#pragma once

#include <cstdint>

#include "platform/assets.h"

namespace acornaut {

/// One playing of a sound. Never reused.
enum class Voice : std::uint32_t { none = 0 };

/// A call for a voice that has ended does nothing.
class Mixer {
public:
    virtual ~Mixer() = default;

    virtual void start(Voice voice, SoundId sound, bool looped, double pitch, double gain) = 0;
    /// Stopping and pausing take a few milliseconds of fading, so that nothing clicks.
    virtual void stop(Voice voice) = 0;
    virtual void set_pitch(Voice voice, double pitch) = 0;
    /// From its present gain, in real time, replacing any fade that runs. At once for 0 milliseconds.
    virtual void fade(Voice voice, double gain, double milliseconds) = 0;
    virtual void set_paused(Voice voice, bool paused) = 0;
};

}  // namespace acornaut
