/*
 * Turns each .abc score and .sox recipe into an encoded sound and its length in milliseconds. The
 * sources are worked in parallel, each through the oven, whose result folder holds both the audio
 * and the length. The audio is then copied to the output and the length is read back for the list.
 */
#include "bake/audio.h"

#include <algorithm>
#include <cmath>

#include "bake/audio/effect.h"
#include "bake/audio/score.h"
#include "bake/parallel.h"
#include "bake/text.h"
#include "platform/content_error.h"

namespace acornaut::bake {
namespace {

namespace fs = std::filesystem;

/// Change these when the same source should give a different result, or the cache will answer with the old one.
constexpr const char* track_method = "audio 2\n";
constexpr const char* effect_method = "audio 4\n";

constexpr double music_db = -22;

Wave make_track(const fs::path& score, const fs::path& workshop) {
    const std::string abc = read_file(score);
    auto [wave, written_seconds] = perform(abc, Acoustics::hall, workshop);
    wave.require_sound();
    wave.cut_below(Wave::lowest_hertz);
    // A track loops unless its score has this line, and is then folded at its written length. The
    // search begins with a line break, so the note does not count on the score's first line.
    abc.find("\nN:plays once") == abc.npos ? wave.fold(written_seconds) : wave.trim();
    // Levelled over its whole length, where an effect is measured in a window of 0.1 seconds. This
    // comes last, as folding and trimming change what is measured.
    wave.level(music_db, wave.seconds());
    return wave;
}

BakedSound bake_sound(const fs::path& source, const Oven& oven, OutputFolder& out) {
    const bool is_music = source.extension() == ".abc";
    const std::string name = source.stem();
    const std::string extension = is_music ? ".ogg" : ".wav";
    if (!is_identifier(name)) throw ContentError(source, 1, "the file's name must be fit for a name in code");

    const std::string method = is_music ? track_method : effect_method;
    // The key is the method, the extension and the source's text, so renaming a file does not
    // change it.
    const fs::path result = oven.result_of(method + extension + read_file(source), [&](const fs::path& folder) {
        const fs::path workshop = folder / "workshop";
        fs::create_directory(workshop);
        try {
            const Wave wave = is_music ? make_track(source, workshop) : make_effect(source, workshop);
            wave.encode(folder / ("audio" + extension), workshop);
            // Stored beside the audio because the wave is gone once this function ends, and a
            // cached result has only the folder to offer.
            write_if_changed(folder / "milliseconds", std::to_string(std::lround(wave.seconds() * 1000)));
        } catch (const ContentError&) {
            // Passed on as it is, so that it keeps the line it already carries.
            throw;
        } catch (const ScoreError& error) {
            throw ContentError(source, error.line, error.what());
        } catch (const std::runtime_error& error) {
            throw ContentError(source, 1, error.what());
        }
        fs::remove_all(workshop);
    });
    out.copy(result / ("audio" + extension), (is_music ? "music/" : "sounds/") + name + extension);
    return {name, std::stoi(read_file(result / "milliseconds")), is_music};
}

}  // namespace

std::vector<BakedSound> bake_audio(const fs::path& content, const Oven& oven, OutputFolder& out) {
    auto sources = files_in(content / "music", ".abc");
    std::ranges::copy(files_in(content / "sounds", ".sox"), std::back_inserter(sources));

    std::vector<BakedSound> sounds(sources.size());
    // The vector has its full size beforehand, so each job writes its own element and needs no
    // lock.
    in_parallel(sources.size(), [&](std::size_t i) { sounds[i] = bake_sound(sources[i], oven, out); });
    std::ranges::sort(sounds, {}, &BakedSound::name);
    return sounds;
}

}  // namespace acornaut::bake
