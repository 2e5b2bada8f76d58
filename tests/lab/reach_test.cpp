#include <gtest/gtest.h>

#include "lab/reach/explorer.h"
#include "support/play.h"

namespace acornaut {
class Mushroom;
class score_apple;
}  // namespace acornaut

namespace acornaut::lab {
namespace {

constexpr double floor_y = TestRoom::floor_y;

/// Fruit within a jump, within a double jump only, and beyond both, and one walled in; a mushroom to stomp.
TEST(Reach, TakesWhatJumpsReachAndNothingBeyond) {
    struct Case {
        const char* what;
        Point at;
        bool reached;
    };
    const Case cases[]{
        {"a jump up", {160, floor_y - 40}, true},
        {"a double jump up", {260, floor_y - 100}, true},
        {"above every jump", {360, floor_y - 180}, false},
        {"in a wall", {472, floor_y - 24}, false},
    };
    TestRoom room;
    room.fill<block>({448, floor_y - 48}, 48, 48);
    for (const Case& one : cases) room.place<score_apple>(one.at);
    room.place<Mushroom>({560, floor_y});
    Play play(room);
    Explorer explorer(play.game, {.states = 50000, .seconds = 60});
    ASSERT_EQ(explorer.counted.size(), std::size(cases) + 1);
    explorer.run();
    EXPECT_TRUE(explorer.exhausted);
    for (const Counted& counted : explorer.counted) {
        if (!counted.fruit) {
            EXPECT_TRUE(counted.reached) << "the mushroom";
            continue;
        }
        const auto one = std::ranges::find(cases, counted.at, &Case::at);
        ASSERT_NE(one, std::end(cases));
        EXPECT_EQ(counted.reached, one->reached) << one->what;
    }
}

}  // namespace
}  // namespace acornaut::lab
