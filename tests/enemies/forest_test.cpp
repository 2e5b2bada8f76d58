/*
 * Puts forest enemies and a hero at chosen distances and checks who notices whom, who gets hurt
 * and what a defeat pays. The tests move the hero with drop_hero_at to switch an enemy between
 * rest and attack, then compare its speed or exact position.
 */
#include "core/contracts/enemy.h"
#include "core/effects/remains.h"
#include "support/play.h"

namespace acornaut {

class LooseCoin;
class Mushroom;
class Pumpkin;
class Spikefrog;
class Sprout;
class Squirrel;
class Totem;

namespace {

constexpr double floor_y = TestRoom::floor_y;

// Stops at the first hit, or gives false once the frames are used up. It does not refill health,
// so call it only while the hero is unhurt.
bool gets_hurt(Play& play, int within) {
    return play.until([&] { return play.global.health < normal_health; }, {}, within);
}

TEST(Forest, ATotemShootsTheWayItFacesAndBarsTheRoad) {
    for (const int facing : {-1, 1}) {
        Play play(TestRoom().place<Totem>({224, floor_y}, {}, {facing, 1}));
        EXPECT_EQ(gets_hurt(play, 60), facing < 0);
        play.run(90, Key::right);
        EXPECT_LT(play.hero().x, facing < 0 ? 208 : 224);
    }
}

TEST(Forest, ASproutChasesAHeroOnItsLevelAndThenCalmsDown) {
    Play play(TestRoom().fill<owblock>({64, 128}, 64).place<Sprout>({300, floor_y}));
    play.run(5);
    EXPECT_DOUBLE_EQ(play.the<enemy>().velocity.x(), -2.5);
    // On top of the platform the hero is off the sprout's level, which ends the chase: the speed
    // falls from 2.5 to 1.
    play.drop_hero_at({96, 120});
    play.run(55);
    EXPECT_DOUBLE_EQ(play.the<enemy>().velocity.x(), -1);
}

TEST(Forest, ASproutMetTooCloseToRunWalksOnAtItsOwnSpeedAfterTheChase) {
    Play play(TestRoom().fill<owblock>({64, 128}, 64).hero_at({292, floor_y}).place<Sprout>({300, floor_y}));
    play.run(1);
    EXPECT_DOUBLE_EQ(play.the<enemy>().velocity.x(), -1);
    play.drop_hero_at({96, 120});
    play.run(55);
    // Here the speed never rose to 2.5. Ending the chase by taking 1.5 off would turn -1 into 0.5
    // and send the sprout backward, so the walking speed must come out the same.
    EXPECT_DOUBLE_EQ(play.the<enemy>().velocity.x(), -1);
}

TEST(Forest, ASquirrelKeepsToItsBranchAndBombsAHeroUnderIt) {
    Play play(TestRoom().fill<owblock>({144, 112}, 128).place<Squirrel>({250, 112}));
    EXPECT_FALSE(gets_hurt(play, 150));
    // The branch spans 144 to 272, so 152 is just inside its left end.
    EXPECT_NEAR(play.the<enemy>().x, 152, 6);
    play.drop_hero_at({210, floor_y - 1});
    EXPECT_TRUE(gets_hurt(play, 400));
}

TEST(Forest, ASpikefrogHuntsOnlyInItsBog) {
    const Point lair{2560, floor_y};
    Play play(TestRoom(Room::Level_2c, 3200).hero_at({2340, floor_y}).place<Spikefrog>(lair));
    play.run(150);
    // The hero is 220 pixels away and is ignored; at 2450, 110 away, he is hunted. The comparison
    // is exact, so the frog must later come back to the very spot it left.
    EXPECT_EQ(play.the<enemy>().position(), lair);

    play.drop_hero_at({2450, floor_y - 1});
    EXPECT_TRUE(gets_hurt(play, 600));

    play.drop_hero_at({2720, floor_y - 1});
    play.run(150);
    EXPECT_EQ(play.the<enemy>().position(), lair);

    // Vanishing is not a defeat: no remains, no coin and no kill counted.
    play.the<enemy>().vanish();
    play.run(2);
    EXPECT_FALSE(play.game.exists<enemydie>());
    EXPECT_FALSE(play.game.exists<LooseCoin>());
    EXPECT_EQ(play.global.statkills, 0);
}

TEST(Forest, ASpikefrogLeapingAtAWallStopsAFewPixelsShortOfIt) {
    // Its box ends 6 pixels before the wall, and its leap would carry it 4 pixels a frame.
    Play play(TestRoom(Room::Level_2c, 3200)
                  .hero_at({2510, floor_y})
                  .fill<block>({2464, floor_y - 64}, 16, 64)
                  .place<Spikefrog>({2450, floor_y}));
    const enemy& frog = play.the<enemy>();
    ASSERT_TRUE(play.until([&] { return frog.velocity.y() < 0; }, {}, 100));
    // Checked on every frame of the leap, since a look at the end alone would miss a frog that
    // moved and came back.
    for (int frame = 0; frame < 20; ++frame) {
        play.run(1);
        ASSERT_EQ(frog.x, 2450);
    }
}

TEST(Forest, InTheFireModeOnlyTheBurnSparesASpikefrogOrAPumpkinItsPay) {
    // Ended by something that leaves no blink, such as a crate or a captor: a plain enemy is taken for burnt, but the
    // spiny frog and the pumpkin of the haunted woods are paid for unless the hero touched them.
    for (const TypeId type : {type_of<Mushroom>(), type_of<Spikefrog>(), type_of<Pumpkin>()}) {
        SCOPED_TRACE(type->name);
        const bool paid = type != type_of<Mushroom>();
        Play play(TestRoom().place(type, {400, floor_y}));
        play.global.score1 = 206;
        play.global.hyper = hyper_burning;
        // Life is set directly instead of through wound or strike, so that no hit by the hero is
        // involved.
        play.the<enemy>().life = 0;
        play.run(2);
        EXPECT_FALSE(play.game.exists<enemy>());
        EXPECT_EQ(play.game.exists<enemydie>(), paid);
        EXPECT_EQ(play.game.exists<LooseCoin>(), paid);
        EXPECT_EQ(play.global.statkills, paid ? 1 : 0);
    }
}

}  // namespace
}  // namespace acornaut
