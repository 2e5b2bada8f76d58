// What would come out of the speakers: our own mix, and the device fed with it through OpenAL's loopback.
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>
#include <numbers>
#include <numeric>
#include <ranges>
#include <span>

#include "platform/host/content_folder.h"
#include "platform/host/openal_mixer.h"
#include "sounds.h"

namespace acornaut::host {
namespace {

constexpr int rate = MixDown::rate;
constexpr Voice voice{1};

/// The left side of what the mix gives out.
struct Speakers {
    MixDown mix{find_content_folder()};

    // Gives the next stretch of sound. The mix keeps its place between calls, so listening twice
    // hears two stretches in a row, and a result nobody uses simply lets time pass.
    std::vector<float> listen(int milliseconds) {
        std::vector<float> stereo(std::size_t(rate * milliseconds / 1000) * 2);
        constexpr std::size_t piece = 512;  // As the device asks, a little at a time.
        for (std::size_t at = 0; at < stereo.size(); at += piece) {
            mix.render(std::span(stereo).subspan(at, std::min(piece, stereo.size() - at)));
        }
        std::vector<float> left;
        for (std::size_t at = 0; at < stereo.size(); at += 2) left.push_back(stereo[at]);
        return left;
    }
};

// The root of the mean square. It must be given at least one sample, as it divides by their
// number.
double loudness(std::span<const float> heard) {
    return std::sqrt(std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.) / double(heard.size()));
}

double peak(std::span<const float> heard) {
    return std::ranges::max(heard | std::views::transform([](float sample) { return std::abs(sample); }));
}

// A view into heard, which must outlive it. The times hold for one channel; in interleaved stereo
// the same numbers cover half the time.
std::span<const float> milliseconds(std::span<const float> heard, int from, int to) {
    return heard.subspan(std::size_t(from * rate / 1000), std::size_t((to - from) * rate / 1000));
}

TEST(Mixer, DoublePitchPlaysTheSameWavesInHalfTheTime) {
    // Counts where the wave rises through zero, which happens once a wave however loud it is.
    const auto waves = [](double pitch, int milliseconds) {
        Speakers speakers;
        speakers.mix.start(voice, Sound::sound_bell, false, pitch, 1);
        const auto heard = speakers.listen(milliseconds);
        int crossings = 0;
        for (std::size_t i = 1; i < heard.size(); ++i) crossings += heard[i - 1] < 0 && heard[i] >= 0;
        return crossings;
    };
    const int natural = waves(1, 80);
    // With more than 20 waves, the five per cent allowed below is at least one whole wave, which a
    // cut at either end may cost.
    EXPECT_GT(natural, 20);
    EXPECT_NEAR(waves(2, 40), natural, natural * 0.05);
}

TEST(Mixer, AFadeRunsInMillisecondsAndReplacesTheOneBefore) {
    const auto half_way = [](double goal) {
        Speakers speakers;
        speakers.mix.start(voice, Sound::music_fields, true, 1, 0.7);
        speakers.mix.fade(voice, 0.1, 50);
        // Replaces the fade just begun; if that one still ran, the voice would be near 0.1 after
        // 50 ms.
        speakers.mix.fade(voice, goal, 4000);
        // The 100 ms heard next lie around 2000 ms, the middle of the fade.
        speakers.listen(1950);
        return loudness(speakers.listen(100));
    };
    // Halfway from 0.7 to 0 is 0.35, half of the voice that stays at 0.7. Dividing one by the
    // other cancels the loudness of the music itself.
    EXPECT_NEAR(half_way(0) / half_way(0.7), 0.5, 0.03);
}

TEST(Mixer, MusicOutlastsItsOwnEndButKeepsAPause) {
    Speakers speakers;
    speakers.mix.start(voice, Sound::music_stageclear, true, 1, 0.7);
    // Stops one second before the end, so the next 1500 ms run across it.
    speakers.listen(Sound::music_stageclear.milliseconds - 1000);
    EXPECT_GT(loudness(speakers.listen(1500)), 0.005);

    speakers.mix.set_paused(voice, true);
    // Passes over the short fade that a pause begins with, so that only the silence after it is
    // measured.
    speakers.listen(100);
    EXPECT_LT(loudness(speakers.listen(100)), 0.0001);
    speakers.mix.set_paused(voice, false);
    EXPECT_GT(loudness(speakers.listen(500)), 0.005);
}

TEST(Mixer, AVoiceThatStopsOrPausesFadesOutSmoothlyInsteadOfClicking) {
    enum class Then { plays_on, stops, pauses };
    const auto the_next_30_milliseconds = [](Then then) {
        Speakers speakers;
        speakers.mix.start(voice, Sound::sound_microwave, true, 1, 1);  // A smooth hum.
        speakers.listen(200);
        if (then == Then::stops) {
            speakers.mix.stop(voice);
            speakers.mix.fade(voice, 1, 0);  // Too late.
        }
        if (then == Then::pauses) speakers.mix.set_paused(voice, true);
        auto heard = speakers.listen(30);
        if (then != Then::plays_on) {
            // Once down, the voice has to stay silent, even though a fade to full loudness was
            // asked for after the stop.
            EXPECT_LT(peak(speakers.listen(300)), 0.0001);
        }
        if (then == Then::pauses) {
            speakers.mix.set_paused(voice, false);
            const auto again = speakers.listen(60);
            EXPECT_LT(std::abs(again.front()), peak(milliseconds(again, 30, 60)) / 20);  // It rises again.
        }
        if (then == Then::stops) {
            // A stopped voice is dropped from the mix altogether, while a paused one is kept to go
            // on later.
            EXPECT_EQ(speakers.mix.voices(), 0u);
        }
        return heard;
    };
    // The same hum without interruption, over the same 30 ms, is the measure for both ways of
    // ending it.
    const auto on = the_next_30_milliseconds(Then::plays_on);
    for (const Then then : {Then::stops, Then::pauses}) {
        const auto off = the_next_30_milliseconds(then);
        EXPECT_GT(peak(milliseconds(off, 0, 1)), peak(milliseconds(on, 0, 1)) / 2);  // Not cut off, which clicks.
        EXPECT_LT(peak(milliseconds(off, 15, 30)), 0.0001);
        // On the way down no sample stands further from the one before than the hum's own waves take it.
        double step = 0, steepest_on = 0;
        for (std::size_t i = 1; i < off.size(); ++i) step = std::max(step, double(std::abs(off[i] - off[i - 1])));
        for (std::size_t i = 1; i < on.size(); ++i) {
            steepest_on = std::max(steepest_on, double(std::abs(on[i] - on[i - 1])));
        }
        // The five per cent leave room for the slope of the fade, which adds to that of the wave.
        // A plain cut would show as a far larger step.
        EXPECT_LE(step, steepest_on * 1.05);
    }
}

TEST(Mixer, ATrackThatStartsAfreshRisesFromSilence) {
    // The beginning of this one carries what rings over from its end.
    Speakers speakers;
    speakers.mix.start(voice, Sound::music_legend, true, 1, 1);
    const auto heard = speakers.listen(30);
    EXPECT_LT(std::abs(heard.front()), 0.002);
    // Silence would pass the check above, so the music must be heard shortly after.
    EXPECT_GT(peak(milliseconds(heard, 10, 20)), 0.02);
}

/// A tone at one loudness for a while, then another.
std::vector<float> tone(double first, double then, int switch_frame, int frames) {
    std::vector<float> stereo;
    for (int frame = 0; frame < frames; ++frame) {
        // The phase runs on through the switch, so only the loudness jumps.
        const double wave = std::sin(2 * std::numbers::pi * 440 * frame / rate) * (frame < switch_frame ? first : then);
        stereo.insert(stereo.end(), 2, float(wave));
    }
    return stereo;
}

TEST(Limiter, KeepsALoudSumUnderItsCeilingWithoutAStepAndLetsAQuietOneThroughUntouched) {
    Limiter limiter(rate);
    const auto in = tone(0.5, 3, rate / 2, rate);
    auto out = in;
    limiter.apply(out);

    // The limiter holds the sound back by one frame less than its lookahead; times two, as each
    // frame has two samples.
    constexpr std::size_t late = (Limiter::lookahead - 1) * 2;
    // Goes only as far as the output made before the loud half enters, because from there on the
    // gain may already be turning down.
    for (std::size_t at = 0; at + late < std::size_t(rate / 2) * 2; ++at) ASSERT_EQ(out[at + late], in[at]) << at;
    EXPECT_LE(peak(out), Limiter::ceiling + 1e-6);
    // Half of the samples are skipped, which is the quiet half second. The sound should then sit
    // close under the ceiling, not be turned down further than needed.
    EXPECT_GT(peak(milliseconds(std::vector(out.begin() + rate, out.end()), 100, 200)), Limiter::ceiling * 0.98);
    // The gain turns down along a ramp as long as the lookahead, not from one sample to the next, which clicks.
    double gain_before = 1;
    std::size_t frame_before = 0;
    for (std::size_t frame = 0; frame + Limiter::lookahead - 1 < std::size_t(rate); ++frame) {
        const float went_in = in[frame * 2];
        // Near a zero crossing the quotient would be mostly rounding error.
        if (std::abs(went_in) < 0.1) continue;
        const double gain = out[frame * 2 + late] / went_in;
        // The gain may move by one part in lookahead for each frame. Frames skipped above are
        // counted in, so a gap allows a proportionally larger change.
        EXPECT_LE(std::abs(gain - gain_before), (frame - frame_before) * 1.001 / Limiter::lookahead) << frame;
        gain_before = gain;
        frame_before = frame;
    }
    EXPECT_NEAR(limiter.least_gain(), Limiter::ceiling / 3, 0.01);
}

TEST(Limiter, ComesBackUpAfterALoudMoment) {
    Limiter limiter(rate);
    auto out = tone(3, 0.5, rate / 10, rate);
    limiter.apply(out);
    // Looks at 0.7 to 0.75 s, as the samples are interleaved; the loud part ended at 0.1 s, and
    // the gain should be back at 1.
    EXPECT_NEAR(peak(milliseconds(std::vector(out.begin() + rate, out.end()), 400, 500)), 0.5, 0.01);
}

TEST(Mixer, ManyLoudVoicesAtOnceAreTurnedDownInsteadOfClipping) {
    Speakers speakers;
    for (std::uint32_t each = 1; each <= 12; ++each)
        speakers.mix.start(Voice{each}, Sound::sound_explosion, false, 1, 1);
    const auto heard = speakers.listen(300);
    EXPECT_LE(peak(heard), Limiter::ceiling + 1e-6);
    // Shows that the voices really added up to far more than the ceiling; otherwise the check
    // above would prove little.
    EXPECT_LT(speakers.mix.limiter().least_gain(), 0.5);
}

TEST(Mixer, TheDeviceIsFedTheMixAndStartsAgainAfterRunningDry) {
    static constexpr ALCint format[]{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    const auto mixer = OpenAlMixer::on(device, find_content_folder(), format, OpenAlMixer::Feeding::by_update);
    ASSERT_TRUE(mixer);
    const auto listen = [&](int milliseconds, bool fed) {
        std::vector<float> stereo(std::size_t(rate * milliseconds / 1000) * 2);
        constexpr int piece = 441;
        for (std::size_t at = 0; at + piece * 2 <= stereo.size(); at += piece * 2) {
            alcRenderSamplesSOFT(device, &stereo[at], piece);
            // Feeding is left to update() here, so leaving the call out starves the device on
            // purpose.
            if (fed) mixer->update();
        }
        // Only the second half is measured, so that sound still queued from before, or a start
        // still under way, does not count.
        return loudness(std::span(stereo).subspan(stereo.size() / 2));
    };
    mixer->start(voice, Sound::sound_microwave, true, 1, 1);
    EXPECT_GT(listen(200, true), 0.02);
    EXPECT_LT(listen(200, false), 0.0001);  // A stall of the whole program: the device has run dry.
    EXPECT_GT(listen(200, true), 0.02);
}

}  // namespace
}  // namespace acornaut::host
