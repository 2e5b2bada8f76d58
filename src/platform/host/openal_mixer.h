// The game's sound through OpenAL: our own mix, fed to the device as one stream.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/host/mix_down.h"

namespace acornaut::host {

class OpenAlMixer final : public Mixer {
public:
    enum class Feeding {
        by_itself,  ///< A thread of its own keeps the device fed, through a slow frame or a change of room.
        by_update,  ///< Only `update`: for a device that plays only when it is asked to, as a loopback.
    };
    /// Takes over the device. Null if there is none or it does not work: the game then runs silent.
    static std::unique_ptr<OpenAlMixer> on(ALCdevice* device, std::filesystem::path content,
                                           const ALCint* attributes = nullptr, Feeding feeding = Feeding::by_itself);
    ~OpenAlMixer() override;

    /// Tops up what the device has to play, and starts it again if it ran dry.
    void update();

    void start(Voice voice, SoundId sound, bool looped, double pitch, double gain) override;
    void stop(Voice voice) override;
    void set_pitch(Voice voice, double pitch) override;
    void fade(Voice voice, double gain, double milliseconds) override;
    void set_paused(Voice voice, bool paused) override;

private:
    OpenAlMixer(ALCcontext* context, std::filesystem::path content);

    ALCcontext* context_;
    ALuint source_ = 0;
    std::vector<ALuint> buffers_, spare_;  ///< All, and those that are not queued.
    std::vector<float> mixed_;
    std::vector<std::int16_t> piece_;
    std::mutex mutex_;  ///< Over all that follows, but for the preparing of a voice.
    MixDown mix_;
    std::atomic<bool> feeding_ = true;
    std::thread feeder_;
};

}  // namespace acornaut::host
