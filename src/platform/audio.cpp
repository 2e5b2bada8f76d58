/*
 * Keeps a list of started voices and passes each change on to the mixer, if there is one. play and
 * loop add entries, advance ages them and drops those long finished, and the other calls act on
 * the entries that match a voice or a sound.
 */
#include "platform/audio.h"

#include <algorithm>

namespace acornaut {
namespace {

/// A voice can still be stopped for this many times its length, since at a low pitch it sounds for longer.
constexpr double lingering = 4;

}  // namespace

Voice Audio::play(SoundId sound, double pitch, double gain) {
    for (const Playing& other : playing_) {
        // An entry still at 0 milliseconds has not been through advance yet, so it began in this
        // frame. The caller shares its voice, and the new pitch and gain are dropped.
        if (other.sound == sound && other.milliseconds == 0 && !other.looped && !other.paused) return other.voice;
    }
    return start(sound, false, pitch, gain);
}

Voice Audio::loop(SoundId sound, double pitch, double gain) { return start(sound, true, pitch, gain); }

Voice Audio::start(SoundId sound, bool looped, double pitch, double gain) {
    // Entries therefore have a real sound, which playing and advance read without a check. It also
    // keeps a search by voice, whose sound is empty, from matching every entry.
    if (!sound) return Voice::none;
    const Voice voice{++started_};
    playing_.push_back({voice, sound, looped});
    if (mixer_) mixer_->start(voice, sound, looped, pitch, gain);
    return voice;
}

bool Audio::playing(Voices voices) const {
    return std::ranges::any_of(playing_, [voices](const Playing& one) {
        // A 500 ms sound counts as playing until 500, but its entry stays until it has passed
        // 2000.
        return one.among(voices) && (one.looped || one.milliseconds < one.sound->milliseconds);
    });
}

void Audio::stop(Voices voices) {
    std::erase_if(playing_, [&](const Playing& one) {
        if (one.among(voices) && mixer_) mixer_->stop(one.voice);
        return one.among(voices);
    });
}

void Audio::set_pitch(Voices voices, double pitch) {
    for (const Playing& one : playing_) {
        if (one.among(voices) && mixer_) mixer_->set_pitch(one.voice, pitch);
    }
}

void Audio::fade(Voices voices, double gain, double milliseconds) {
    for (const Playing& one : playing_) {
        if (one.among(voices) && mixer_) mixer_->fade(one.voice, gain, milliseconds);
    }
}

void Audio::stop_all() {
    while (!playing_.empty()) stop(playing_.back().voice);
}

void Audio::set_paused(bool paused) {
    for (Playing& one : playing_) {
        if (one.paused != paused && mixer_) mixer_->set_paused(one.voice, paused);
        one.paused = paused;
    }
}

void Audio::advance(double milliseconds) {
    for (Playing& one : playing_) {
        if (!one.paused) one.milliseconds += milliseconds;
    }
    std::erase_if(playing_, [](const Playing& one) {
        return !one.looped && one.milliseconds > lingering * one.sound->milliseconds;
    });
}

}  // namespace acornaut
