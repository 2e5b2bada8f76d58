#include <gtest/gtest.h>

#include "lab/reach/explorer.h"
#include "support/play.h"

namespace acornaut {
class moving_platform;
class Mushroom;
class score_apple;
class turnblock;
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

/// A fruit over every jump, that a slow lift takes him up to; when he comes by, the lift is out of sight at the top.
TEST(Reach, WaitsForALiftToComeDown) {
    TestRoom room(Room::Level_practice, 640, 400);
    room.without_floor().hero_at({96, 368});
    room.fill<block>({0, 368}, 640, 32);
    room.place<turnblock>({400, 16}).place<turnblock>({400, 336});
    room.place<moving_platform>({400, 40}, {{"speed_y", "-0.5"}}, {3, 1});
    room.place<score_apple>({424, 20});
    Play play(room);
    Explorer explorer(play.game, {.states = 100000, .seconds = 60});
    ASSERT_EQ(explorer.counted.size(), 1U);
    explorer.run();
    EXPECT_TRUE(explorer.counted[0].reached);
}

}  // namespace
}  // namespace acornaut::lab
