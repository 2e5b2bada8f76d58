#include <gtest/gtest.h>

#include "lab/reach/explorer.h"
#include "support/play.h"

namespace acornaut {
class moving_platform;
class Mushroom;
class score_apple;
class teleportblock;
class turnblock;
}  // namespace acornaut

namespace acornaut::lab {
namespace {

constexpr double floor_y = TestRoom::floor_y;

/// Fruit within a jump, within a double jump only, and beyond both, one walled in and one that only a crawl reaches,
/// deep in a tunnel one cell high; a mushroom to stomp.
TEST(Reach, TakesWhatJumpsReachAndNothingBeyond) {
    struct Case {
        const char* what;
        Point at;
        bool reached;
    };
    const Case cases[]{
        {"a jump up", {160, floor_y - 40}, true},          {"a double jump up", {260, floor_y - 100}, true},
        {"above every jump", {360, floor_y - 180}, false}, {"in a wall", {472, floor_y - 24}, false},
        {"in a tunnel", {800, floor_y - 4}, true},
    };
    TestRoom room(Room::Level_practice, 960);
    room.fill<block>({448, floor_y - 48}, 48, 48);
    room.fill<block>({600, floor_y - 112}, 240, 96);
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

/// Walled in higher than every jump, he has no way out; a ledge half way up the wall gives him one, to the door
/// beyond it. Without a way out the search must have seen all that is within reach before it says so.
TEST(Reach, FindsAWayOutOfAPitOnlyWhereThereIsOne) {
    for (const bool ledge : {false, true}) {
        TestRoom room;
        room.hero_at({64, floor_y}).fill<block>({128, floor_y - 144}, 16, 144);
        if (ledge) room.fill<block>({96, floor_y - 64}, 32);
        room.place<teleportblock>({400, floor_y - 16}, {{"level", "Level_1a"}});
        Play play(room);
        Explorer explorer(play.game, {.states = 50000, .seconds = 60}, Seek::way_out);
        explorer.run();
        EXPECT_EQ(explorer.found_way_out(), ledge) << (ledge ? "with" : "without") << " a ledge";
        EXPECT_EQ(explorer.exits.contains(Room::Level_1a), ledge);
        if (!ledge) {
            EXPECT_TRUE(explorer.exhausted);
        }
    }
}

}  // namespace
}  // namespace acornaut::lab
