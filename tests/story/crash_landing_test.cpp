/*
 * Plays Room::Level_1a from its start and again after a death, each time waiting until no movie
 * marker is left before it checks the hero's control, footing, place, health and fruit count.
 */
#include "core/contracts/movie.h"
#include "support/play.h"

namespace acornaut {
namespace {

TEST(CrashLanding, LeavesTheHeroFreeAndUnhurtInTheFieldsAlsoAfterADeath) {
    Play play(Room::Level_1a);
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(play.until([&] { return !play.game.exists<movie>(); }));
        play.run(60);
        EXPECT_TRUE(play.hero().in_control());
        EXPECT_TRUE(play.hero().grounded());
        EXPECT_NEAR(play.hero().x, 2500, 80);
        EXPECT_EQ(play.global.health, normal_health);
        EXPECT_EQ(play.global.statfruit, 0) << "the ship, with the hero inside, picked fruit on its way down";
        play.die_and_return();
    }
}

}  // namespace
}  // namespace acornaut
