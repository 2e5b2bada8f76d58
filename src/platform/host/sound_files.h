// Reads baked audio. Both throw a `ContentError` for a file that is missing or damaged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace acornaut::host {

struct Samples {
    int channels = 0, rate = 0;
    std::vector<std::int16_t> values;  ///< The channels take turns.
};

Samples read_wav(const std::filesystem::path& file);

/// A track that is decoded piece by piece while it plays.
class OggStream {
public:
    OggStream(const std::filesystem::path& file, bool looped);
    ~OggStream() { ov_clear(&decoder_); }
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    /// Runs on without a gap through a loop's seam. Empty after the end.
    Samples next(double seconds);

private:
    std::filesystem::path file_;
    bool looped_;
    OggVorbis_File decoder_;
};

}  // namespace acornaut::host
