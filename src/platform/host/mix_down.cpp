#include "platform/host/mix_down.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace acornaut::host {
namespace {

constexpr std::size_t most_voices = 64;
/// A mono effect goes to each side at this much, as loud beside the music as the effects were levelled to be.
constexpr float centred = 0.59f;
/// Music is decoded this far at a time.
constexpr double seconds_a_piece = 0.125;
constexpr double release_seconds = 0.08;

constexpr double frames_in(double milliseconds) { return milliseconds * MixDown::rate / 1000; }

}  // namespace

Limiter::Limiter(int rate)
    : release_(1 - std::exp(-1 / (release_seconds * rate))),
      averaged_(lookahead, 1.),
      delayed_(std::size_t(lookahead) * 2, 0.f) {}

void Limiter::apply(std::span<float> stereo) {
    for (std::size_t at = 0; at + 1 < stereo.size(); at += 2, ++frame_) {
        const double peak = std::max(std::abs(stereo[at]), std::abs(stereo[at + 1]));
        const double wanted = peak > ceiling ? ceiling / peak : 1;
        // The least that any frame within the lookahead wants, then its average over as many frames: every frame
        // that leaves is turned down at least as far as it needs, and the gain moves along a smooth ramp.
        if (!lowest_.empty() && lowest_.back().gain == wanted) {
            lowest_.back().frame = frame_;
        } else {
            while (!lowest_.empty() && lowest_.back().gain >= wanted) lowest_.pop_back();
            lowest_.push_back({frame_, wanted});
        }
        if (lowest_.front().frame <= frame_ - lookahead) lowest_.pop_front();
        const auto slot = std::size_t(frame_ % lookahead);
        sum_ += lowest_.front().gain - averaged_[slot];
        averaged_[slot] = lowest_.front().gain;
        gain_ = std::min({1., sum_ / lookahead, gain_ + (1 - gain_) * release_});
        least_gain_ = std::min(least_gain_, gain_);

        // Out goes the frame that came in `lookahead - 1` frames ago.
        delayed_[slot * 2] = stereo[at];
        delayed_[slot * 2 + 1] = stereo[at + 1];
        const auto oldest = std::size_t((frame_ + 1) % lookahead) * 2;
        for (const int side : {0, 1}) stereo[at + side] = float(std::clamp(delayed_[oldest + side] * gain_, -1., 1.));
    }
}

/// One voice while it sounds.
class MixDown::Channel {
public:
    Channel(const Samples& effect, bool looped)
        : effect_(&effect),
          looped_(looped),
          channels_(std::max(1, effect.channels)),
          available_(effect.values.size() / std::size_t(channels_)) {}
    explicit Channel(std::unique_ptr<OggStream> track) : track_(std::move(track)) {
        pull();
        heard_ = 0;  // It rises from silence: the beginning of a loop carries what rings on from its end.
    }

    bool expendable() const { return effect_ && !looped_; }
    bool stopping() const { return stopping_; }
    bool ended() const { return ended_ || (stopping_ && heard_ <= 0); }

    void let_go() { stopping_ = true; }
    void set_paused(bool paused) { paused_ = paused; }
    void set_pitch(double pitch) {
        constexpr double lowest = 0.01;
        step_ = std::max(pitch, lowest) * source_rate() / rate;
    }
    void fade(double gain, double milliseconds) {
        goal_ = std::max(gain, 0.);
        gain_step_ = std::abs(goal_ - gain_) / std::max(frames_in(milliseconds), frames_in(easing_milliseconds));
    }
    void set_gain(double gain) { gain_ = goal_ = std::max(gain, 0.); }

    /// Adds itself to interleaved stereo.
    void mix_into(std::span<float> stereo) {
        const double ease = 1 / frames_in(easing_milliseconds);
        const bool silenced = stopping_ || paused_;
        for (std::size_t at = 0; at + 1 < stereo.size() && !ended_; at += 2) {
            if (silenced && heard_ <= 0) return;  // Held where it paused.
            if (heard_ != (silenced ? 0 : 1)) heard_ = std::clamp(heard_ + (silenced ? -ease : ease), 0., 1.);
            if (gain_ != goal_) approach(gain_, goal_, gain_step_);

            auto frame = std::size_t(position_);
            const auto part = float(position_ - double(frame));
            if (!reach(frame)) return;
            const std::size_t next = frame + 1 < end_of_reach() ? frame + 1 : looped_ && effect_ ? 0 : frame;
            const auto level = float(gain_ * heard_);
            if (channels_ == 1) {
                const float middle = between(frame, next, 0, part) * centred * level;
                stereo[at] += middle;
                stereo[at + 1] += middle;
            } else {
                stereo[at] += between(frame, next, 0, part) * level;
                stereo[at + 1] += between(frame, next, 1, part) * level;
            }
            position_ += step_;
        }
    }

private:
    int source_rate() const { return effect_ ? effect_->rate : rate_; }

    std::size_t end_of_reach() const { return effect_ ? available_ : dropped_ + available_; }

    /// Makes the frame one that can be read, wrapping a loop and decoding more of a track. False once it has run out.
    bool reach(std::size_t& frame) {
        if (effect_) {
            if (looped_ && available_ > 0 && frame >= available_) {
                position_ = std::fmod(position_, double(available_));
                frame = std::min(std::size_t(position_), available_ - 1);
            }
        } else {
            while (frame + 1 >= dropped_ + available_ && !finished_) pull();
            drop_before(frame);
        }
        ended_ = frame >= end_of_reach();
        return !ended_;
    }

    float value(std::size_t frame, int side) const {
        const std::size_t at = frame * std::size_t(channels_) + std::size_t(side);
        return effect_ ? effect_->values[at] / 32768.f : decoded_[at - dropped_ * std::size_t(channels_)];
    }

    float between(std::size_t frame, std::size_t next, int side, float part) const {
        const float from = value(frame, side);
        return from + (value(next, side) - from) * part;
    }

    void pull() {
        const Samples piece = track_->next(seconds_a_piece);
        if (piece.values.empty()) {
            finished_ = true;
            return;
        }
        if (rate_ == 0) {
            rate_ = piece.rate;
            channels_ = std::max(1, piece.channels);
            set_pitch(1);
        }
        for (const std::int16_t sample : piece.values) decoded_.push_back(sample / 32768.f);
        available_ = decoded_.size() / std::size_t(channels_);
    }

    /// Frees what has been played, a piece at a time.
    void drop_before(std::size_t frame) {
        const auto piece = std::size_t(seconds_a_piece * rate_);
        if (frame < dropped_ + piece) return;
        decoded_.erase(decoded_.begin(), decoded_.begin() + std::ptrdiff_t(piece * std::size_t(channels_)));
        dropped_ += piece;
        available_ -= piece;
    }

    const Samples* effect_ = nullptr;
    bool looped_ = true;
    std::unique_ptr<OggStream> track_;
    std::vector<float> decoded_;
    int rate_ = 0, channels_ = 1;
    std::size_t available_ = 0;  ///< Frames that can be read: of the effect, or of the track as far as it is decoded.
    std::size_t dropped_ = 0;    ///< Frames of the track before what is decoded.
    bool finished_ = false, ended_ = false, stopping_ = false, paused_ = false;
    double position_ = 0, step_ = 1;
    double heard_ = 1;  ///< Eases between silence and the gain, as it stops, pauses and goes on.
    double gain_ = 1, goal_ = 1, gain_step_ = 0;
};

MixDown::MixDown(std::filesystem::path content) : content_(std::move(content)) {}

MixDown::~MixDown() = default;

const Samples& MixDown::effect(SoundId sound) {
    auto& samples = effects_[sound->name];
    if (!samples) {
        samples = std::make_unique<const Samples>(read_wav(content_ / "sounds" / (std::string(sound->name) + ".wav")));
    }
    return *samples;
}

MixDown::Channel* MixDown::channel_of(Voice voice) {
    const auto found = voices_.find(voice);
    return found == voices_.end() || found->second->stopping() ? nullptr : found->second.get();
}

void MixDown::make_room() {
    if (voices_.size() < most_voices) return;
    auto oldest = std::ranges::find_if(voices_, [](const auto& entry) { return entry.second->stopping(); });
    if (oldest != voices_.end()) return voices_.erase(oldest), void();
    oldest = std::ranges::find_if(voices_, [](const auto& entry) { return entry.second->expendable(); });
    (oldest == voices_.end() ? voices_.begin() : oldest)->second->let_go();
}

void MixDown::ChannelEnd::operator()(Channel* channel) const { delete channel; }

MixDown::Prepared MixDown::prepare(SoundId sound, bool looped, double pitch, double gain) {
    Prepared channel(sound->is_music ? new Channel(std::make_unique<OggStream>(
                                           content_ / "music" / (std::string(sound->name) + ".ogg"), looped))
                                     : new Channel(effect(sound), looped));
    channel->set_pitch(pitch);
    channel->set_gain(gain);
    return channel;
}

void MixDown::place(Voice voice, Prepared channel) {
    make_room();
    voices_[voice] = std::move(channel);
}

void MixDown::start(Voice voice, SoundId sound, bool looped, double pitch, double gain) {
    place(voice, prepare(sound, looped, pitch, gain));
}

void MixDown::stop(Voice voice) {
    if (Channel* channel = channel_of(voice)) channel->let_go();
}

void MixDown::set_pitch(Voice voice, double pitch) {
    if (Channel* channel = channel_of(voice)) channel->set_pitch(pitch);
}

void MixDown::fade(Voice voice, double gain, double milliseconds) {
    if (Channel* channel = channel_of(voice)) channel->fade(gain, milliseconds);
}

void MixDown::set_paused(Voice voice, bool paused) {
    if (Channel* channel = channel_of(voice)) channel->set_paused(paused);
}

void MixDown::render(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.f);
    for (const auto& [voice, channel] : voices_) channel->mix_into(stereo);
    std::erase_if(voices_, [](const auto& entry) { return entry.second->ended(); });
    limiter_.apply(stereo);
}

}  // namespace acornaut::host
