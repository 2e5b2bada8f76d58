// Half a minute of the first level as the speakers would give it: music and effects, and nothing clipped.
#include "lab/listening.h"

#include <gtest/gtest.h>
#include <numeric>

#include "core/game.h"
#include "lab/lab_rooms.h"

namespace acornaut::lab {
namespace {

std::vector<float> listen_to(KeySet held_every_other_second, int frames) {
    LabRooms rooms;
    Listener ears("");
    Game game({.rooms = &rooms, .mixer = ears.mixer()}, 1);
    game.begin(Room::Level_1b);
    for (int frame = 0; frame < frames; ++frame) {
        game.advance({.down = frame / 30 % 2 ? held_every_other_second : KeySet{}});
        ears.hear_frame(game.frames_per_second);
    }
    EXPECT_EQ(ears.loudness().clipped, 0);
    EXPECT_LT(ears.loudness().peak, 0.95);
    return ears.heard();
}

double rms(const std::vector<float>& samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.) / samples.size());
}

TEST(Listening, EffectsStandOutOverTheMusicAndNothingClips) {
    // The music runs the same in both, so what differs is the effects of play.
    const auto music = listen_to({}, 900);
    ASSERT_EQ(listen_to({}, 900), music);
    auto effects = listen_to(KeySet{Key::right, Key::space}, 900);
    ASSERT_EQ(effects.size(), music.size());
    std::transform(effects.begin(), effects.end(), music.begin(), effects.begin(), std::minus());
    EXPECT_GT(rms(music), 0.02);
    EXPECT_GT(rms(effects), 0.02);
}

}  // namespace
}  // namespace acornaut::lab
