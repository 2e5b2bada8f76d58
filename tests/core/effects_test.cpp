/*
 * Sets off blasts, coins, earthquakes, bubbles and debris in small test rooms and checks what they
 * leave behind. An effect is started by a free function or by creating its object; the tests then
 * run some frames and read life, health, object counts, speeds or the sounds heard. Coins are
 * counted at once, without a frame between.
 */
#include "core/effects/effects.h"

#include "core/contracts/enemy.h"
#include "core/effects/remains.h"
#include "items/services.h"
#include "sprites/core/effects.h"
#include "sprites/items/shots.h"
#include "support/play.h"

namespace acornaut {

class Coin;
class Digger;
class Roller;
class Tree;
class item_coin;
class pickup_digger;

namespace {

// The type has to be an enemy's, since the result of the cast is dereferenced at once.
enemy& foe(const Play& play, TypeId type) { return *play.the(type).as<enemy>(); }

TEST(Blasts, WoundAnEnemyOnceAndSpareTheHeroOnlyWhenTheyShould) {
    Play play(TestRoom().hero_at({230, TestRoom::floor_y}).place<Tree>({262, 208}).place<Roller>({198, 208}));
    foe(play, type_of<Tree>()).life = 100;
    const int armoured = foe(play, type_of<Roller>()).life;
    Explode_nohit(play.game, {230, 200});
    play.run(3);
    // One wound takes 100 to 70. The three frames leave time for a second, which would show as 40.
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
    // A count of 1 gives one, two or three coins by chance, and over these forty seeds each of the
    // three has to turn up.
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
    // Even with a coin item in use, a count of 0 must yield nothing.
    Coins(play.game, {200, 150}, 0);
    EXPECT_EQ(play.game.count<Coin>(), 0);
}

TEST(Earthquakes, BothTakeTheLastDurationAndLeaveTheViewStill) {
    Play play;
    Shake(play.game, 200, true);
    Shake(play.game, 30);
    EXPECT_EQ(play.game.count<shaker>(), 2);
    // After 29 frames both still run, and two frames later both are gone: the first one's 200 has
    // given way to the second one's 30.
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

TEST(Debris, SlidesOnAFlatFloorWithoutTakingItForAWall) {
    // A spent acorn and a large chip of ice, each tossed along the floor and then at a wall.
    const std::pair<SpriteId, double> pieces[]{{Sprite::s_eikeltje, 1}, {Sprite::s_icepixel, 1.5}};
    for (const auto& [sprite, scale] : pieces) {
        SCOPED_TRACE(sprite->name);
        Play play(TestRoom().fill<block>({256, 160}, 16, 48));
        const auto toss = [&](Point at, double speed) -> eikel_bounce& {
            auto& piece = play.game.create<eikel_bounce>(at);
            piece.sprite = sprite;
            piece.set_scale(scale);
            piece.velocity.set(speed, -1);
            return piece;
        };
        auto& piece = toss({200, 200}, -3);
        int turns = 0;
        for (int frame = 0; frame < 60 && play.game.count<eikel_bounce>(); ++frame) {
            const double before = piece.velocity.x();
            play.run(1);
            // A negative product means that the speed changed sign. The count is asked again after
            // the frame, because the piece may have gone during it.
            if (play.game.count<eikel_bounce>() && piece.velocity.x() * before < 0) ++turns;
        }
        EXPECT_EQ(turns, 0);
        EXPECT_LE(play.heard(Sound::sound_bumpsmall), sprite == Sprite::s_eikeltje ? 3 : 0);

        const int before = play.heard(Sound::sound_bumpsmall);
        auto& thrown = toss({230, 200}, 4);
        // The wall's face is at 256, 26 pixels away, or about seven frames at 4 pixels a frame.
        ASSERT_TRUE(play.until([&] { return thrown.velocity.x() < 0; }, {}, 30));
        EXPECT_GE(play.heard(Sound::sound_bumpsmall), before + 1);
    }
}

}  // namespace
}  // namespace acornaut
