#include "core/effects/effects.h"

#include "core/contracts/enemy.h"
#include "items/services.h"
#include "support/play.h"

namespace acornaut {

class Coin;
class Digger;
class Roller;
class Tree;
class item_coin;
class pickup_digger;

namespace {

enemy& foe(const Play& play, TypeId type) { return *play.the(type).as<enemy>(); }

TEST(Blasts, WoundAnEnemyOnceAndSpareTheHeroOnlyWhenTheyShould) {
    Play play(TestRoom().hero_at({230, TestRoom::floor_y}).place<Tree>({262, 208}).place<Roller>({198, 208}));
    foe(play, type_of<Tree>()).life = 100;
    const int armoured = foe(play, type_of<Roller>()).life;
    Explode_nohit(play.game, {230, 200});
    play.run(3);
    EXPECT_EQ(foe(play, type_of<Tree>()).life, 70);
    EXPECT_EQ(foe(play, type_of<Roller>()).life, armoured);
    EXPECT_EQ(play.global.health, normal_health);

    Explode(play.game, play.hero().position());
    play.run(1);
    EXPECT_EQ(play.global.health, normal_health - 10);
}

TEST(Blasts, TossADiggerUpAsSomethingToCarry) {
    Play play(TestRoom().place<Digger>({250, 208}));
    play.run(1);
    Explode2(play.game, {250, 200});
    play.run(1);
    ASSERT_TRUE(play.game.first(type_of<pickup_digger>()));
    EXPECT_LT(play.game.first(type_of<pickup_digger>())->velocity.y(), -1);
}

TEST(Coins, ScatterAboutTheCountAndNoneForNothing) {
    std::set<int> scattered;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Play play(TestRoom(), {.seed = seed});
        Coins(play.game, {200, 150}, 1);
        scattered.insert(play.game.count<Coin>());
        EXPECT_EQ(play.global.totcoins, play.game.count<Coin>());
    }
    EXPECT_EQ(scattered, (std::set<int>{1, 2, 3}));

    Play play;
    play.global.items[0] = Kind::coin;
    ASSERT_TRUE(Item_use(play.game, 0));
    Coins(play.game, {200, 150}, 0);
    EXPECT_EQ(play.game.count<Coin>(), 0);
}

TEST(Earthquakes, BothTakeTheLastDurationAndLeaveTheViewStill) {
    Play play;
    Shake(play.game, 200, true);
    Shake(play.game, 30);
    EXPECT_EQ(play.game.count<shaker>(), 2);
    play.run(29);
    EXPECT_EQ(play.game.count<shaker>(), 2);
    play.run(2);
    EXPECT_EQ(play.game.count<shaker>(), 0);
    EXPECT_EQ(play.game.view.shake, Point{});
}

TEST(Bubbles, BurstAtOnceOutOfWater) {
    Play play;
    play.game.create(type_of<bubbles>(), {200, 150});
    play.run(1);
    EXPECT_FALSE(play.game.exists<bubbles>());
}

}  // namespace
}  // namespace acornaut
