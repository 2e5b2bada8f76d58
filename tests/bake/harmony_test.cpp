#include "bake/audio/harmony.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace acornaut::bake {
namespace {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(Harmony, FindsTheStrongBeatsThatLeaveTheirChord) {
    // The C of the second bar clashes with D; F sharp agrees with it through the key; the held G of bar 3 does not.
    const auto harmony = tune_against_chords(R"(X:1
M:4/4
L:1/8
K:G
V:tune
"G"B2 d2 "C"e2 g2 | "D"c4 f4 |
"Am"a4- a2 g2 | "G"z8 |
V:bass
G,8 | D,8 | A,8 | G,8 |
)");
    EXPECT_EQ(harmony.strong_beats, 6);
    ASSERT_EQ(harmony.clashes.size(), 1);
    EXPECT_EQ(harmony.clashes[0].line, 6);
    EXPECT_EQ(harmony.clashes[0].chord, "D");
    EXPECT_EQ(harmony.clashes[0].pitch_class, 0);
}

// A passing note on a strong beat is fine now and then; a tune that keeps leaving its chords sounds wrong.
TEST(Harmony, EveryTrackSingsWithItsChords) {
    int tracks = 0;
    for (const auto& entry : std::filesystem::directory_iterator("content/music")) {
        if (entry.path().extension() != ".abc") continue;
        ++tracks;
        const auto harmony = tune_against_chords(read_file(entry.path()));
        std::string where;
        for (const Clash& clash : harmony.clashes) where += " " + std::to_string(clash.line) + ":" + clash.chord;
        EXPECT_GE(harmony.strong_beats, 6) << entry.path();
        EXPECT_GE(harmony.agreement(), 0.9) << entry.path() << " clashes at" << where;
    }
    EXPECT_EQ(tracks, 25);
}

}  // namespace
}  // namespace acornaut::bake
