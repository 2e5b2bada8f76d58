/*
 * Bakes small recipes and scores with the real tools and measures the sound that comes out, not
 * the steps on the way. Tests of whole files go through `bake` and then decode the result with
 * `baked`, which needs that earlier call. Tests of levels and seams call `effect`, which makes the
 * wave directly. Peaks and loudness are mostly compared as ratios, so they do not depend on the
 * absolute level.
 */
#include "bake/audio.h"

#include <gtest/gtest.h>

#include "bake/audio/effect.h"
#include "bake/audio/program.h"
#include "support/scratch_folder.h"

namespace acornaut::bake {
namespace {

// Two bars in two seconds. The organ holds its note up to the last bar line.
const std::string score_head = "X:1\nM:2/4\nL:1/4\nQ:1/4=120\n";
// A beat lasts half a second, so the note sounds from 1.5 to 2 seconds. Control 91 is the MIDI
// reverb level, which gives it a tail beyond the bar line.
const std::string late_note = "K:C\n%%MIDI program 19\n%%MIDI control 91 100\nz2 | z c |\n";

class AudioBake : public testing::Test {
protected:
    // The sources lie in a folder that is gone on return; the output and the cache stay in the
    // fixture's own folder until the test ends.
    std::vector<BakedSound> bake(const std::string& name, const std::string& source) {
        const ScratchFolder content;
        // Writing a file makes its folder, so both kinds of source have one even when a test uses
        // a single kind.
        content.write("music/.keep", "");
        content.write("sounds/.keep", "");
        content.write(name, source);
        OutputFolder out(folder.path() / "baked");
        return bake_audio(content.path(), Oven(folder.path() / "cache"), out);
    }

    Wave baked(const std::string& name) {
        const auto raw = folder.path() / "decoded.raw";
        // Mixed down to one channel of 32-bit floats, to match how the next line reads it.
        run_program({"sox", folder.path() / "baked" / name, "-t", "f32", "-c", "1", raw}, folder.path());
        return Wave::read_raw(raw, 1);
    }

    Wave effect(const std::string& recipe) { return make_effect(folder.write("effect.sox", recipe), folder.path()); }

    static double peak_of(const Wave& wave, double from_seconds, double to_seconds) {
        const auto at = [&](double seconds) { return wave.samples.begin() + std::lround(seconds * Wave::rate); };
        // Copies the stretch without checking its bounds; both times must lie within the wave.
        return Wave{1, {at(from_seconds), at(to_seconds)}}.peak();
    }

    ScratchFolder folder;
};

TEST_F(AudioBake, EffectLastsAsLongAsItIsHeardAndDoesNotClick) {
    const auto sounds = bake("sounds/beep.sox",
                             "# Two beeps.\nat 0 0 synth .1 square 440\n"
                             "at .3 -6 glide .2 saw 200 400 | pad 0 1\n");
    ASSERT_EQ(sounds.size(), 1u);
    // The second beep ends at 0.3 + 0.2 seconds. The second of silence padded after it has to be
    // cut off.
    EXPECT_NEAR(sounds[0].milliseconds, 500, 10);

    const Wave wave = baked("sounds/beep.wav");
    ASSERT_NEAR(wave.seconds(), 0.5, 0.01);
    // The second beep is set 6 dB lower, which is half the amplitude.
    EXPECT_NEAR(peak_of(wave, 0.35, 0.45) / peak_of(wave, 0, 0.1), 0.5, 0.03);
    // A wave that begins or ends away from zero makes a click.
    EXPECT_EQ(wave.samples.front(), 0);
    EXPECT_EQ(wave.samples.back(), 0);
}

TEST_F(AudioBake, EffectsAreLevelUnlessTheyAskNotToBe) {
    const double tone = effect("at 0 0 synth .3 square 900").loudness(0.1);
    // Made 30 dB quieter, it must still come out as loud as the tone; just the `level` line below
    // may change that.
    EXPECT_NEAR(effect("at 0 -30 notes 73 c4").loudness(0.1) / tone, 1, 0.01);
    EXPECT_NEAR(effect("at 0 0 synth .3 square 900\nlevel -6").loudness(0.1) / tone, 0.5, 0.01);
}

TEST_F(AudioBake, LoopedEffectIsEvenAcrossItsSeamAndStartsFromNothing) {
    // The second tone is at its crest where the loop would begin.
    for (const std::string tone : {"sine 1000", "sine 300 0 25"}) {
        SCOPED_TRACE(tone);
        // The last 0.1 seconds, fading out, are laid over the first 0.1, fading in, so that 0.6
        // seconds become a loop of 0.5. That holds 500 or 150 whole cycles, so the two ends meet
        // in phase and add up to the full level.
        const Wave wave = effect("at 0 0 synth .6 " + tone + " | fade t .1 .6 .1\nloop .5");
        ASSERT_EQ(wave.seconds(), 0.5);
        // Four milliseconds hold at least one full cycle of either tone, 3.3 at 300 Hz, so the
        // true peak is in there.
        EXPECT_NEAR(peak_of(wave, 0, 0.004), wave.peak(), 0.01);
        EXPECT_NEAR(peak_of(wave, 0.496, 0.5), wave.peak(), 0.01);
        EXPECT_LT(std::abs(wave.samples.front()), wave.peak() / 50);
    }
}

TEST_F(AudioBake, TrackEndsOnItsLastBarLineAndRingsOnOverItsBeginning) {
    // The tail must not lengthen the track, or the loop would lose its beat.
    EXPECT_EQ(bake("music/loop.abc", score_head + late_note).at(0).milliseconds, 2000);
    const Wave loop = baked("music/loop.ogg");
    ASSERT_EQ(loop.seconds(), 2);
    // The score opens with a rest, so what is heard here is the tail of the last note, carried
    // round to the beginning.
    EXPECT_GT(peak_of(loop, 0, 0.05), loop.peak() / 4);

    // A track that plays once keeps its tail at the end instead, and its opening rest stays
    // silent.
    EXPECT_GT(bake("music/cue.abc", score_head + "N:plays once\n" + late_note).at(0).milliseconds, 2200);
    EXPECT_LT(peak_of(baked("music/cue.ogg"), 0, 1), 0.001);
}

TEST_F(AudioBake, RefusesBadSourcesWithPlaceAndReason) {
    const std::string tone = "at 0 0 synth .1 sine 440";
    const struct {
        std::string name, source, place, reason;
    } cases[] = {
        {"sounds/a.sox", "# Nothing yet.\n", "a.sox:1:", "silent"},
        {"sounds/a.sox", "\n" + tone + " | vol 0", "a.sox:2:", "silent"},
        {"sounds/a.sox", "\n" + tone + " | gain 40", "a.sox:2:", "clips"},
        {"sounds/a.sox", tone + "\nlevel 20", "a.sox:1:", "clips"},
        {"sounds/a.sox", tone + "\nall wobble", "a.sox:2:", "sox"},
        {"sounds/a.sox", "\nat 0 0 synth sine 440", "a.sox:2:", "length"},
        {"music/a.abc", score_head + "K:C\nz2 | z2 |\n", "a.abc:1:", "silent"},
        {"music/a.abc", score_head + "K:C\nc2 | c2 |\nc3 | c2 |\n", "a.abc:7:", "time units"},
        {"music/a.abc", score_head + "K:C\nV:1\nc2 | c2 | c2 |\nV:2\nC2 | C2 |\n", "a.abc:", "long"},
        {"music/a.abc", score_head + "K:C\nc2 |\nQ:1/4=90\nc2 |\n", "a.abc:1:", "one tempo"},
    };
    for (const auto& [name, source, place, reason] : cases) {
        // Stays empty if the bake goes through, and then the check below fails as it should.
        std::string message;
        try {
            bake(name, source);
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        EXPECT_TRUE(message.find(place) != message.npos && message.find(reason) != message.npos)
            << source << "\ngave: " << message;
    }
}

}  // namespace
}  // namespace acornaut::bake
