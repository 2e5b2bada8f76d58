#include "bake/audio.h"

#include <algorithm>

#include "bake/parallel.h"
#include "bake/text.h"

namespace acornaut::bake {
namespace {

namespace fs = std::filesystem;

// TODO: synthesise the audio (Oven::result_of, then OutputFolder::copy) and measure its length.
BakedSound bake_effect(const fs::path& recipe, const Oven&, OutputFolder&) { return {recipe.stem(), 400, false}; }

BakedSound bake_track(const fs::path& score, const Oven&, OutputFolder&) { return {score.stem(), 45000, true}; }

}  // namespace

std::vector<BakedSound> bake_audio(const fs::path& content, const Oven& oven, OutputFolder& out) {
    auto sources = files_in(content / "music", ".abc");
    std::ranges::copy(files_in(content / "sounds", ".sox"), std::back_inserter(sources));

    std::vector<BakedSound> sounds(sources.size());
    in_parallel(sources.size(), [&](std::size_t i) {
        sounds[i] = (sources[i].extension() == ".abc" ? bake_track : bake_effect)(sources[i], oven, out);
    });
    std::ranges::sort(sounds, {}, &BakedSound::name);
    return sounds;
}

}  // namespace acornaut::bake
