/*
 * Renders the game's mix frame by frame into one growing buffer of floats, then measures it and
 * writes it as a WAV file. A separate log is itself a Mixer: it writes starts, stops and fades as
 * CSV lines and forwards calls to the speakers when it has them. Its lines take their time from
 * its public frame and seconds, so those must be set before the sounds of a frame come in.
 */
#include "lab/listening.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/host/content_folder.h"
#include "platform/host/mix_down.h"

namespace acornaut::lab {
namespace {

template <class T>
void put(std::ofstream& file, T value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

Listener::Listener(std::string out)
    : out_(std::move(out)), mixer_(std::make_unique<host::MixDown>(host::find_content_folder())) {}

Listener::~Listener() = default;

Mixer* Listener::mixer() const { return mixer_.get(); }

// At 60 frames a second this adds 735 samples a channel, 1470 floats in all; the division drops
// any remainder. The span is taken after the resize, which may move the buffer.
void Listener::hear_frame(int frames_per_second) {
    const int samples = samples_a_frame(frames_per_second);
    const std::size_t at = heard_.size();
    heard_.resize(at + std::size_t(samples) * channels);
    mixer_->render(std::span(heard_).subspan(at));
}

Listener::Loudness Listener::loudness() const {
    Loudness found;
    double power = 0;
    for (const float sample : heard_) {
        found.peak = std::max(found.peak, double(std::abs(sample)));
        power += double(sample) * sample;
        found.clipped += std::abs(sample) > 1;
    }
    found.rms = heard_.empty() ? 0 : std::sqrt(power / heard_.size());
    // A least gain of 0.5 gives about 6.02 dB; a gain of 1 gives minus zero, which max turns into
    // plain 0.
    found.limited_db = std::max(0., -20 * std::log10(mixer_->limiter().least_gain()));
    return found;
}

void Listener::save() const {
    // 16-bit PCM, which every tool reads.
    std::ofstream file(out_, std::ios::binary);
    const auto bytes = std::uint32_t(heard_.size() * 2);
    file.write("RIFF", 4);
    // Counts what follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the data
    // chunk's head, then the samples.
    put(file, std::uint32_t(36 + bytes));
    file.write("WAVEfmt ", 8);
    put(file, std::uint32_t(16));
    put(file, std::uint16_t(1));
    put(file, std::uint16_t(channels));
    put(file, std::uint32_t(rate));
    put(file, std::uint32_t(rate * channels * 2));
    put(file, std::uint16_t(channels * 2));
    put(file, std::uint16_t(16));
    file.write("data", 4);
    put(file, bytes);
    // Clamped before scaling, so that 1.5 becomes 32767 instead of wrapping round in 16 bits.
    for (const float sample : heard_) put(file, std::int16_t(std::lround(std::clamp(sample, -1.f, 1.f) * 32767)));
    if (!file) throw std::runtime_error("could not write " + out_);
    const auto [peak, rms, clipped, limited_db] = loudness();
    std::cerr << "heard " << seconds() << " s: peak " << peak << ", rms " << rms << ", " << clipped
              << " samples clipped, limited by " << limited_db << " dB at most\n";
}

SoundLog::SoundLog(std::ostream& out, Mixer* speakers) : out_(out), speakers_(speakers) {
    out_ << "frame,ms,event,sound,voice,pitch,gain\n";
}

void SoundLog::start(Voice voice, SoundId sound, bool looped, double pitch, double gain) {
    // A voice started again takes the new sound without a stop line for the old one.
    sounding_[voice] = sound;
    line(looped ? "loop" : "play", sound, voice) << pitch << ',' << gain << '\n';
    if (speakers_) speakers_->start(voice, sound, looped, pitch, gain);
}

void SoundLog::stop(Voice voice) {
    // A voice with no known sound gets no line, but the speakers are still told.
    if (const auto found = sounding_.find(voice); found != sounding_.end()) {
        line("stop", found->second, voice) << ",\n";
        sounding_.erase(found);
    }
    if (speakers_) speakers_->stop(voice);
}

std::ostream& SoundLog::line(std::string_view event, SoundId sound, Voice voice) {
    return out_ << frame << ',' << std::lround(seconds * 1000) << ',' << event << ',' << sound->name << ','
                << int(voice) << ',';
}

void SoundLog::set_pitch(Voice voice, double pitch) {
    if (speakers_) speakers_->set_pitch(voice, pitch);
}

void SoundLog::fade(Voice voice, double gain, double milliseconds) {
    if (const auto found = sounding_.find(voice); found != sounding_.end()) {
        line("fade", found->second, voice) << ',' << gain << '\n';
    }
    if (speakers_) speakers_->fade(voice, gain, milliseconds);
}

void SoundLog::set_paused(Voice voice, bool paused) {
    if (speakers_) speakers_->set_paused(voice, paused);
}

}  // namespace acornaut::lab
