// The mansion's props, worked by the real hero.
#include "core/contracts/carried.h"
#include "support/play.h"
#include "world/carried/pickup.h"
#include "world/mansion/painting.h"

namespace acornaut {

class TheThing;
class Wolf;

namespace {

constexpr double floor_y = TestRoom::floor_y;

TEST(Painting, ASitterWithNoFloorBelowStepsOutAtThePainting) {
    Play play(TestRoom()
                  .without_floor()
                  .fill<block>({0, floor_y}, 160)
                  .place<Painting>({400, 100}, {{"object", "Wolf"}, {"active", "2"}}));
    ASSERT_TRUE(play.until([&] { return play.game.exists<Wolf>(); }, {}, 40));
    EXPECT_EQ(play.the(type_of<Wolf>()).x, 400);
    EXPECT_NEAR(play.the(type_of<Wolf>()).y, 100, 1) << "it has only begun to fall";
}

TEST(TheThing, HandsOverOnlyWhatTheHeroCarriesOnThisTrip) {
    Play play(TestRoom()
                  .hero_at({100, floor_y})
                  .place<pickup>({100, floor_y})
                  .place<TheThing>({200, floor_y}, {{"xpos", "500"}, {"ypos", "208"}})
                  .place<TheThing>({500, floor_y}, {{"xpos", "200"}, {"ypos", "208"}}));
    play.run(2);
    play.tap(Key::down);
    ASSERT_TRUE(play.hero().pickedup);
    ASSERT_TRUE(play.until([&] { return play.hero().x > 450 && play.hero().in_control(); }, Key::right, 200));
    play.run(30, Key::right);
    EXPECT_TRUE(play.hero().pickedup) << "the first trip carries the key along";

    play.tap(Key::shift);  // Throws it away.
    play.run(40);
    ASSERT_FALSE(play.hero().pickedup);
    ASSERT_TRUE(play.until([&] { return play.hero().x < 250 && play.hero().in_control(); }, Key::left, 200));
    play.run(30, Key::left);
    EXPECT_FALSE(play.hero().pickedup) << "the second trip is made empty-handed";
}

}  // namespace
}  // namespace acornaut
