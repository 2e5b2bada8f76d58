/*
 * Does simple arithmetic on interleaved samples in memory and hands the rest to sox through raw
 * files. Times become sample indexes in index_at, which lands on whole frames so that channels
 * keep their places. The files in.raw and out.raw have fixed names, so one workshop serves one
 * such call at a time. Loudness and peak only measure; level turns what they find into a single
 * factor.
 */
#include "bake/audio/wave.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "bake/audio/program.h"
#include "bake/text.h"

namespace acornaut::bake {
namespace {

namespace fs = std::filesystem;

constexpr double silence_db = -80;
constexpr double ceiling_db = -2;  // Resampling and Vorbis both overshoot a little.
constexpr double tail_db = -50;    // Below the peak.
constexpr double bass_hertz = 150;
constexpr double fade_in_seconds = 0.001;
constexpr double fade_out_seconds = 0.01;

// Raw files have no header, so sox must be told the rate, sample type and channels.
std::string raw_format(int channels) {
    return "-t f32 -r " + std::to_string(Wave::rate) + " -c " + std::to_string(channels);
}

/// A file among sox's arguments, with the options that say what it holds.
struct SoxFile {
    std::string format;
    fs::path path;
};

void sox(const SoxFile& in, const SoxFile& out, const std::string& effects, const fs::path& workshop) {
    // The same noise every time, and no dither.
    std::vector<std::string> command{"sox", "-R", "-D"};
    // Sox applies format options to the file named after them, so each file's options come just
    // before its path.
    for (const auto& file : {in, out}) {
        std::ranges::copy(split(file.format, " "), std::back_inserter(command));
        command.push_back(file.path);
    }
    std::ranges::copy(split(effects, " \t"), std::back_inserter(command));
    // Sox only warns when samples clip and still exits with success, so its output has to be
    // searched.
    for (const auto& warning : split(run_program(command, workshop), "\n")) {
        if (warning.find("clipped") != warning.npos) throw std::runtime_error("clips: " + warning);
    }
}

Wave sox_to_wave(const SoxFile& in, int channels, const std::string& effects, const fs::path& workshop) {
    sox(in, {raw_format(channels), workshop / "out.raw"}, effects, workshop);
    return Wave::read_raw(workshop / "out.raw", channels);
}

}  // namespace

// For example, -20 dB gives 0.1 and -6 dB about 0.5.
double amplitude(double decibels) { return std::pow(10, decibels / 20); }

Wave Wave::read_raw(const fs::path& file, int channels) {
    Wave wave{channels, std::vector<float>(fs::file_size(file) / sizeof(float))};
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(wave.samples.data()), std::ssize(wave.samples) * sizeof(float));
    return wave;
}

void Wave::write_raw(const fs::path& file) const {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * sizeof(float));
}

// Rounds to a frame before multiplying by the channels: half a second of stereo is 22050 * 2 =
// 44100.
std::size_t Wave::index_at(double seconds) const { return std::lround(seconds * rate) * channels; }

double Wave::seconds() const { return static_cast<double>(samples.size()) / channels / rate; }

double Wave::peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Wave::loudness(double window_seconds) const {
    // At least one sample, as the window is a divisor below.
    const std::size_t window = std::max<std::size_t>(1, index_at(window_seconds));
    Wave heard = *this;
    heard.cut_below(bass_hertz);
    const auto energy_of = [&](std::size_t i) { return static_cast<double>(heard.samples[i]) * heard.samples[i]; };
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Keeps a running sum of squares: the newest sample enters as the one a window earlier
        // leaves. A wave shorter than the window is still divided by the full window, so a quarter
        // of its length at a steady level measures half as loud.
        energy += energy_of(i) - (i < window ? 0 : energy_of(i - window));
        loudest = std::max(loudest, energy);
    }
    return std::sqrt(loudest / window);
}

void Wave::cut_below(double hertz) {
    std::vector<double> lows(channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double& low = lows[i % channels];
        // Follows the slow part of each channel separately, and what is left after taking it away
        // is the high part. At 150 Hz the step is about 0.021 of the difference.
        low += (samples[i] - low) * (2 * std::numbers::pi * hertz / rate);
        samples[i] -= low;
    }
}

void Wave::require_sound() const {
    if (peak() < amplitude(silence_db)) throw std::runtime_error("is silent");
}

Wave Wave::mono() const {
    Wave mono{1, std::vector<float>(samples.size() / channels)};
    for (std::size_t i = 0; i < samples.size(); ++i) mono.samples[i / channels] += samples[i] / channels;
    return mono;
}

void Wave::amplify(double factor) {
    for (float& sample : samples) sample *= factor;
}

void Wave::level(double decibels, double window_seconds) {
    require_sound();
    // The smaller factor wins. With loudness 0.05, peak 0.5 and a target of -20 dB, the target
    // asks for 2 but the ceiling allows 0.794 / 0.5 = 1.59. Silence was refused above because both
    // divisors would be zero.
    amplify(std::min(amplitude(decibels) / loudness(window_seconds), amplitude(ceiling_db) / peak()));
}

// Samples are added index by index, so both waves must have the same number of channels. The wave
// grows if the other one ends later.
void Wave::mix_in(const Wave& other, double start_seconds) {
    const std::size_t start = index_at(start_seconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Wave::fold(double loop_seconds) {
    const std::size_t length = index_at(loop_seconds);
    // The remainder lets a long tail wrap more than once: with a length of 4, samples 4 and 8 both
    // land on 0. The loop must last at least one frame. A shorter wave is filled up with silence.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::begin_at_crossing() {
    // Of the crossings in its first stretch, the gentlest: a steep one starts as sharply as a step.
    const auto at = [&](std::size_t frame) { return samples[frame * channels]; };
    const std::size_t frames = samples.size() / channels, searched = std::min(frames, index_at(0.05) / channels);
    std::optional<std::size_t> best;
    double gentlest = 0;
    for (std::size_t i = 0; i + 1 < searched; ++i) {
        // Passes over pairs on the same side of zero, unless the first is exactly zero. Only the
        // first channel is looked at.
        if ((at(i) < 0) == (at(i + 1) < 0) && at(i) != 0) continue;
        const std::size_t nearer = std::abs(at(i)) <= std::abs(at(i + 1)) ? i : i + 1;
        // The step across zero plus the distance left at the chosen frame: from -0.1 to 0.3 this
        // is 0.4 + 0.1.
        const double slope = std::abs(at(i + 1) - at(i)) + std::abs(at(nearer));
        if (!best || slope < gentlest) best = nearer, gentlest = slope;
    }
    // Turns by whole frames and loses nothing, which suits a loop whose end already runs into its
    // beginning. Without a crossing the wave stays as it is.
    if (best) std::ranges::rotate(samples, samples.begin() + std::ptrdiff_t(*best * channels));
}

void Wave::trim() {
    const double audible = peak() * amplitude(tail_db);
    while (!samples.empty() && std::abs(samples.back()) < audible) samples.pop_back();
    // The loop above drops single samples and may stop inside a frame, so 7 stereo samples become
    // 6.
    samples.resize(samples.size() / channels * channels);

    const double rise = index_at(fade_in_seconds);
    const double fall = index_at(fade_out_seconds);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Both ramps are counted in samples and reach zero at the very first and last one. Where
        // they overlap in a short sound, the lower one holds.
        samples[i] *= std::min({1.0, i / rise, (samples.size() - 1 - i) / fall});
    }
}

Wave Wave::through(const std::string& effects, const fs::path& workshop) const {
    write_raw(workshop / "in.raw");
    return sox_to_wave({raw_format(channels), workshop / "in.raw"}, channels, effects, workshop);
}

void Wave::encode(const fs::path& file, const fs::path& workshop) const {
    if (peak() >= 1) throw std::runtime_error("clips");
    write_raw(workshop / "in.raw");
    // Vorbis gets quality 4 and other formats 16 bits; sox picks the format from the extension.
    sox({raw_format(channels), workshop / "in.raw"}, {file.extension() == ".ogg" ? "-C 4" : "-b 16", file}, "",
        workshop);
}

Wave synthesise(const std::string& effects, const fs::path& workshop) {
    // In place of an input path, -n tells sox to read no file.
    return sox_to_wave({"-r " + std::to_string(Wave::rate), "-n"}, 1, effects, workshop);
}

}  // namespace acornaut::bake
