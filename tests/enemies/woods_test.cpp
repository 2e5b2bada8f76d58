/*
 * Follows the haunted woods enemies through their changes of form and their attacks: a pumpkin
 * that opens and closes, a rabbit that becomes a wolf, and hunters that leap, dive or shoot.
 * Progress is mostly seen by waiting for one type of object to appear or go, with a frame limit on
 * the wait. Later checks in a test build on the stage the earlier wait reached.
 */
#include "core/contracts/enemy.h"
#include "core/terrain/blocks.h"
#include "support/play.h"

namespace acornaut {

class LooseCoin;
class Pumpkin;
class PumpkinTop;
class Rabbit;
class Raven;
class Skullsmoke;
class Smallwitch;
class Smallwitch_beam;
class Tree;
class Wolf;

namespace {

constexpr double floor_y = TestRoom::floor_y;

/// A pumpkin far enough ahead that it bursts without the hero in the way, waited on until its top can be stood on.
struct Burst {
    // The wait uses EXPECT because GoogleTest's ASSERT macros return from the function and do not
    // compile in a constructor. A pumpkin that fails to burst is therefore reported, but the test
    // using it goes on.
    Burst() : play(TestRoom().place<Pumpkin>({400, floor_y})) {
        EXPECT_TRUE(play.until([&] { return play.game.exists<owblock>(); }, {}, 300));
    }
    enemy& pumpkin() const { return play.the<enemy>(); }
    Play play;
};

TEST(Woods, APumpkinBurstsAndIsClosedByItsFallingLid) {
    Burst burst;
    Play& play = burst.play;
    ASSERT_TRUE(play.until([&] { return play.game.exists<PumpkinTop>(); }, {}, 100));
    // The block to stand on and the falling lid must not be there together: the lid takes the
    // block's place.
    EXPECT_FALSE(play.game.exists<owblock>());
    EXPECT_TRUE(play.until([&] { return !play.game.exists<PumpkinTop>(); }, {}, 200));
    EXPECT_TRUE(play.game.exists<Pumpkin>());
}

TEST(Woods, APumpkinEndedInMidBurstTakesItsTopWithIt) {
    // The three ends take separate paths, through wound, capture and vanish, and none of them may
    // leave the block hanging in the air.
    enum class End { killed, captured, removed };
    for (const End end : {End::killed, End::captured, End::removed}) {
        SCOPED_TRACE(static_cast<int>(end));
        Burst burst;
        Play& play = burst.play;
        if (end == End::killed) burst.pumpkin().wound(10);
        if (end == End::captured) burst.pumpkin().capture();
        if (end == End::removed) burst.pumpkin().vanish();
        play.run(2);
        EXPECT_FALSE(play.game.exists<owblock>());
        // Never counted nor remembered, it pays only for a kill.
        EXPECT_EQ(play.game.exists<LooseCoin>(), end == End::killed);
        EXPECT_EQ(play.global.statkills, end == End::killed ? 1 : 0);
        EXPECT_TRUE(play.global.save.entries().empty());
    }
}

/// Hurt, it changes at once; stomped, it may still be caught in the change.
TEST(Woods, ARabbitTurnsIntoAWolfEvenWhenCaughtInMidChange) {
    for (const bool caught : {false, true}) {
        SCOPED_TRACE(caught);
        Play play(TestRoom().place<Rabbit>({300, floor_y}));
        enemy& rabbit = play.the<enemy>();
        if (caught) {
            play.drop_hero_at({rabbit.x, rabbit.box().top - 4.0});
            // Falling 5 pixels from 4 above the box makes the next frame a stomp.
            play.hero().velocity.set(0, 5);
            play.run(1);
            ASSERT_LT(play.hero().velocity.y(), 0);
            EXPECT_EQ(rabbit.life, 600);
        } else {
            rabbit.wound(10);
        }
        play.run(5);
        // Five frames in, the change has begun but the rabbit is still there, which is the moment
        // to catch it.
        ASSERT_TRUE(play.game.exists<Rabbit>());
        if (caught) {
            rabbit.capture();
            play.run(60);
            // Captivity holds the change back: without it the wolf appears within 120 frames, and
            // here 60 pass with none.
            EXPECT_FALSE(play.game.exists<Wolf>());
            rabbit.life = 0;  // Its captor lets go.
        }
        EXPECT_TRUE(play.until([&] { return play.game.exists<Wolf>(); }, {}, 120));
        EXPECT_FALSE(play.game.exists<Rabbit>());
    }
}

TEST(Woods, ARabbitBeatenAsAWolfStaysBeatenAfterADeath) {
    Play play(TestRoom().place<Rabbit>({300, floor_y}));
    play.the<enemy>().wound(10);
    ASSERT_TRUE(play.until([&] { return play.game.exists<Wolf>(); }, {}, 120));
    play.the(type_of<Wolf>()).as<enemy>()->wound(30);
    play.run(60);
    // Rabbit and wolf count as one kill, made when the wolf falls.
    EXPECT_EQ(play.global.statkills, 1);
    // The save has to come after the kill, so that the reload after the death finds it on record.
    // Otherwise the rabbit could rightly be back.
    play.save();
    play.die_and_return();
    play.run(2);
    EXPECT_FALSE(play.game.exists<Rabbit>());
    EXPECT_FALSE(play.game.exists<Wolf>());
}

TEST(Woods, ATreeClimbsAStepAndHopsDownTheOtherSide) {
    Play play(TestRoom().fill<block>({192, 192}, 48).place<Tree>({300, floor_y}).hero_at({40, floor_y}));
    const enemy& tree = play.the<enemy>();
    // Being grounded matters: a tree in mid-hop could pass height 192 without standing on the
    // step.
    EXPECT_TRUE(play.until([&] { return tree.grounded() && tree.y == 192; }, {}, 120));
    // The step begins at 192, so left of 180 and on the floor means the tree has come down the far
    // side.
    EXPECT_TRUE(play.until([&] { return tree.x < 180 && tree.y == floor_y; }, {}, 120));
}

TEST(Woods, ARavenPerchesUntilTheHeroComesThenDivesAtHim) {
    Play play(TestRoom().place<Raven>({300, 120}).fill<block>({288, 120}, 32).hero_at({40, floor_y}));
    const enemy& raven = play.the<enemy>();
    play.run(60);
    // With the hero 260 pixels away it must not stir at all; he is then dropped 20 pixels to its
    // side.
    EXPECT_EQ(raven.position(), Point(300, 120));
    play.drop_hero_at({280, 207});
    EXPECT_TRUE(play.until([&] { return play.global.health < 60; }, {}, 300));
}

TEST(Woods, ASmallWitchBoltsAHeroBelowAndLeavesASting) {
    Play play(TestRoom().place<Smallwitch>({200, 100}));
    play.drop_hero_at({250, 207});  // Ahead of her: she flies right at first.
    EXPECT_TRUE(play.until([&] { return play.game.exists<Smallwitch_beam>(); }, {}, 200));
    EXPECT_TRUE(play.until([&] { return play.game.exists<Skullsmoke>(); }, {}, 100));
    EXPECT_TRUE(play.until([&] { return play.global.health < 60; }, {}, 100));
    // Bolts fly by the dozen: their burst is softer than the flames of a big moment.
    ASSERT_GE(play.heard(Sound::sound_fire), 1);
    for (const Play::Heard burst : play.each_heard(Sound::sound_fire)) EXPECT_EQ(burst.gain, 0.5);
}

TEST(Woods, AWolfLeapsAtTheHero) {
    Play play(TestRoom().place<Wolf>({300, floor_y}));
    const enemy& wolf = play.the<enemy>();
    ASSERT_TRUE(play.until([&] { return wolf.velocity.y() < 0; }, {}, 100));
    // The hero is to the left, so the leap goes 4 pixels a frame that way, with an upward speed
    // anywhere from 4 to 7.
    EXPECT_EQ(wolf.velocity.x(), -4);
    EXPECT_LE(wolf.velocity.y(), -4);
    EXPECT_GE(wolf.velocity.y(), -7);
    EXPECT_TRUE(play.until([&] { return play.global.health < 60; }, {}, 300));
}

}  // namespace
}  // namespace acornaut
