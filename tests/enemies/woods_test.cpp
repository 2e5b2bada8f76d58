#include "core/contracts/enemy.h"
#include "core/terrain/blocks.h"
#include "support/play.h"

namespace acornaut {

class LooseCoin;
class Pumpkin;
class PumpkinTop;
class Rabbit;
class Wolf;

namespace {

constexpr double floor_y = TestRoom::floor_y;

/// A pumpkin far enough ahead that it bursts without the hero in the way, waited on until its top can be stood on.
struct Burst {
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
    EXPECT_FALSE(play.game.exists<owblock>());
    EXPECT_TRUE(play.until([&] { return !play.game.exists<PumpkinTop>(); }, {}, 200));
    EXPECT_TRUE(play.game.exists<Pumpkin>());
}

TEST(Woods, APumpkinEndedInMidBurstTakesItsTopWithIt) {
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
            play.hero().velocity.set(0, 5);
            play.run(1);
            ASSERT_LT(play.hero().velocity.y(), 0);
            EXPECT_EQ(rabbit.life, 600);
        } else {
            rabbit.wound(10);
        }
        play.run(5);
        ASSERT_TRUE(play.game.exists<Rabbit>());
        if (caught) {
            rabbit.capture();
            play.run(60);
            EXPECT_FALSE(play.game.exists<Wolf>());
            rabbit.life = 0;  // Its captor lets go.
        }
        EXPECT_TRUE(play.until([&] { return play.game.exists<Wolf>(); }, {}, 120));
        EXPECT_FALSE(play.game.exists<Rabbit>());
    }
}

}  // namespace
}  // namespace acornaut
