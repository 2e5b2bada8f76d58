#include "platform/host/openal_mixer.h"

#include <AL/al.h>
#include <deque>

#include "platform/host/sound_files.h"
#include "platform/numbers.h"

namespace acornaut::host {
namespace {

constexpr std::size_t most_voices = 64;

/// OpenAL eases a change of gain over a few milliseconds, but cuts off a source that is stopped or paused with a click.
/// So a voice is turned down to nothing first, and stopped or paused this much later, when the fade has surely been
/// heard.
constexpr double stopping_milliseconds = 100;
/// A track's beginning carries what rings over from its end, so a track that starts afresh rises from silence.
constexpr double rise_seconds = 0.01;

/// Music is decoded far enough ahead to play on through a change of room.
constexpr double seconds_a_piece = 0.125;
constexpr std::size_t pieces_ahead = 8;

}  // namespace

class OpenAlMixer::Buffer {
public:
    explicit Buffer(const Samples& samples) {
        alGenBuffers(1, &id);
        alBufferData(id, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                     ALsizei(std::span(samples.values).size_bytes()), samples.rate);
    }
    ~Buffer() { alDeleteBuffers(1, &id); }
    Buffer(const Buffer&) = delete;

    ALuint id = 0;
};

/// One voice while it sounds.
class OpenAlMixer::Channel {
public:
    Channel(const Buffer& effect, bool looped) : expendable_(!looped) {
        alGenSources(1, &source_);
        alSourcei(source_, AL_BUFFER, ALint(effect.id));
        alSourcei(source_, AL_LOOPING, looped);
    }
    explicit Channel(std::unique_ptr<OggStream> track) : track_(std::move(track)) {
        alGenSources(1, &source_);
        feed();
    }
    ~Channel() { alDeleteSources(1, &source_); }
    Channel(const Channel&) = delete;

    bool expendable() const { return expendable_; }
    bool stopping() const { return stopping_; }
    bool ended() const {
        return (stopping_ && stopping_left_ <= 0) || (read(AL_SOURCE_STATE) == AL_STOPPED && pieces_.empty());
    }

    void let_go() {
        fade(0, 0);
        stopping_ = true;
    }

    void set_pitch(double pitch) {
        constexpr double lowest = 0.01;
        alSourcef(source_, AL_PITCH, float(std::max(pitch, lowest)));
    }

    /// Pausing turns it down first and holds it once that is heard; going on, it plays turned down and rises at the
    /// next update, since OpenAL eases a change of gain only in a source that is playing.
    void set_paused(bool paused) {
        paused_ = paused;
        holding_in_ = paused ? stopping_milliseconds : 0;
        if (const int state = read(AL_SOURCE_STATE); !paused && (state == AL_INITIAL || state == AL_PAUSED)) {
            alSourcePlay(source_);
        }
        if (paused) alSourcef(source_, AL_GAIN, 0);
    }

    void fade(double gain, double milliseconds) {
        goal_ = std::max(gain, 0.);
        if (milliseconds <= 0) gain_ = goal_;
        gain_a_millisecond_ = std::abs(goal_ - gain_) / std::max(milliseconds, 1.);
        alSourcef(source_, AL_GAIN, heard_gain());
    }

    void update(double milliseconds) {
        if (stopping_) stopping_left_ -= milliseconds;
        if (holding_in_ > 0 && (holding_in_ -= milliseconds) <= 0) alSourcePause(source_);
        approach(gain_, goal_, gain_a_millisecond_ * milliseconds);
        alSourcef(source_, AL_GAIN, heard_gain());
        if (!track_ || paused_) return;
        // Asked first: started again with played pieces still queued, a starved stream would repeat them.
        const bool starved = read(AL_SOURCE_STATE) == AL_STOPPED;
        feed();
        if (starved && !pieces_.empty()) alSourcePlay(source_);
    }

private:
    float heard_gain() const { return paused_ || stopping_ ? 0 : float(gain_); }

    int read(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    void feed() {
        for (int played = read(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint id = 0;
            alSourceUnqueueBuffers(source_, 1, &id);
            pieces_.pop_front();
        }
        while (pieces_.size() < pieces_ahead) {
            Samples samples = track_->next(seconds_a_piece);
            if (samples.values.empty()) return;
            if (!std::exchange(begun_, true)) rise(samples);
            alSourceQueueBuffers(source_, 1, &pieces_.emplace_back(samples).id);
        }
    }

    static void rise(Samples& samples) {
        const auto frames = std::size_t(rise_seconds * samples.rate);
        for (std::size_t i = 0; i < samples.values.size() && i / samples.channels < frames; ++i) {
            samples.values[i] = std::int16_t(samples.values[i] * double(i / samples.channels) / frames);
        }
    }

    ALuint source_ = 0;
    std::unique_ptr<OggStream> track_;
    std::deque<Buffer> pieces_;
    bool expendable_ = false, paused_ = false, begun_ = false, stopping_ = false;
    double stopping_left_ = stopping_milliseconds, holding_in_ = 0;
    double gain_ = 1, goal_ = 1, gain_a_millisecond_ = 0;
};

std::unique_ptr<OpenAlMixer> OpenAlMixer::on(ALCdevice* device, std::filesystem::path content,
                                             const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::unique_ptr<OpenAlMixer>(new OpenAlMixer(context, std::move(content)));
    alcCloseDevice(device);
    return nullptr;
}

OpenAlMixer::OpenAlMixer(ALCcontext* context, std::filesystem::path content)
    : context_(context), content_(std::move(content)) {
    alcMakeContextCurrent(context_);
}

OpenAlMixer::~OpenAlMixer() {
    channels_.clear();
    effects_.clear();
    ALCdevice* device = alcGetContextsDevice(context_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device);
}

const OpenAlMixer::Buffer& OpenAlMixer::effect(SoundId sound) {
    auto& buffer = effects_[sound->name];
    if (!buffer) buffer = std::make_unique<Buffer>(read_wav(content_ / "sounds" / (std::string(sound->name) + ".wav")));
    return *buffer;
}

OpenAlMixer::Channel* OpenAlMixer::channel_of(Voice voice) {
    const auto found = channels_.find(voice);
    return found == channels_.end() || found->second->stopping() ? nullptr : found->second.get();
}

void OpenAlMixer::make_room() {
    if (channels_.size() < most_voices) return;
    auto oldest = std::ranges::find_if(channels_, [](const auto& entry) { return entry.second->stopping(); });
    if (oldest == channels_.end()) {
        oldest = std::ranges::find_if(channels_, [](const auto& entry) { return entry.second->expendable(); });
    }
    channels_.erase(oldest == channels_.end() ? channels_.begin() : oldest);
}

void OpenAlMixer::start(Voice voice, SoundId sound, bool looped, double pitch, double gain) {
    make_room();
    const auto track = [&] {
        return std::make_unique<OggStream>(content_ / "music" / (std::string(sound->name) + ".ogg"), looped);
    };
    auto channel =
        sound->is_music ? std::make_unique<Channel>(track()) : std::make_unique<Channel>(effect(sound), looped);
    channel->set_pitch(pitch);
    channel->fade(gain, 0);
    channel->set_paused(false);
    channels_[voice] = std::move(channel);
}

void OpenAlMixer::stop(Voice voice) {
    if (Channel* channel = channel_of(voice)) channel->let_go();
}

void OpenAlMixer::set_pitch(Voice voice, double pitch) {
    if (Channel* channel = channel_of(voice)) channel->set_pitch(pitch);
}

void OpenAlMixer::fade(Voice voice, double gain, double milliseconds) {
    if (Channel* channel = channel_of(voice)) channel->fade(gain, milliseconds);
}

void OpenAlMixer::set_paused(Voice voice, bool paused) {
    if (Channel* channel = channel_of(voice)) channel->set_paused(paused);
}

void OpenAlMixer::update(double milliseconds) {
    for (const auto& [voice, channel] : channels_) channel->update(milliseconds);
    std::erase_if(channels_, [](const auto& entry) { return entry.second->ended(); });
}

}  // namespace acornaut::host
