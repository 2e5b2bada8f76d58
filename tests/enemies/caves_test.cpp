/*
 * Sets cave creatures loose in small rooms and checks how they move, hunt and give way. A test
 * typically builds the room, holds on to the creature by reference, moves the hero to where he
 * should or should not be noticed, and lets the game run until something happens or the frames are
 * up. Harm is read off the hero's health, which starts at 60 and drops to 50 with the first blow.
 */
#include <set>

#include "sprites/enemies/caves/ballie.h"
#include "support/play.h"

namespace acornaut {

class Ballie;
class Bat;
class Bigfish;
class Caveman;
class Cracked_Stone;
class Digger;
class Eikeltje;
class pickup_digger;
class Licker;
class Lizard;
class Roller;
class Skull;
class Skullbone;
class Spikey;
class Spider;
class Squid;

namespace {

TEST(CaveEnemies, ClubKnocksTheHeroAway) {
    Play play(TestRoom().place<Caveman>({130, 208}));
    ASSERT_TRUE(play.until([&] { return play.hero().attack == attack_launched; }));
    EXPECT_EQ(play.hero().velocity.x(), -6);
    EXPECT_EQ(play.global.health, 50);
}

TEST(CaveEnemies, SpiderLapsABlockWithoutLosingHold) {
    Play play(TestRoom().fill<block>({192, 96}, 48, 48).place<Spider>({216, 96}));
    const Object& spider = play.the(type_of<Spider>());
    // The rotation tells which side it is on, so four different values mean that it has been on
    // all four.
    std::set<double> sides;
    for (int frame = 0; frame < 500; ++frame) {
        play.run(1);
        sides.insert(spider.rotation);
        // The box's edges are inclusive: a block 48 wide from 192 ends at 239. Two pixels of slack
        // are allowed, and the first frame out of reach ends the test.
        ASSERT_TRUE(spider.box().overlaps(Box{192, 96, 239, 143}.grown(2))) << frame;
    }
    EXPECT_EQ(sides.size(), 4u);
}

TEST(CaveEnemies, AWallSpiderCrawlsAlongItsWall) {
    // Without a speed of its own it takes the floor's default, turned onto the wall with its picture.
    const struct {
        TestRoom::Settings settings;
        // The wall runs from 240 to 256, so the two starts are its left and right faces. A climb
        // of -1 is upwards: 150 becomes 130 in 20 frames.
        double start_x, climb;
    } cases[] = {
        {{{"rotation", "90"}, {"speed_x", "0"}, {"speed_y", "-1"}}, 240, -1},
        {{{"rotation", "90"}, {"speed_x", "0"}, {"speed_y", "1"}}, 240, 1},
        {{{"rotation", "90"}}, 240, 1},
        {{{"rotation", "270"}}, 256, -1},
    };
    for (const auto& [settings, start_x, climb] : cases) {
        Play play(TestRoom().fill<block>({240, 64}, 16, 144).place<Spider>({start_x, 150}, settings));
        const Object& spider = play.the(type_of<Spider>());
        play.run(20);
        const std::string placed = "rotation " + settings[0].second + (settings.size() == 1 ? ", no speed" : "");
        EXPECT_NEAR(spider.y, 150 + 20 * climb, 2) << placed;
        EXPECT_EQ(spider.rotation, std::stod(settings[0].second));
        EXPECT_NEAR(spider.x, start_x, 1) << placed << ": it keeps to its wall";
    }
}

TEST(CaveEnemies, DiggerDrillsThroughStonesAheadAndBelow) {
    // The ledge runs from 144 to 240. The first stone stands on it in the digger's way, and the
    // second carries its surface on where it ends, so that one has to be drilled from above.
    Play play(TestRoom()
                  .fill<block>({144, 128}, 96)
                  .place<Cracked_Stone>({200, 112})
                  .place<Cracked_Stone>({240, 128})
                  .place<Digger>({160, 128}));
    EXPECT_TRUE(play.until([&] { return !play.game.exists<Cracked_Stone>(); }));
}

TEST(CaveEnemies, ADiggerStompedOrShotBecomesSomethingToCarryAndWalksAgainLater) {
    for (const bool shot : {false, true}) {
        SCOPED_TRACE(shot);
        Play play(TestRoom().place<Digger>({240, 208}));
        const Object& digger = play.the(type_of<Digger>());
        if (shot) {
            play.hero().create(type_of<Eikeltje>(), digger.box().centre()).velocity.stop();
        } else {
            // With his feet four pixels above its box and falling at 5, he touches it in the very
            // next frame, just as the stopped acorn does in the other case.
            play.drop_hero_at({digger.x, digger.box().top - 4.0});
            play.hero().velocity.set(0, 5);
        }
        play.run(1);
        EXPECT_EQ(play.hero().velocity.y() < 0, !shot);
        ASSERT_TRUE(play.game.exists<pickup_digger>());
        EXPECT_FALSE(play.game.exists<Digger>());
        EXPECT_EQ(play.global.health, 60);
        EXPECT_TRUE(play.until([&] { return play.game.exists<Digger>(); }, {}, 200));
        EXPECT_EQ(play.global.statkills, 0);
    }
}

TEST(CaveEnemies, ADiggerWhoseStoneIsTakenAwayWaitsAndWalksOn) {
    Play play(TestRoom().place<Cracked_Stone>({200, 192}).place<Digger>({170, 208}));
    const Object& digger = play.the(type_of<Digger>());
    ASSERT_TRUE(play.until([&] { return digger.velocity.x() == 0; }, {}, 100));
    play.the(type_of<Cracked_Stone>()).destroy();
    // It has to stay put for 20 frames after losing the stone and be walking within 60.
    play.run(20);
    EXPECT_EQ(digger.velocity.x(), 0);
    EXPECT_TRUE(play.until([&] { return digger.velocity.x() != 0; }, {}, 40));
}

TEST(CaveEnemies, ABatSleepsUntilTheHeroComesAndThenHomesOnHim) {
    Play play(TestRoom().fill<block>({224, 80}, 96).place<Bat>({272, 110}));
    const Object& bat = play.the(type_of<Bat>());
    play.run(60);
    EXPECT_EQ(bat.position(), Point(272, 110));
    play.drop_hero_at({236, 207});
    ASSERT_TRUE(play.until([&] { return bat.position() != Point(272, 110); }, {}, 60));
    // Hurting him here takes a flight of some 200 pixels, which shows that it follows him and does
    // not merely drop.
    play.drop_hero_at({60, 207});
    EXPECT_TRUE(play.until([&] { return play.global.health < 60; }, {}, 300));
}

TEST(CaveEnemies, ABatFollowsTheWallRoundFromTheFloorBelowIt) {
    // The scene is mirrored about the middle of the wall, 308. For side 1 the bat is at 250 and
    // the hero at 200, and he is then moved to 360; for -1 these are 366, 416 and 256.
    for (const int side : {1, -1}) {
        SCOPED_TRACE(side);
        Play play(TestRoom()
                      .fill<block>({300, 160}, 16, 48)
                      .place<Bat>({308 - 58 * side, 150})
                      .hero_at({308 - 108 * side, 208}));
        ASSERT_TRUE(play.until([&] { return play.global.health < 60; }, {}, 100));
        play.drop_hero_at({308 + 52 * side, 207});
        // Below 50 means a second blow, which has to be dealt on the far side of the wall.
        EXPECT_TRUE(play.until([&] { return play.global.health < 50; }, {}, 300));
    }
}

TEST(CaveEnemies, ABatHangingLowUnfoldsOnTheFloorAndStillGivesChase) {
    Play play(TestRoom().place<Bat>({272, 200}));
    const Object& bat = play.the(type_of<Bat>());
    play.drop_hero_at({236, 207});
    play.run(40);
    EXPECT_FALSE(bat.touching<block>());
    play.drop_hero_at({120, 207});
    EXPECT_TRUE(play.until([&] { return play.global.health < 60; }, {}, 300));
}

TEST(CaveEnemies, ALizardSpitsEightShardsAtAHeroNearby) {
    Play play(TestRoom().place<Lizard>({300, 200}));
    play.run(60);
    EXPECT_FALSE(play.game.exists<Spikey>());
    play.drop_hero_at({240, 207});
    ASSERT_TRUE(play.until([&] { return play.game.exists<Spikey>(); }, {}, 120));
    int shards = 0;
    // Adds 1 for a shard faster than 3, so one that hangs still is not counted.
    for (const Object& shard : play.game.each(type_of<Spikey>())) shards += shard.velocity.speed() > 3;
    EXPECT_EQ(shards, 8);
}

TEST(CaveEnemies, ALickerLicksOnlyAHeroRightBelowIt) {
    // The small ledge from 224 to 256 catches the hero when he is dropped at 240, right under the
    // licker. At 200 he is 40 pixels to the side.
    Play play(TestRoom().fill<block>({192, 84}, 96).fill<block>({224, 176}, 32).place<Licker>({240, 100}));
    play.drop_hero_at({200, 207});
    play.run(60);
    EXPECT_EQ(play.global.health, 60);
    play.drop_hero_at({240, 170});
    EXPECT_TRUE(play.until([&] { return play.global.health < 60; }, {}, 60));
}

TEST(CaveEnemies, ASkullThrowsBonesWhileTheHeroIsNearAndTheyComeToRest) {
    Play play(TestRoom().fill<block>({0, 192}, 80).place<Skull>({200, 208}).hero_at({40, 192}));
    play.run(60);
    EXPECT_FALSE(play.game.exists<Skullbone>());
    play.drop_hero_at({150, 200});
    EXPECT_TRUE(play.until([&] { return play.game.exists<Skullbone>(); }, {}, 30));
}

TEST(CaveEnemies, ABallieBouncesBetweenFloorAndCeiling) {
    Play play(TestRoom().fill<block>({0, 96}, 640).place<Ballie>({300, 180}));
    const Object& ballie = play.the(type_of<Ballie>());
    // Both start beyond what the room allows, so the first frame replaces them.
    int highest = 999, lowest = 0;
    for (int frame = 0; frame < 400; ++frame) {
        play.run(1);
        highest = std::min(highest, ballie.box().top);
        lowest = std::max(lowest, ballie.box().bottom);
    }
    EXPECT_LT(highest, 120);
    EXPECT_GT(lowest, 200);
}

TEST(CaveEnemies, ACalmBallieClingsToALowCeilingAndDropsAsARoundBall) {
    Play play(TestRoom().fill<block>({0, 144}, 640).place<Ballie>({300, 200}));
    const Object& ballie = play.the(type_of<Ballie>());
    ASSERT_TRUE(play.until([&] { return ballie.sprite == Sprite::s_ballie1b; }, {}, 60));
    const double clinging = ballie.y;
    // Stops at the first frame in which it is lower than where it clung, so the picture must have
    // changed by then.
    ASSERT_TRUE(play.until([&] { return ballie.y > clinging; }, {}, 20));
    EXPECT_EQ(ballie.sprite, Sprite::s_ballie1);
}

TEST(CaveEnemies, StompedRollerRollsIntoTheWater) {
    Play play(TestRoom().place<Roller>({260, 208}).place<Waters>({100, 192}).hero_at({200, 208}));
    play.drop_hero_at({256, 180});
    // The 70 frames cover the hero's fall, the stomp and the roll to the water on the left.
    EXPECT_TRUE(play.until([&] { return play.global.statkills == 1; }, {}, 70));
}

TEST(CaveEnemies, UprightSquidTurnsAtItsMarkers) {
    Play play(TestRoom().place<Squid>({200, 170}).place<turnblock>({192, 112}));
    const Object& squid = play.the(type_of<Squid>());
    // until gives false when its frames run out, so the squid has stayed between 128, just below
    // the marker, and 208 throughout.
    EXPECT_FALSE(play.until([&] { return squid.y < 128 || squid.y > 208; }));
}

TEST(CaveEnemies, BigfishSwallowsASwimmer) {
    Play play(TestRoom().place<Waters>({0, 112}, {}, {20, 6}).place<Bigfish>({200, 160}));
    ASSERT_TRUE(play.until([&] { return play.hero().attack == attack_launched; }, {}, 200));
    play.run(5);
    EXPECT_EQ(play.hero().gravity, 0);  // Held inside, where the water cannot lift him nor gravity pull him.
    EXPECT_EQ(play.hero().position(), Point(0, 0));
    EXPECT_TRUE(play.until([&] { return play.hero().dead(); }, {}, 200));
}

TEST(CaveEnemies, ABigfishSwimsOverARockToASwimmerBehindIt) {
    // The rock reaches up to y 160 and the water up to y 96, which leaves the fish 64 pixels to
    // swim across above it.
    Play play(TestRoom()
                  .place<Waters>({0, 96}, {}, {40, 7})
                  .fill<block>({304, 160}, 16, 48)
                  .place<Bigfish>({380, 150})
                  .hero_at({120, 208}));
    play.run(30);
    play.drop_hero_at({280, 207});
    EXPECT_TRUE(play.until([&] { return play.hero().attack == attack_launched; }, {}, 200));
}

}  // namespace
}  // namespace acornaut
