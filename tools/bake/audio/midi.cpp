/*
 * Walks the chunks of a MIDI file to learn the tick on which its longest track ends and its one
 * tempo, which together give the length in seconds. A Reader is a view that loses bytes from its
 * front as they are taken, so the order of the calls is the order of the format. The constructor
 * does this walk, and with_rest_after counts its extra track from the results.
 */
#include "bake/audio/midi.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace acornaut::bake {
namespace {

using namespace std::string_literals;

// Offsets past the MThd tag and its four-byte length. Format and track count take two bytes each,
// big end first, and these are their low bytes.
constexpr std::size_t format_byte = 9;
constexpr std::size_t track_count_byte = 11;
constexpr std::size_t division_offset = 12;
constexpr int meta_event = 0xff;
constexpr int set_tempo = 0x51;
constexpr int program_change = 0xc0;
constexpr int channel_pressure = 0xd0;

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool done() const { return rest_.empty(); }

    Reader take(std::size_t count) {
        if (count > rest_.size()) throw std::runtime_error("compiles to no whole MIDI file");
        const Reader taken(rest_.substr(0, count));
        rest_.remove_prefix(count);
        return taken;
    }

    long number(std::size_t size) {
        long value = 0;
        for (const unsigned char byte : take(size).rest_) value = value << 8 | byte;
        return value;
    }

    /// Seven bits to a byte; the eighth says that more follow.
    long varying_number() {
        // For example, 0x83 0x60 gives 3, then 3 * 128 + 96 = 480.
        for (long value = 0;;) {
            const long byte = number(1);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

private:
    std::string_view rest_;
};

/// Returns the tick of the track's end, and notes its tempo in microseconds a beat.
long read_track(Reader track, long& tempo) {
    long tick = 0;
    while (!track.done()) {
        tick += track.varying_number();
        const long status = track.number(1);
        if (status != meta_event) {
            const long kind = status & 0xf0;
            // These two kinds carry one data byte, the other channel messages two.
            track.take(kind == program_change || kind == channel_pressure ? 1 : 2);
            continue;
        }
        const long type = track.number(1);
        Reader data = track.take(track.varying_number());
        if (type != set_tempo) continue;
        // At tick 0 a tempo may still be set, and the last one set there holds.
        if (tick > 0) throw std::runtime_error("must keep one tempo");
        tempo = data.number(3);
    }
    return tick;
}

}  // namespace

MidiFile::MidiFile(std::string bytes) : bytes_(std::move(bytes)) {
    Reader file(bytes_);
    file.take(division_offset);
    const long ticks_per_beat = file.number(2);
    // The 120 beats a minute that MIDI assumes where no tempo is set.
    long tempo = 500'000;
    while (!file.done()) {
        file.take(4);  // "MTrk"
        ticks_ = std::max(ticks_, read_track(file.take(file.number(4)), tempo));
    }
    // abc2midi ends its tracks a few ticks late.
    ticks_ -= ticks_ % (ticks_per_beat / 4);
    seconds_per_tick_ = tempo / 1e6 / ticks_per_beat;
}

std::string MidiFile::with_rest_after(double rest_seconds) const {
    std::string longer = bytes_;
    longer[format_byte] = 1;  // Tracks play together.
    ++longer[track_count_byte];

    const long end = ticks_ + std::lround(rest_seconds / seconds_per_tick_);
    // The s suffix keeps the zero bytes. The length of 7 is four bytes of delay and three of end
    // mark.
    longer += "MTrk\0\0\0\7"s;
    for (const int shift : {21, 14, 7}) longer += static_cast<char>(0x80 | (end >> shift & 0x7f));
    longer += static_cast<char>(end & 0x7f);
    return longer + "\xff\x2f\0"s;  // End of track.
}

}  // namespace acornaut::bake
