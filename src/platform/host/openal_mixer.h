// The game's sound through OpenAL: effects from memory, music streamed.
#pragma once

#include <AL/alc.h>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/mixer.h"

namespace acornaut::host {

class OpenAlMixer final : public Mixer {
public:
    /// Takes over the device. Null if there is none or it does not work: the game then runs silent.
    static std::unique_ptr<OpenAlMixer> on(ALCdevice* device, std::filesystem::path content,
                                           const ALCint* attributes = nullptr);
    ~OpenAlMixer() override;

    /// Moves fades on by the real time that has passed, feeds the music, and frees voices that have ended.
    void update(double milliseconds);

    void start(Voice voice, SoundId sound, bool looped, double pitch, double gain) override;
    void stop(Voice voice) override;
    void set_pitch(Voice voice, double pitch) override;
    void fade(Voice voice, double gain, double milliseconds) override;
    void set_paused(Voice voice, bool paused) override;

private:
    class Buffer;
    class Channel;

    OpenAlMixer(ALCcontext* context, std::filesystem::path content);

    const Buffer& effect(SoundId sound);
    Channel* channel_of(Voice voice);
    void make_room();

    ALCcontext* context_;
    std::filesystem::path content_;
    std::map<std::string_view, std::unique_ptr<Buffer>> effects_;
    std::map<Voice, std::unique_ptr<Channel>> channels_;  ///< Oldest first.
};

}  // namespace acornaut::host
