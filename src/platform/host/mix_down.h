// The game's sound mixed in our own hands, sample by sample: voices at their pitch and gain, every change of gain
// eased in the samples themselves, and a limiter over the sum, so that what comes out is the same on any device.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/host/sound_files.h"
#include "platform/mixer.h"

namespace acornaut::host {

/// Keeps the sum under a ceiling without a click: it looks a few milliseconds ahead, turns down smoothly before a
/// peak arrives, and comes back up slowly. Quiet passages go through untouched, only a little late.
class Limiter {
public:
    static constexpr double ceiling = 0.891;  ///< 1 dB under full scale.
    static constexpr int lookahead = 128;     ///< Frames: about 3 milliseconds, how long it takes to turn down.

    explicit Limiter(int rate);

    /// Interleaved stereo, in place.
    void apply(std::span<float> stereo);
    /// The furthest it has turned down.
    double least_gain() const { return least_gain_; }

private:
    struct Held {
        long frame;
        double gain;
    };

    double release_;  ///< How much of the way back to 1 the gain comes in a frame.
    double gain_ = 1, sum_ = lookahead, least_gain_ = 1;
    long frame_ = 0;
    std::deque<Held> lowest_;       ///< The smallest gains that the frames within the lookahead want, oldest first.
    std::vector<double> averaged_;  ///< The last `lookahead` of those minima, around which it averages.
    std::vector<float> delayed_;    ///< The frames on their way through, two values each.
};

class MixDown final : public Mixer {
    class Channel;
    struct ChannelEnd {
        void operator()(Channel* channel) const;
    };

public:
    static constexpr int rate = 44100;
    /// Milliseconds for a voice that stops, pauses or goes on again to fade, and for a track that starts to rise.
    static constexpr double easing_milliseconds = 5;

    explicit MixDown(std::filesystem::path content);
    ~MixDown() override;

    void start(Voice voice, SoundId sound, bool looped, double pitch, double gain) override;
    void stop(Voice voice) override;
    void set_pitch(Voice voice, double pitch) override;
    /// Runs in the samples given out, which keep time with the speakers.
    void fade(Voice voice, double gain, double milliseconds) override;
    void set_paused(Voice voice, bool paused) override;

    /// A voice ready to sound: its effect read, or its track opened and its first moments decoded.
    using Prepared = std::unique_ptr<Channel, ChannelEnd>;
    /// Touches nothing that `render` or `place` does, so that while one thread prepares, another may go on rendering;
    /// but only one thread prepares. `start` is `place` of `prepare`.
    Prepared prepare(SoundId sound, bool looped, double pitch, double gain);
    /// Sounds it on `voice`, in place of what the voice played.
    void place(Voice voice, Prepared channel);

    /// Adds up the next frames, interleaved stereo, and frees the voices that have ended.
    void render(std::span<float> stereo);
    std::size_t voices() const { return voices_.size(); }
    const Limiter& limiter() const { return limiter_; }

private:
    Channel* channel_of(Voice voice);
    const Samples& effect(SoundId sound);
    void make_room();

    std::filesystem::path content_;
    std::map<std::string_view, std::unique_ptr<const Samples>> effects_;
    std::map<Voice, Prepared> voices_;  ///< Oldest first.
    Limiter limiter_{rate};
};

}  // namespace acornaut::host
