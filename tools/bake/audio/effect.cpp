/*
 * Builds one effect from a recipe by obeying its lines in order on a single growing mix. An `at`
 * line makes a source, sends it through its own effects and adds it at its start time, while an
 * `all` line changes the whole mix so far and so leaves later layers untouched. Level and loop are
 * only remembered until the end, when the mix is cleaned, folded or trimmed, and brought to the
 * common loudness. A line that fails is reported with its number in the recipe.
 */
#include "bake/audio/effect.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>

#include "bake/audio/score.h"
#include "bake/text.h"
#include "platform/content_error.h"

namespace acornaut::bake {
namespace {

namespace fs = std::filesystem;

constexpr double effect_db = -15;
constexpr double loudness_window_seconds = 0.1;
constexpr double headroom_db = -24;  // Where a wave's peak lies as it enters a chain of effects.

template <class Value>
Value next(std::istream& words, const std::string& what) {
    Value value;
    if (!(words >> value)) throw std::runtime_error("expected " + what);
    return value;
}

double next_length(std::istream& words) {
    const auto seconds = next<double>(words, "a length in seconds");
    // Refuses a length too short for one sample, as well as zero and negatives.
    if (seconds * Wave::rate < 1) throw std::runtime_error("a length must be above 0");
    return seconds;
}

// Keeps the space that follows the last word read, which source() relies on to part the length
// from the rest of sox's arguments.
std::string rest_of(std::istream& words) { return {std::istreambuf_iterator<char>(words), {}}; }

Wave with_peak(Wave wave, double decibels) {
    // Has to come first, since the peak of a silent wave would be a zero to divide by.
    wave.require_sound();
    wave.amplify(amplitude(decibels) / wave.peak());
    return wave;
}

/// An oscillator whose pitch passes through evenly spaced points: the voices and springs that sox cannot make.
Wave glide(std::istream& words) {
    // How strong each harmonic is. Adding them up one by one keeps high notes free of aliasing.
    static const std::map<std::string, double (*)(int)> shapes{
        {"sine", [](int n) { return n == 1 ? 1.0 : 0.0; }},
        {"triangle", [](int n) { return n % 2 * (n % 4 == 1 ? 1.0 : -1.0) / (n * n); }},
        {"square", [](int n) { return n % 2 * 1.0 / n; }},
        {"saw", [](int n) { return 1.0 / n; }},
    };
    // Harmonics fade out in a straight line towards this limit. At 3000 Hz the first is scaled by
    // 2/3, the second by 1/3, and the third would lie on the limit and is left out.
    constexpr double highest_hertz = 9000;

    Wave wave{.samples = std::vector<float>(next_length(words) * Wave::rate)};
    const auto shape = shapes.find(next<std::string>(words, "a shape"));
    if (shape == shapes.end()) throw std::runtime_error("the shape must be sine, triangle, square or saw");
    const auto points = numbers_in(rest_of(words));
    // The lower bound also keeps zero and negative pitches out of the division and the power
    // below.
    if (points.size() < 2 || std::ranges::min(points) < Wave::lowest_hertz) {
        throw std::runtime_error("a glide needs two or more audible pitches");
    }

    // Summed sample by sample, so the wave stays unbroken while the pitch moves. Working it out
    // from the time and the current pitch would make it jump.
    double phase = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // Stays below the index of the last point, so `point + 1` exists. With three points, the
        // middle of the sound is at 1, the second point.
        const double place = (points.size() - 1.0) * i / wave.samples.size();
        const auto point = static_cast<std::size_t>(place);
        // Moves by equal ratios, as the ear hears pitch: halfway from 200 to 800 Hz is 400, not
        // 500.
        const double hertz = points[point] * std::pow(points[point + 1] / points[point], place - point);
        phase += 2 * std::numbers::pi * hertz / Wave::rate;
        for (int n = 1; n * hertz < highest_hertz; ++n) {
            wave.samples[i] += shape->second(n) * std::sin(n * phase) * (1 - n * hertz / highest_hertz);
        }
    }
    return wave;
}

/// A few notes on one instrument. A note of length 1 lasts a twentieth of a second.
Wave notes(std::istream& words, const fs::path& workshop) {
    const auto instrument = next<std::string>(words, "an instrument");
    // At 300 quarter notes a minute a quarter lasts 0.2 seconds, and the unit of 1/16 a fourth of
    // that. Drums go to channel 10, which General MIDI keeps for percussion; other instruments are
    // given by program number.
    const std::string abc =
        "X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%propagate-accidentals not\n%%MIDI beat 105 105 105 1\n%%MIDI " +
        (instrument == "drums" ? "channel 10" : "program " + instrument) + "\n" + rest_of(words) + "\n";
    return perform(abc, Acoustics::dry, workshop).wave.mono();
}

Wave source(std::istream& words, const fs::path& workshop) {
    const auto kind = next<std::string>(words, "a source");
    if (kind == "glide") return glide(words);
    if (kind == "notes") return notes(words, workshop);
    if (kind != "synth") throw std::runtime_error("the source must be synth, glide or notes");
    const double seconds = next_length(words);  // Without one, sox would fill the disk.
    return synthesise("synth " + std::to_string(seconds) + rest_of(words), workshop);
}

class Effect {
public:
    explicit Effect(fs::path workshop) : workshop_(std::move(workshop)) {}

    void follow(const std::string& line) {
        const auto halves = split(line, "|");
        if (halves.empty() || line.starts_with('#')) return;
        if (halves.size() > 2) throw std::runtime_error("a line has one | at most");

        std::istringstream words(halves[0]);
        const auto verb = next<std::string>(words, "a word");
        if (verb == "at") {
            add_layer(words, halves.size() == 2 ? halves[1] : "");
        } else if (verb == "all") {
            // Brings the mix to the same peak before every chain, so effects that depend on
            // loudness act alike however many layers there are. The line fails if nothing has been
            // mixed in yet.
            mix_ = with_peak(mix_, headroom_db).through(rest_of(words), workshop_);
        } else if (verb == "level") {
            // Relative to the common loudness. A later line replaces an earlier one, and its place
            // in the recipe does not matter.
            level_db_ = next<double>(words, "decibels");
        } else if (verb == "loop") {
            loop_seconds_ = next_length(words);
        } else {
            throw std::runtime_error("a line starts with at, all, level or loop");
        }
    }

    // The order counts: loudness is measured after folding or trimming has settled what will be
    // heard, and the recipe's own level comes after that, or levelling would undo it.
    Wave finish() {
        mix_.cut_below(Wave::lowest_hertz);
        if (loop_seconds_) {
            mix_.fold(*loop_seconds_);
            mix_.begin_at_crossing();
        } else {
            mix_.trim();
        }
        mix_.level(effect_db, loudness_window_seconds);
        mix_.amplify(amplitude(level_db_));
        return mix_;
    }

private:
    void add_layer(std::istream& words, const std::string& effects) {
        const auto start = next<double>(words, "a start in seconds");
        if (start < 0) throw std::runtime_error("a layer cannot start before the sound does");
        const auto decibels = next<double>(words, "decibels");
        // The peak is set twice. At -24 dB the source leaves its effects room, and afterwards the
        // layer is set to the decibels asked for, so that number holds whatever the effects did to
        // the volume.
        const Wave raw = with_peak(source(words, workshop_), headroom_db);
        mix_.mix_in(with_peak(raw.through(effects, workshop_), decibels), start);
    }

    fs::path workshop_;
    Wave mix_;
    double level_db_ = 0;
    // Empty for a sound that plays once.
    std::optional<double> loop_seconds_;
};

}  // namespace

Wave make_effect(const fs::path& recipe, const fs::path& workshop) {
    Effect effect(workshop);
    std::ifstream lines(recipe);
    // Blank lines and comments are counted too, so the number matches what an editor shows.
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            effect.follow(line);
        } catch (const std::runtime_error& error) {
            throw ContentError(recipe, number, error.what());
        }
    }
    return effect.finish();
}

}  // namespace acornaut::bake
