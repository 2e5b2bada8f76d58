#include <set>

#include "support/play.h"

namespace acornaut {

class Bigfish;
class Caveman;
class Cracked_Stone;
class Digger;
class Roller;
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
    std::set<double> sides;
    for (int frame = 0; frame < 500; ++frame) {
        play.run(1);
        sides.insert(spider.rotation);
        ASSERT_TRUE(spider.box().overlaps(Box{192, 96, 239, 143}.grown(2))) << frame;
    }
    EXPECT_EQ(sides.size(), 4u);
}

TEST(CaveEnemies, DiggerDrillsThroughStonesAheadAndBelow) {
    Play play(TestRoom()
                  .fill<block>({144, 128}, 96)
                  .place<Cracked_Stone>({200, 112})
                  .place<Cracked_Stone>({240, 128})
                  .place<Digger>({160, 128}));
    EXPECT_TRUE(play.until([&] { return !play.game.exists<Cracked_Stone>(); }));
}

TEST(CaveEnemies, ADiggerWhoseStoneIsTakenAwayWaitsAndWalksOn) {
    Play play(TestRoom().place<Cracked_Stone>({200, 192}).place<Digger>({170, 208}));
    const Object& digger = play.the(type_of<Digger>());
    ASSERT_TRUE(play.until([&] { return digger.velocity.x() == 0; }, {}, 100));
    play.the(type_of<Cracked_Stone>()).destroy();
    play.run(20);
    EXPECT_EQ(digger.velocity.x(), 0);
    EXPECT_TRUE(play.until([&] { return digger.velocity.x() != 0; }, {}, 40));
}

TEST(CaveEnemies, StompedRollerRollsIntoTheWater) {
    Play play(TestRoom().place<Roller>({260, 208}).place<Waters>({100, 192}).hero_at({200, 208}));
    play.drop_hero_at({256, 180});
    EXPECT_TRUE(play.until([&] { return play.global.statkills == 1; }, {}, 70));
}

TEST(CaveEnemies, UprightSquidTurnsAtItsMarkers) {
    Play play(TestRoom().place<Squid>({200, 170}).place<turnblock>({192, 112}));
    const Object& squid = play.the(type_of<Squid>());
    EXPECT_FALSE(play.until([&] { return squid.y < 128 || squid.y > 208; }));
}

TEST(CaveEnemies, BigfishSwallowsASwimmer) {
    Play play(TestRoom().place<Waters>({0, 112}, {}, {20, 6}).place<Bigfish>({200, 160}));
    EXPECT_TRUE(play.until([&] { return play.hero().dead(); }, {}, 200));
}

}  // namespace
}  // namespace acornaut
