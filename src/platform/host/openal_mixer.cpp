/*
 * Plays the game's mix through one OpenAL source, fed by a few small buffers that go round between
 * its queue and `spare_`. `update` takes back the played ones, fills them from the mix and queues
 * them again, on the feeder thread or by its caller. The calls for a voice change only the mix, so
 * they are heard once the pieces already queued have played. A mutex keeps them apart from the
 * rendering.
 */
#include "platform/host/openal_mixer.h"

#include <AL/alext.h>
#include <chrono>

namespace acornaut::host {
namespace {

/// What the device holds ahead of what it plays: the delay of a sound, and how long the feeder may be kept waiting.
constexpr int frames_a_piece = 256;
constexpr int pieces_ahead = 6;
// Must stay well below the time that 6 * 256 = 1536 frames take to play, or the queue runs dry
// between two rounds.
constexpr auto feeding_pause = std::chrono::milliseconds(5);

int read(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

std::unique_ptr<OpenAlMixer> OpenAlMixer::on(ALCdevice* device, std::filesystem::path content, const ALCint* attributes,
                                             Feeding feeding) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        // The device was handed over, so it is closed here on failure too.
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<OpenAlMixer> mixer(new OpenAlMixer(context, std::move(content)));
    mixer->update();
    if (feeding == Feeding::by_itself) {
        // Captures the mixer itself, not the local pointer, which is gone once this returns.
        mixer->feeder_ = std::thread([&mixer = *mixer] {
            while (mixer.feeding_) {
                mixer.update();
                std::this_thread::sleep_for(feeding_pause);
            }
        });
    }
    return mixer;
}

OpenAlMixer::OpenAlMixer(ALCcontext* context, std::filesystem::path content)
    : context_(context),
      spare_(pieces_ahead),
      mixed_(std::size_t(frames_a_piece) * 2),
      piece_(mixed_.size()),
      mix_(std::move(content)) {
    alcMakeContextCurrent(context_);
    alGenSources(1, &source_);
    alGenBuffers(pieces_ahead, spare_.data());
    // `spare_` empties as buffers are queued; this copy keeps every name for the destructor.
    buffers_ = spare_;
    // Already mixed for two speakers: left to the left, right to the right.
    if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

OpenAlMixer::~OpenAlMixer() {
    // The feeder has to end first, as it uses the source, the buffers and the mix.
    feeding_ = false;
    if (feeder_.joinable()) feeder_.join();
    alSourceStop(source_);
    // OpenAL refuses to delete a buffer that a source still holds.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    alDeleteBuffers(ALsizei(buffers_.size()), buffers_.data());
    ALCdevice* device = alcGetContextsDevice(context_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device);
}

void OpenAlMixer::update() {
    const std::scoped_lock lock(mutex_);
    for (int played = read(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        spare_.push_back(buffer);
    }
    // No dry queue is missed here: its buffers would all have been played and so be spare.
    if (spare_.empty()) return;
    while (!spare_.empty()) {
        mix_.render(mixed_);
        // 0.5 becomes 16384; only values from -1 to 1 fit.
        for (std::size_t i = 0; i < mixed_.size(); ++i) piece_[i] = std::int16_t(std::lround(mixed_[i] * 32767));
        // OpenAL copies the samples, so `piece_` is free for the next buffer.
        alBufferData(spare_.back(), AL_FORMAT_STEREO16, piece_.data(), ALsizei(piece_.size() * sizeof piece_[0]),
                     MixDown::rate);
        alSourceQueueBuffers(source_, 1, &spare_.back());
        spare_.pop_back();
    }
    // At first, and again if the device ran dry: it stops when its queue does.
    if (read(source_, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
}

void OpenAlMixer::start(Voice voice, SoundId sound, bool looped, double pitch, double gain) {
    // Reading a sound's file and decoding a track's beginning are done before the feeder is kept waiting.
    MixDown::Prepared channel = mix_.prepare(sound, looped, pitch, gain);
    const std::scoped_lock lock(mutex_);
    mix_.place(voice, std::move(channel));
}

void OpenAlMixer::stop(Voice voice) {
    const std::scoped_lock lock(mutex_);
    mix_.stop(voice);
}

void OpenAlMixer::set_pitch(Voice voice, double pitch) {
    const std::scoped_lock lock(mutex_);
    mix_.set_pitch(voice, pitch);
}

void OpenAlMixer::fade(Voice voice, double gain, double milliseconds) {
    const std::scoped_lock lock(mutex_);
    mix_.fade(voice, gain, milliseconds);
}

void OpenAlMixer::set_paused(Voice voice, bool paused) {
    const std::scoped_lock lock(mutex_);
    mix_.set_paused(voice, paused);
}

}  // namespace acornaut::host
