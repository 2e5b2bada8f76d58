/*
 * Runs single enemies in a small test room and checks how they move, frame by frame. Each test
 * builds its own Play, takes a reference to the placed enemy, lets frames pass with or without a
 * key held, and reads position and velocity. Y grows downward, so a negative vertical speed is a
 * leap.
 */
#include "core/contracts/enemy.h"
#include "core/terrain/blocks.h"
#include "support/play.h"

namespace acornaut {

class Eikel;
class Frog;
class Hapbloem;
class Peer;
class Runner;
class Stronk;

namespace {

constexpr double floor_y = TestRoom::floor_y;

TEST(FieldEnemies, EikelLeapsAtAHeroWhoJumpsInFrontOfIt) {
    Play play(TestRoom().place<Eikel>({160, floor_y}));
    const enemy& acorn = play.the<enemy>();
    EXPECT_TRUE(play.until([&] { return acorn.x < 130; }));
    EXPECT_EQ(acorn.velocity.y(), 0);
    EXPECT_DOUBLE_EQ(acorn.velocity.x(), -1.5);
    play.run(2, Key::space);
    EXPECT_TRUE(play.until([&] { return acorn.velocity.y() < 0; }, Key::space, 10));
    EXPECT_DOUBLE_EQ(acorn.velocity.x(), -2.5);
}

TEST(FieldEnemies, RunnerStandsAndDashesAlongItsLedgeWithoutFalling) {
    Play play(TestRoom().fill<block>({160, 120}, 96).place<Runner>({208, 120}));
    const enemy& runner = play.the<enemy>();
    bool dashed = false;
    for (int frame = 0; frame < 600; ++frame) {
        play.run(1);
        // A dash may be over long before frame 600, so one sighting in either direction is kept.
        dashed = dashed || std::abs(runner.velocity.x()) == 4;
        ASSERT_EQ(runner.y, 120);
        // The ledge runs from 160 to 256; the bounds allow 10 pixels beyond each end.
        ASSERT_TRUE(runner.x > 150 && runner.x < 266) << runner.x;
    }
    EXPECT_TRUE(dashed);
}

TEST(FieldEnemies, FrogHopsTowardTheHeroAndSlidesDownAWall) {
    Play play(TestRoom().fill<block>({48, 112}, 16, 96).place<Frog>({160, floor_y}));
    const enemy& frog = play.the<enemy>();
    ASSERT_TRUE(play.until([&] { return frog.velocity.y() < 0; }, {}, 100));
    EXPECT_LT(frog.velocity.x(), -2);
    EXPECT_GT(frog.velocity.x(), -4);
    EXPECT_LE(frog.velocity.y(), -6);
    EXPECT_GT(frog.velocity.y(), -9);
    play.drop_hero_at({40, 100});
    // The wall fills x 48 to 64. No sideways speed while off the ground, left of 80, means the
    // frog is held against its right face.
    EXPECT_TRUE(play.until([&] { return frog.x < 80 && frog.velocity.x() == 0 && !frog.grounded(); }, {}, 600));
}

TEST(FieldEnemies, PeerDropsOnTheHeroAndFloatsBackUp) {
    Play play(TestRoom().place<Peer>({140, 120}));
    const enemy& pear = play.the<enemy>();
    ASSERT_TRUE(play.until([&] { return pear.y == floor_y; }));
    EXPECT_TRUE(play.until([&] { return pear.y <= 120 && pear.velocity.x() != 0; }));
}

TEST(FieldEnemies, StronkChargesOnlyOnceTheHeroIsNear) {
    Play play(TestRoom().place<Stronk>({200, floor_y}));
    const enemy& stump = play.the<enemy>();
    play.run(60);
    EXPECT_EQ(stump.x, 200);
    play.run(16, Key::right);
    EXPECT_TRUE(play.until([&] { return stump.velocity.x() == -4; }, {}, 40));
}

TEST(FieldEnemies, HapbloemOutlivesDamageButEndsWithItsCaptor) {
    Play play(TestRoom().place<Hapbloem>({240, floor_y}));
    enemy& plant = play.the<enemy>();
    EXPECT_TRUE(plant.strike(Harm::thunder, 20));
    play.run(30);
    plant.capture();
    // Its captor may carry it anywhere, so it must last 30 frames at a far spot. Only life at zero
    // ends it, after which the reference is not used again.
    plant.move_to({600, 10});
    play.run(30);
    ASSERT_TRUE(play.game.exists<enemy>());
    plant.life = 0;
    play.run(1);
    EXPECT_FALSE(play.game.exists<enemy>());
}

}  // namespace
}  // namespace acornaut
