// What would come out of the speakers, heard through OpenAL's loopback device.
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>
#include <ranges>
#include <span>

#include "platform/host/content_folder.h"
#include "platform/host/openal_mixer.h"
#include "sounds.h"

namespace acornaut::host {
namespace {

struct Loopback {
    static constexpr int rate = 44100;
    static constexpr ALCint format[]{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    static constexpr Voice voice{1};

    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    std::unique_ptr<OpenAlMixer> mixer = OpenAlMixer::on(device, find_content_folder(), format);

    std::vector<float> listen(int milliseconds, int between_updates = 10) {
        std::vector<float> heard(rate * milliseconds / 1000);
        const int piece = rate * between_updates / 1000;
        for (std::size_t at = 0; at + piece <= heard.size(); at += piece) {
            alcRenderSamplesSOFT(device, &heard[at], piece);
            mixer->update(between_updates);
        }
        return heard;
    }
};

double loudness(const std::vector<float>& heard) {
    return std::sqrt(std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.) / heard.size());
}

TEST(Mixer, DoublePitchPlaysTheSameWavesInHalfTheTime) {
    const auto waves = [](double pitch, int milliseconds) {
        Loopback speaker;
        speaker.mixer->start(speaker.voice, Sound::sound_bell, false, pitch, 1);
        const auto heard = speaker.listen(milliseconds);
        int crossings = 0;
        for (std::size_t i = 1; i < heard.size(); ++i) crossings += heard[i - 1] < 0 && heard[i] >= 0;
        return crossings;
    };
    const int natural = waves(1, 80);
    EXPECT_GT(natural, 20);
    EXPECT_NEAR(waves(2, 40), natural, natural * 0.05);
}

TEST(Mixer, AFadeRunsInMillisecondsAndReplacesTheOneBefore) {
    const auto half_way = [](double goal) {
        Loopback speaker;
        speaker.mixer->start(speaker.voice, Sound::music_fields, true, 1, 0.7);
        speaker.mixer->fade(speaker.voice, 0.1, 50);
        speaker.mixer->fade(speaker.voice, goal, 4000);
        speaker.listen(1950);
        return loudness(speaker.listen(100));
    };
    EXPECT_NEAR(half_way(0) / half_way(0.7), 0.5, 0.03);
}

TEST(Mixer, MusicOutlastsAStallAndItsOwnEndButKeepsAPause) {
    Loopback speaker;
    speaker.mixer->start(speaker.voice, Sound::music_stageclear, true, 1, 0.7);
    speaker.listen(3000, 3000);
    EXPECT_GT(loudness(speaker.listen(500)), 0.005);
    speaker.listen(Sound::music_stageclear.milliseconds - 1000);
    EXPECT_GT(loudness(speaker.listen(500)), 0.005);

    speaker.mixer->set_paused(speaker.voice, true);
    speaker.listen(100);
    EXPECT_LT(loudness(speaker.listen(100)), 0.0001);
    speaker.mixer->set_paused(speaker.voice, false);
    EXPECT_GT(loudness(speaker.listen(500)), 0.005);
}

double peak(std::span<const float> heard) {
    return std::ranges::max(heard | std::views::transform([](float sample) { return std::abs(sample); }));
}

std::span<const float> milliseconds(std::span<const float> heard, int from, int to) {
    return heard.subspan(std::size_t(from * Loopback::rate / 1000), std::size_t((to - from) * Loopback::rate / 1000));
}

TEST(Mixer, AVoiceThatStopsOrPausesFadesOutAtOnceInsteadOfClicking) {
    enum class Then { plays_on, stops, pauses };
    const auto the_next_30_milliseconds = [](Then then) {
        Loopback speaker;
        speaker.mixer->start(speaker.voice, Sound::sound_microwave, true, 1, 1);  // A smooth hum.
        speaker.listen(200);
        if (then == Then::stops) {
            speaker.mixer->stop(speaker.voice);
            speaker.mixer->fade(speaker.voice, 1, 0);  // Too late.
        }
        if (then == Then::pauses) speaker.mixer->set_paused(speaker.voice, true);
        auto heard = speaker.listen(30);
        if (then != Then::plays_on) {
            EXPECT_LT(peak(speaker.listen(300)), 0.0001);
        }
        if (then == Then::pauses) {
            speaker.mixer->set_paused(speaker.voice, false);
            const auto again = speaker.listen(60);
            EXPECT_LT(std::abs(again.front()), peak(milliseconds(again, 30, 60)) / 20);  // It rises again.
        }
        return heard;
    };
    const auto on = the_next_30_milliseconds(Then::plays_on);
    for (const Then then : {Then::stops, Then::pauses}) {
        const auto off = the_next_30_milliseconds(then);
        EXPECT_GT(peak(milliseconds(off, 0, 1)), peak(milliseconds(on, 0, 1)) / 2);  // Not cut off, which clicks.
        EXPECT_LT(peak(milliseconds(off, 15, 30)), 0.0001);
    }
}

TEST(Mixer, ATrackThatStartsAfreshRisesFromSilence) {
    // The beginning of this one carries what rings over from its end.
    Loopback speaker;
    speaker.mixer->start(speaker.voice, Sound::music_legend, true, 1, 1);
    const auto heard = speaker.listen(30);
    EXPECT_LT(std::abs(heard.front()), 0.002);
    EXPECT_GT(peak(milliseconds(heard, 10, 20)), 0.02);
}

}  // namespace
}  // namespace acornaut::host
