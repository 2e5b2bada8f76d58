/*
 * Turns sound files into 16-bit samples in the machine's byte order, a WAV whole and an Ogg track
 * piece by piece. The decoder's position carries over from one `next` to the following one.
 */
#include "platform/host/sound_files.h"

#include <bit>
#include <cstring>

#include "platform/content_error.h"
#include "platform/host/sdl.h"

namespace acornaut::host {
namespace {

constexpr int sample_bytes = sizeof(std::int16_t);

[[noreturn]] void refuse(const std::filesystem::path& file) { throw ContentError(file, "is missing or damaged"); }

}  // namespace

Samples read_wav(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &format, &bytes, &length)) refuse(file);
    // Owned before the format is checked, so the samples are freed when `refuse` throws.
    const Owned<Uint8> owner(bytes);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || length < sample_bytes) refuse(file);

    // Rounds down to whole samples: 5 bytes make 2 samples, and 4 bytes are copied.
    Samples samples{format.channels, format.freq, std::vector<std::int16_t>(length / sample_bytes)};
    std::memcpy(samples.values.data(), bytes, samples.values.size() * sample_bytes);
    return samples;
}

OggStream::OggStream(const std::filesystem::path& file, bool looped) : file_(file), looped_(looped) {
    if (ov_fopen(file.string().c_str(), &decoder_) != 0) refuse(file);
}

Samples OggStream::next(double seconds) {
    constexpr bool big_endian = std::endian::native == std::endian::big, is_signed = true;

    const vorbis_info& format = *ov_info(&decoder_, -1);
    Samples samples{format.channels, int(format.rate)};
    // Rounded before multiplying by the channels, so a piece never splits them: half a second of
    // stereo at 44100 is 22050 * 2 values.
    samples.values.resize(std::size_t(seconds * samples.rate) * samples.channels);

    std::span<std::int16_t> rest = samples.values;
    // One read may give less than was asked for, so this goes on until the piece is full.
    for (bool just_rewound = false; !rest.empty();) {
        const long bytes = ov_read(&decoder_, reinterpret_cast<char*>(rest.data()), int(rest.size_bytes()), big_endian,
                                   sample_bytes, is_signed, nullptr);
        if (bytes == 0 && !looped_) break;
        // No bytes means the end. A second end straight after rewinding means a track without
        // samples, which would loop here for ever.
        if (bytes < 0 || (bytes == 0 && (just_rewound || ov_raw_seek(&decoder_, 0) != 0))) refuse(file_);
        just_rewound = bytes == 0;
        rest = rest.subspan(bytes / sample_bytes);
    }
    samples.values.resize(samples.values.size() - rest.size());
    return samples;
}

}  // namespace acornaut::host
