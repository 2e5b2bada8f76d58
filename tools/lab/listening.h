// What a run would sound like through the speakers: the game's own mix, as it goes to the device, kept as a WAV file.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mixer.h"

namespace acornaut::host {
class MixDown;
}

namespace acornaut::lab {

class Listener {
public:
    static constexpr int rate = 44100, channels = 2;

    explicit Listener(std::string out);
    ~Listener();

    Mixer* mixer() const;
    /// Hears the time of one frame at the game's speed.
    void hear_frame(int frames_per_second);
    static int samples_a_frame(int frames_per_second) { return rate / std::max(1, frames_per_second); }
    struct Loudness {
        double peak = 0, rms = 0;
        long clipped = 0;       ///< Samples beyond full scale.
        double limited_db = 0;  ///< The most that the mix was turned down to keep under its ceiling.
    };
    Loudness loudness() const;
    /// Interleaved, left first.
    const std::vector<float>& heard() const { return heard_; }
    double seconds() const { return double(heard_.size()) / channels / rate; }

    /// Writes the file, and says how loud it came out.
    void save() const;

private:
    std::string out_;
    std::unique_ptr<host::MixDown> mixer_;
    std::vector<float> heard_;
};

/// Tells of every sound as it starts and stops, a line each, and passes it on to the speakers, if any.
class SoundLog final : public Mixer {
public:
    SoundLog(std::ostream& out, Mixer* speakers);

    /// The frame that the lines name, and where it begins in what is heard.
    int frame = 0;
    double seconds = 0;

    void start(Voice voice, SoundId sound, bool looped, double pitch, double gain) override;
    void stop(Voice voice) override;
    void set_pitch(Voice voice, double pitch) override;
    void fade(Voice voice, double gain, double milliseconds) override;
    void set_paused(Voice voice, bool paused) override;

private:
    /// A line's frame, time, event, sound and voice, each followed by a comma; the pitch and gain are the caller's.
    std::ostream& line(std::string_view event, SoundId sound, Voice voice);

    std::ostream& out_;
    Mixer* speakers_;
    std::map<Voice, SoundId> sounding_;
};

}  // namespace acornaut::lab
