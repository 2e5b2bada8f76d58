/*
 * Turns ABC text into sound in two steps that meet in workshop files: abc2midi compiles the score,
 * then fluidsynth plays the result into raw floats. The written length is taken from the MIDI as
 * compiled, so the rest added for playing does not count in it.
 */
#include "bake/audio/score.h"

#include <regex>

#include "bake/audio/midi.h"
#include "bake/audio/program.h"
#include "bake/text.h"

namespace acornaut::bake {
namespace {

namespace fs = std::filesystem;

constexpr double ring_out_seconds = 3;

fs::path sound_font() {
    for (const fs::path folder : {"/usr/share/sounds/sf2", "/usr/share/soundfonts"}) {
        if (fs::exists(folder / "FluidR3_GM.sf2")) return folder / "FluidR3_GM.sf2";
    }
    throw std::runtime_error("the sound font FluidR3_GM.sf2 is not installed");
}

/// abc2midi carries on after most mistakes, such as a short bar or a short voice, so any remark counts as one.
MidiFile compile(const std::string& abc, const fs::path& workshop) {
    write_if_changed(workshop / "score.abc", abc);
    const auto remarks = run_program({"abc2midi", workshop / "score.abc", "-o", workshop / "score.mid"}, workshop);
    static const std::regex complaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? ?: *(.*))");
    if (std::smatch found; std::regex_search(remarks, found, complaint)) {
        throw ScoreError(found[1].matched ? std::stoi(found[1]) : 1, found[2]);
    }
    return MidiFile(read_file(workshop / "score.mid"));
}

}  // namespace

Performance perform(const std::string& abc, Acoustics acoustics, const fs::path& workshop) {
    const MidiFile midi = compile(abc, workshop);
    write_if_changed(workshop / "score.mid", midi.with_rest_after(ring_out_seconds));

    // This text is cut at spaces, so paths, which may contain some, are added afterwards as whole
    // words.
    std::vector<std::string> command = split(
        "fluidsynth -n -i -q -f /dev/null -T raw -O float -g 0.3 -C 0 -o synth.dynamic-sample-loading=1 "
        "-o synth.lock-memory=0 -o synth.reverb.room-size=0.62 -o synth.reverb.damp=0.35 "
        "-o synth.reverb.width=0.9 -o synth.reverb.level=0.7",
        " ");
    // The reverb settings above are passed either way, but -R decides whether they are heard.
    command.insert(command.end(), {"-R", acoustics == Acoustics::hall ? "1" : "0", "-r", std::to_string(Wave::rate),
                                   "-F", workshop / "played.raw", sound_font(), workshop / "score.mid"});
    run_program(command, workshop);
    return {Wave::read_raw(workshop / "played.raw", 2), midi.seconds()};
}

}  // namespace acornaut::bake
