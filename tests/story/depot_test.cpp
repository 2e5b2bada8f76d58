/*
 * Plays the depot rooms and the short scenes at the end of the game. The Depot fixture starts each
 * of its tests once the phone booth has finished; from there a test drops the hero on the switch,
 * waits for the burst pipe's tiles to show, and follows the fountain or the scene with Cassy and
 * the van. The ending and the preview build their own Play, since they start in other rooms.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "core/contracts/arena.h"
#include "core/presentation.h"
#include "core/speech/dialog.h"
#include "flow/services.h"
#include "story/city/cassy.h"
#include "story/city/van.h"
#include "support/play.h"
#include "world/city/phonebooth.h"

namespace acornaut {

class Mushroom;
class cs_elevator;
class windblock;

namespace {

constexpr int burst_pipe_layer = 999996;

class Depot : public ::testing::Test {
protected:
    Play play{Room::Level_6e};

    void SetUp() override {
        const Phonebooth& booth = play.the<Phonebooth>();
        // A fatal failure in SetUp keeps the test body from running, so a test can count on the
        // booth being done.
        ASSERT_TRUE(play.until([&] { return booth.action == Phonebooth::Action::done2; })) << "out of the phone booth";
    }
};

TEST_F(Depot, TheSwitchBurstsTheMainWhoseFountainIsTheWayUpAndTheCellarIsDim) {
    // The reference is held across the burst, so the later check of its position shows that this
    // same object was moved to the fountain, not that a second one appeared there.
    const Object& updraft = *play.game.first(type_of<windblock>());
    EXPECT_FALSE(play.game.scenery.tiles(burst_pipe_layer).visible);
    EXPECT_GT(updraft.x, 1100) << "parked out of reach";
    EXPECT_TRUE(play.until([&] { return play.the<fade_in>().number == 0.3; }, {}, 100)) << "the cellar is dark";

    play.drop_hero_at({32, 140});
    ASSERT_TRUE(play.until([&] { return play.game.scenery.tiles(burst_pipe_layer).visible; }, {}, 120));
    EXPECT_EQ(updraft.position(), Point(224, 112));
    EXPECT_TRUE(play.until([&] { return play.the<fade_in>().number == 0; }, {}, 10)) << "and the light is back";

    play.drop_hero_at({232, 280});
    // He is dropped at y 280 with no key held, so passing 120 means that he rose more than 160
    // without a jump of his own.
    EXPECT_TRUE(play.until([&] { return play.hero().y < 120; }, {}, 60)) << "the spray lifts him";
}

TEST_F(Depot, CassyTakesHimIntoTheVanEvenWithoutAPorterAndAReloadResumesTheWalk) {
    play.drop_hero_at({32, 140});
    ASSERT_TRUE(play.until([&] { return play.game.scenery.tiles(burst_pipe_layer).visible; }, {}, 120));
    play.drop_hero_at({700, 192});
    ASSERT_TRUE(play.until([&] { return play.hero().taken_over(); }, Key::right, 120));
    play.run(5);
    // The reload may lead back to the room he is in, so the number of rooms entered tells that it
    // has happened where the room's name could not.
    const long visits = play.game.rooms_entered();
    GameLoad(play.game);  // as after a death in the scene's room
    ASSERT_TRUE(play.until([&] { return play.game.rooms_entered() != visits; }, {}, 10));
    EXPECT_TRUE(play.hero().taken_over()) << "he walks on to Cassy";
    EXPECT_GT(play.hero().velocity.x(), 0);
    EXPECT_TRUE(play.game.scenery.tiles(burst_pipe_layer).visible) << "the fountain runs";

    ASSERT_TRUE(play.talk_until([&] { return play.game.exists<Mushroom>(); }, 3000));
    // With the porters gone, nothing in the scene may wait for them, or the change to Level_6f
    // below would not come.
    play.game.destroy_all<Mushroom>();  // as a power-up might
    EXPECT_TRUE(play.talk_until([&] { return play.game.room() == Room::Level_6f; }, 3000));
}

TEST_F(Depot, ThePortersClimbInThroughTheVansOpenHatch) {
    constexpr double hatch_left = 19, hatch_right = 43, porter_half_width = 7;  // as the van and the porter are drawn
    play.drop_hero_at({32, 140});
    ASSERT_TRUE(play.until([&] { return play.game.scenery.tiles(burst_pipe_layer).visible; }, {}, 120));
    play.drop_hero_at({700, 192});
    ASSERT_TRUE(play.until([&] { return play.hero().taken_over(); }, Key::right, 120));

    const double van = play.the<Van>().x;
    std::vector<std::pair<const Object*, double>> climbed;
    const auto watch = [&] {
        for (const Object& porter : play.game.each(type_of<Mushroom>())) {
            // A porter is known by its address and noted once, with the x it had when its depth
            // was first seen above 1000000; where it moves later does not count.
            const bool seen = std::ranges::any_of(climbed, [&](const auto& one) { return one.first == &porter; });
            if (!seen && porter.depth > 1000000) climbed.emplace_back(&porter, porter.x);
        }
        return climbed.size() == 3;
    };
    ASSERT_TRUE(play.talk_until(watch, 3000)) << climbed.size() << " porters climbed in";
    for (const auto& [porter, x] : climbed) {
        // With a half width of 7, his x must lie from 26 to 36 right of the van's: 26 - 7 = 19 and
        // 36 + 7 = 43, the edges of the hatch.
        EXPECT_GE(x - porter_half_width, van + hatch_left) << "he would vanish into the van's side";
        EXPECT_LE(x + porter_half_width, van + hatch_right);
    }
}

TEST(Ending, TheLiftsDoorsShutBehindThemAndOpenAgainOnlyOnTheLastPicture) {
    Play play(TestRoom(Room::Level_6f, 1600, 320)
                  .without_floor()
                  .fill<block>({0, 272}, 1600, 48)
                  .place<boss_start>({760, 272})
                  .place<cs_elevator>({1360, 272})
                  .hero_at({1340, 272}),
              {.touch_screen = true});
    const Object& lift = play.the(type_of<cs_elevator>());
    // Setting the action by hand brings on the ending without a fight.
    play.the<boss_start>().action = boss_start::Action::end;
    ASSERT_TRUE(play.talk_until([&] { return lift.depth == -20; }, 1500)) << "both have hopped in";
    ASSERT_TRUE(play.until([&] { return lift.frame_speed < 0; }, {}, 60)) << "the doors close";
    play.run(40);
    EXPECT_EQ(lift.frame, 0) << "shut";
    ASSERT_TRUE(play.until([&] { return lift.frame != 0; }, {}, 100));
    // The wait stops as soon as the picture is no longer 0, so finding 7 here means that the doors
    // do not pass through the pictures between.
    EXPECT_EQ(lift.frame, 7);
    EXPECT_TRUE(play.until([&] { return !play.game.notices.empty(); }, {}, 300)) << "the rating prompt";
}

TEST(Preview, ShowsTheCardAsksTouchPlayersForARatingAndGoesBackToTheTitle) {
    for (const bool touch : {false, true}) {
        Play play(Room::Level_preview, {.touch_screen = touch});
        play.run(210);
        EXPECT_EQ(play.game.notices.size(), touch ? 1u : 0u) << "touch " << touch;
        EXPECT_TRUE(play.until([&] { return play.game.room() == Room::Menu; }, {}, 120));
    }
}

}  // namespace
}  // namespace acornaut
