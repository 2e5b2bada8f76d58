/*
 * Checks what the hero gains from fruit, coins, power-ups and the characters that reward him, and
 * how tossed things bounce and come to rest. Items are either placed in the TestRoom or created in
 * the running game, and the outcome is read from the globals after a number of frames. y grows
 * downwards throughout, so a negative speed is upward. Digit 1 uses the item in slot 0, which
 * several tests load first.
 */
#include "core/speech/dialog.h"
#include "items/services.h"
#include "support/play.h"

namespace acornaut {

class Coin;
class Coin_attracted;
class Diamond;
class Fairy;
class Oneup;
class owblock;
class score_melon;
class Shadowman;
class Star_item;
class Starman;

namespace {

TEST(Fruit, FillsTheMeterAndStaysTaken) {
    // The first melon lies in the hero's way; the second is far off and out of his reach.
    Play play(TestRoom().place<score_melon>({140, 200}).place<score_melon>({400, 100}));
    // Close enough to the top that one melon under the multiplier fills the meter, which must stop
    // at full_meter.
    play.global.score1 = 195;
    play.global.items[0] = Kind::multiplyer;
    play.tap(Key::digit1);
    play.run(30, Key::right);
    EXPECT_EQ(play.global.score1, full_meter);
    EXPECT_EQ(play.global.hyper, hyper_ready);
    play.save();
    play.die_and_return();
    // The room still counts both melons, the taken one included, so its total does not shrink
    // after a death.
    EXPECT_EQ(play.game.controller().fruitcount, 2);
    play.run(30, Key::left);
    // Walking back over the first melon's place adds nothing: it stays taken.
    EXPECT_EQ(play.global.statfruit, 1);
}

TEST(Coins, BounceToRestAndVanishUnlessTheMagnetFetchesThem) {
    Play play;
    toss_coin(play.game, {200, 150}, {1, -4});
    play.run(150);
    EXPECT_EQ(play.the(type_of<Coin>()).y, TestRoom::floor_y);
    EXPECT_TRUE(play.the(type_of<Coin>()).velocity.still());
    // The coin was still there after 150 frames and has to be gone after 201.
    play.run(51);
    EXPECT_FALSE(play.game.exists<Coin>());

    play.global.items[0] = Kind::magnet;
    play.tap(Key::digit1);
    toss_coin(play.game, {200, 150}, {1, -4});
    play.run(100);
    EXPECT_EQ(play.global.money, 1);
}

TEST(Coins, AFetchedCoinFollowsTheWallRoundFromTheFloorBehindIt) {
    for (const int side : {1, -1}) {
        SCOPED_TRACE(side);
        Play play(TestRoom()
                      .fill<block>({300, 160}, 16, 48)
                      .place<Coin_attracted>({308 - 30 * side, 200})
                      .hero_at({308 + 52 * side, 208}));
        EXPECT_TRUE(play.until([&] { return play.global.money == 1; }, {}, 200));
    }
}

TEST(Collectibles, EachRewardsOnceInTheModesThatHaveIt) {
    for (const Mode mode : {Mode::normal, Mode::time, Mode::yolo}) {
        Play play;
        play.global.mode = mode;
        play.global.health = 20;
        const int lives = play.global.lives;
        for (const TypeId type : {type_of<Oneup>(), type_of<Diamond>(), type_of<Fairy>(), type_of<Star_item>()}) {
            // Stopped, so that each item stays on the hero instead of flying off.
            play.game.create(type, play.hero().beside(0, -10)).velocity.stop();
        }
        play.run(100);
        // The comparison counts as 1 or 0, so this asks for exactly one life, or none in YOLO
        // mode. The two lines after it work the same way.
        EXPECT_EQ(play.global.lives - lives, mode != Mode::yolo);
        EXPECT_EQ(play.global.bonus, mode == Mode::normal);
        EXPECT_EQ(play.global.star, mode == Mode::normal);
        EXPECT_EQ(play.global.health, normal_health);
    }
}

TEST(Oneup, BouncesHigherOffAOneWayFloorAndComesToRestSoonerOnIt) {
    /// Dropped from a height at a speed, it meets the floor at 4.5 or at 1.25 pixels a frame.
    const struct {
        bool one_way;
        // Solid ground returns half the speed: 4.5 becomes -2.25 and 1.25 becomes -0.625. A
        // one-way floor returns two thirds, so 4.5 becomes -3, but it ends the slow fall at once.
        double height, speed, rebound;
    } cases[]{{false, 10, 4, -2.25}, {true, 10, 4, -3}, {false, 3, 0.75, -0.625}, {true, 3, 0.75, 0}};
    for (const auto& [one_way, height, speed, rebound] : cases) {
        SCOPED_TRACE(one_way);
        SCOPED_TRACE(speed);
        const double floor = one_way ? 160 : TestRoom::floor_y;
        TestRoom room;
        if (one_way) room.fill<owblock>({240, floor}, 64);
        Play play(room);
        Object& life = play.game.create(type_of<Oneup>(), {256, floor - height});
        life.velocity.set(0, speed);
        // Upward speeds are negative, so the minimum is the fastest rise. Starting at 0 gives the
        // right answer for a life that never rebounds.
        double fastest_up = 0;
        for (int frame = 0; frame < 5; ++frame) {
            play.run(1);
            fastest_up = std::min(fastest_up, life.velocity.y());
        }
        EXPECT_DOUBLE_EQ(fastest_up, rebound);
        play.run(60);
        EXPECT_EQ(life.y, floor);
        EXPECT_TRUE(life.velocity.still());
    }
}

TEST(Shadowman, TakesThreeDiamondsForTheBonusStage) {
    Play play(TestRoom().place<Shadowman>({100, 208}, {{"level", "Level_2bonus"}}));
    // One short of the price: he only talks, and the hero gets his control back.
    play.global.bonus = 2;
    play.run(30);
    play.tap(Key::up);
    ASSERT_TRUE(play.game.exists<dialog>());
    play.read_dialog();
    play.run(10);
    EXPECT_TRUE(play.hero().in_control());

    play.global.bonus = 4;
    play.tap(Key::down);
    play.read_dialog();
    ASSERT_TRUE(play.until([&] { return play.game.room() == Room::Level_2bonus; }));
    // The expected count is 0, not 4 - 3 = 1: no spare diamond is carried into the bonus stage.
    EXPECT_EQ(play.global.bonus, 0);
}

TEST(Starman, BouncesTheHeroAndLeavesAtTheEndOfHisPath) {
    TestRoom room;
    // The path's points are offsets from where he is placed, so it ends at 200 + 90 = 290. It has
    // to be in the plan before Play builds the room.
    room.plan.paths["path_star1"] = Path({{0, 0}, {90, 0}}, {});
    Play play(room.place<Starman>({200, 180}));
    // 50 pixels straight above him, so that the hero lands on him in falling.
    play.drop_hero_at({200, 130});
    EXPECT_TRUE(play.until([&] { return play.hero().velocity.y() < -5; }, {}, 30));
    const Object& starman = play.the(type_of<Starman>());
    EXPECT_TRUE(play.until([&] { return about(starman.x, 290); }));
    play.run(61);
    EXPECT_FALSE(play.game.exists<Starman>());
}

}  // namespace
}  // namespace acornaut
