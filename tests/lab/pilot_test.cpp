#include <gtest/gtest.h>

#include "lab/pilot/search.h"
#include "support/play.h"

namespace acornaut::lab {
namespace {

constexpr double floor_y = TestRoom::floor_y;

/// Each way must be found with the keys alone, changing at most every third frame, and must end where it meant to.
TEST(Pilot, FindsTheWayUpLaddersAndAlongBarsByKeysAlone) {
    struct Case {
        const char* skill;
        TestRoom room;
        Point goal;
    };
    // A ledge too high to jump to, with a ladder up to it; and a pit too wide to jump, with a bar over it.
    const Case cases[]{
        {"ladder",
         TestRoom().fill<ladder>({88, 64}, 16, 144).fill<owblock>({88, 64}, 16).fill<block>({104, 64}, 160),
         {200, 64}},
        {"bar",
         TestRoom()
             .without_floor()
             .fill<block>({0, 208}, 160, 32)
             .fill<block>({480, 208}, 160, 32)
             .fill<hangblock>({144, 144}, 352),
         {560, floor_y}},
    };
    for (const auto& [skill, room, goal] : cases) {
        Play play(room);
        const auto way = find_way(play.game, goal);
        ASSERT_TRUE(way) << skill;
        for (std::size_t frame = 1; frame < way->size(); ++frame) {
            if (frame % 3 != 0) {
                EXPECT_EQ((*way)[frame], (*way)[frame - 1]) << skill << " at frame " << frame;
            }
        }
        for (const KeySet keys : *way) play.run(1, keys);
        EXPECT_LT(distance_between(play.hero().position(), goal), 12) << skill;
        EXPECT_FALSE(play.hero().dead()) << skill;
    }
}

}  // namespace
}  // namespace acornaut::lab
