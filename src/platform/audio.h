// The game's own account of what is sounding. It goes by each sound's length and the frames that have passed, so a
// game without speakers plays out the same.
#pragma once

#include <vector>

#include "platform/device_link.h"
#include "platform/mixer.h"

namespace acornaut {

class Audio {
public:
    /// One voice, or every voice of a sound. It may well be none.
    struct Voices {
        Voice voice = Voice::none;
        SoundId sound;

        Voices(Voice one) : voice(one) {}
        Voices(SoundId all_of) : sound(all_of) {}
        Voices(const SoundAsset& all_of) : sound(all_of) {}
    };

    explicit Audio(Mixer* mixer) : mixer_(mixer) {}

    /// A sound started several times in one frame is heard once.
    Voice play(SoundId sound, double pitch = 1, double gain = 1);
    Voice loop(SoundId sound, double pitch = 1, double gain = 1);
    bool playing(Voices voices) const;

    void stop(Voices voices);
    void set_pitch(Voices voices, double pitch);
    void fade(Voices voices, double gain, double milliseconds);

    void stop_all();
    /// Sounds that start afterwards are heard.
    void pause_all() { set_paused(true); }
    void resume_all() { set_paused(false); }

    void advance(double milliseconds);

private:
    struct Playing {
        Voice voice;
        SoundId sound;
        bool looped;
        bool paused = false;
        double milliseconds = 0;

        bool among(Voices voices) const { return voice == voices.voice || sound == voices.sound; }
    };

    Voice start(SoundId sound, bool looped, double pitch, double gain);
    void set_paused(bool paused);

    DeviceLink<Mixer> mixer_;
    std::vector<Playing> playing_;
    std::uint32_t started_ = 0;
};

}  // namespace acornaut
