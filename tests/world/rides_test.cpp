/*
 * Puts the hero on moving things and checks where they take him, how hard they fling him, and that
 * they come back for another ride. Typically a test builds a room around one ride, drops him onto
 * it or holds space so that he catches a hook, and then reads positions after a fixed number of
 * frames or once a condition holds. The rides are read as plain Objects, through position and
 * velocity alone. As y grows downwards, a negative vertical speed means rising.
 */
#include "support/play.h"
#include "world/rides/weight.h"

namespace acornaut {

class Boat;
class Cannon;
class Cannonball;
class Forestplatform_right;
class Forestplatform_swing;
class Hook_horiz;
class Hook_vert;
class Waterblock;
class Waterfall;
class Watertop;
class Wip;

namespace {

TEST(Rides, CannonFiresUnderTheHero) {
    Play play(TestRoom().place<Cannon>({160, 208}));
    play.drop_hero_at({160, 150});
    EXPECT_TRUE(play.until([&] { return play.game.exists<Cannonball>(); }, {}, 60));
}

TEST(Rides, ForestPlatformCarriesHimOverAndReturnsWithoutHim) {
    Play play(TestRoom().place<Forestplatform_right>({160, 160}));
    const Object& log = play.the(type_of<Forestplatform_right>());
    play.drop_hero_at({160, 150});
    play.run(60);
    // In 60 frames he has come about 114 pixels from 160, and his y of 160 shows him still
    // standing at the platform's height.
    EXPECT_NEAR(play.hero().x, 274.5, 3);
    EXPECT_EQ(play.hero().y, 160);
    play.run(70, Key::right);
    EXPECT_NEAR(log.x, 160, 0.01);
    EXPECT_EQ(log.y, 160);
}

TEST(Rides, FallingWeightFlingsTheHeroOffTheSeesaw) {
    Play play(TestRoom().place<Wip>({160, 192}));
    play.drop_hero_at({160, 185});
    play.run(10);
    // He stands on the left end at 160, so the weight has to come down on the right end, 80 pixels
    // further on.
    play.game.create<Weight>({240, 0});
    EXPECT_TRUE(play.until([&] { return play.hero().y < -200; }, {}, 90));
}

TEST(Rides, AnEmptySeesawTipsUnderTheHeroAndBackWhenHeLeavesEarly) {
    Play play(TestRoom().place<Wip>({160, 192}));
    const Object& left = play.the(type_of<Wip>());
    play.run(2);
    play.drop_hero_at({240, 150});  // Onto the raised right end.
    ASSERT_TRUE(play.until([&] { return left.velocity.y() != 0; }, {}, 60));
    EXPECT_EQ(left.velocity.y(), -2) << "the left end rises as the right sinks";
    // At 2 pixels a frame the tilt is about 10 pixels along when he jumps, so it has to turn round
    // midway and not from its end position.
    play.run(5);
    play.tap(Key::space);
    ASSERT_TRUE(play.until([&] { return left.velocity.y() > 0; }, {}, 10)) << "left before the tilt was done";
    EXPECT_EQ(left.velocity.y(), 2);
    EXPECT_TRUE(play.until([&] { return left.velocity.y() == 0; }, {}, 30));
    EXPECT_EQ(left.y, 192);
}

TEST(Rides, ThePendulumPlatformSwingsToAndFroOnItsOwn) {
    Play play(TestRoom().place<Forestplatform_swing>({300, 150}));
    const Object& log = play.the(type_of<Forestplatform_swing>());
    int frames = 0;
    // The frame count lets the loop take its first step even if the log has no speed before the
    // room has run.
    while (log.velocity.speed() > 0 || frames == 0) {
        play.run(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 22, 1) << "from the bottom to the right end";
    EXPECT_NEAR(log.y, 150 - 56, 0.01);
    play.run(2);
    frames = 0;
    // At the end of its swing the log stands still for a moment, so the first two frames are
    // stepped whatever its speed. The way across is twice that from the bottom, hence 44 frames
    // against 22.
    while (log.velocity.speed() > 0 || frames < 2) {
        play.run(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 44, 2) << "from end to end";
    EXPECT_LT(log.x, 300);
}

TEST(Rides, BoatKeepsItsRiderDryUpToTheWall) {
    Play play(TestRoom()
                  .place<Waterblock>({152, 176})
                  .place<Watertop>({168, 176}, {}, {12, 1})
                  .fill<block>({352, 176}, 16, 32)
                  .place<Boat>({160, 168}));
    play.run(30);
    play.drop_hero_at({160, 160});
    // The wait is meant to run out: for all 250 frames he must not touch the water once. He ends
    // 26 pixels short of the wall at 352.
    EXPECT_FALSE(play.until([&] { return play.hero().water; }, {}, 250));
    EXPECT_NEAR(play.hero().x, 326, 3);
}

TEST(Rides, HooksCarryTheHangingHero) {
    Play zip(TestRoom().place<Hook_horiz>({96, 140}, {{"dir", "right"}, {"strength", "0.7"}}));
    zip.run(2);
    zip.run(200, Key::space);
    EXPECT_NEAR(zip.hero().x, 96 + 295, 10);

    Play lift(TestRoom().place<Hook_vert>({96, 40}, {{"height", "100"}}));
    lift.run(2);
    lift.run(120, Key::space);
    // The lift is placed by its top: it starts at 40 + 100 = 140 and rises to 40, where the hero
    // hangs 32 pixels below it, at 72.
    EXPECT_NEAR(lift.hero().y, 72, 2);
}

TEST(Rides, AZipLineComesBackOnceHeIsFarAwayAndRidesTheSameAgain) {
    Play play(
        TestRoom(Room::Level_practice, 1280).place<Hook_horiz>({96, 140}, {{"dir", "right"}, {"strength", "0.7"}}));
    play.run(2);
    play.run(200, Key::space);
    const Object& hook = play.the(type_of<Hook_horiz>());
    const double first_ride = hook.x;
    // Makes sure that there was a real ride, or two hooks that never moved would agree below.
    ASSERT_GT(first_ride, 380);
    play.tap(Key::down);
    play.run(120, Key::right);
    play.run(1);
    EXPECT_NEAR(hook.x, 96, 0.01);
    ASSERT_TRUE(play.until([&] { return play.hero().x < 97; }, Key::left, 400));
    play.run(1);
    play.run(200, Key::space);
    EXPECT_NEAR(hook.x, first_ride, 0.01) << "with the same strength and way";
    // The hook must return as the same one: a second hangblock would mean that coming back had
    // made another to hang from.
    EXPECT_EQ(play.game.count<hangblock>(), 1);
    EXPECT_EQ(play.hero().attack, attack_hang);
}

TEST(Rides, ALiftLeftFarBehindDropsBackWithoutWaitingForItsSwing) {
    Play play(TestRoom(Room::Level_practice, 1280).place<Hook_vert>({96, 40}, {{"height", "100"}}));
    const Object& lift = play.the(type_of<Hook_vert>());
    play.run(2);
    ASSERT_TRUE(play.until([&] { return lift.y <= 40; }, Key::space, 120));
    play.tap(Key::down);
    ASSERT_NE(play.hero().attack, attack_hang);
    // Moved at once rather than walked, so that the lift is left behind while it is still at the
    // top. It then has 3 frames to be back down.
    play.hero().move_to({900, TestRoom::floor_y});
    play.run(3);
    EXPECT_EQ(lift.y, 140) << "back at the bottom while its swing at the top would still run";
}

TEST(Rides, WaterfallSweepsHimOverItsEdgeAndLetsGo) {
    Play play(TestRoom().place<Waterfall>({160, 60}));
    play.drop_hero_at({170, 55});
    ASSERT_TRUE(play.until([&] { return play.hero().x > 280; }, {}, 40));
    // Still near the top of the fall at 60, so he was carried sideways over the edge and did not
    // drop first.
    EXPECT_LT(play.hero().y, 70);
    EXPECT_TRUE(play.until([&] { return play.hero().grounded() && play.hero().blocked == blocked_free; }, {}, 60));
}

}  // namespace
}  // namespace acornaut
