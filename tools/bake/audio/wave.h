// Audio in memory, and the little arithmetic that the bake does on it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace acornaut::bake {

/// Decibels as a factor.
double amplitude(double decibels);

struct Wave {
    static constexpr int rate = 44100;
    static constexpr double lowest_hertz = 20;  ///< Anything slower is not heard, and only takes up headroom.

    int channels = 1;
    std::vector<float> samples;  ///< Interleaved; full scale is 1.

    /// Raw files hold bare floats, which is how waves pass to and from other programs.
    static Wave read_raw(const std::filesystem::path& file, int channels);
    void write_raw(const std::filesystem::path& file) const;

    double seconds() const;
    double peak() const;
    /// The mean level of the loudest stretch of that length. Deep bass counts for little, as it does to the ear.
    double loudness(double window_seconds) const;
    /// Throws if there is nothing to hear.
    void require_sound() const;
    Wave mono() const;

    void amplify(double factor);
    /// A gentle high-pass filter.
    void cut_below(double hertz);
    /// Brings the loudness to `decibels`, or as near as the peaks allow.
    void level(double decibels, double window_seconds);
    void mix_in(const Wave& other, double start_seconds);
    /// Makes a seamless loop: what rings on after `loop_seconds` is heard over the beginning.
    void fold(double loop_seconds);
    /// Turns a loop round so that it begins where its wave crosses zero: started from silence, it does not click.
    void begin_at_crossing();
    /// Drops the silence at the end, and rounds both ends so that they do not click.
    void trim();

    /// The wave after a chain of sox effects. Throws if sox fails or clips.
    Wave through(const std::string& effects, const std::filesystem::path& workshop) const;
    /// Writes the format that the file's extension names. Throws if the wave clips.
    void encode(const std::filesystem::path& file, const std::filesystem::path& workshop) const;

private:
    std::size_t index_at(double seconds) const;
};

/// What sox makes of nothing with a chain of effects that begins with `synth`.
Wave synthesise(const std::string& effects, const std::filesystem::path& workshop);

}  // namespace acornaut::bake
