// Carried things, containers, switches and springs, worked by the real hero.
#include "support/play.h"
#include "world/carried/pickup.h"

namespace acornaut {

class Checkpoint;
class Chest;
class Mushroom;
class Spring;
class Suprise;
class Switch;
class Trapdoor;
class Vine;
class planting_ground;

namespace {

constexpr double floor_y = TestRoom::floor_y;

TEST(Carried, ThrownKeyBeatsAnEnemyAndLaterGoesHome) {
    Play play(TestRoom().place<pickup>({200, floor_y}).place<Mushroom>({250, floor_y}));
    play.the<pickup>().throw_at(4, -3);
    play.run(40);
    EXPECT_FALSE(play.game.exists<Mushroom>());
    play.run(155);
    EXPECT_NE(play.the<pickup>().x, 200);
    play.run(10);
    EXPECT_EQ(play.the<pickup>().x, 200);
}

TEST(Containers, KeyChestIsSpentOnlyOnceItsKeyHasOpenedTheBox) {
    Play play(TestRoom()
                  .place<Chest>({160, floor_y}, {{"invitem", "key"}})
                  .place<Suprise>({300, floor_y}, {{"item", "Spring"}}));
    const std::string chest = get_saveid({160, floor_y}, play.game.room());
    play.drop_hero_at({160, 150});
    ASSERT_TRUE(play.until([&] { return play.game.exists<pickup>(); }));
    play.run(60);
    EXPECT_FALSE(play.global.save.holds(chest));

    play.hero().carry(play.the<pickup>());
    ASSERT_TRUE(play.until([&] { return play.game.exists<Spring>(); }, Key::right));
    EXPECT_TRUE(play.global.save.holds(chest));
    EXPECT_FALSE(play.game.exists<pickup>());
}

TEST(Beanstalk, HasALadderForEveryPieceButItsTipAndAtLeastOne) {
    for (const auto& [height, ladders] : {std::pair{"6", 5}, {"0", 1}}) {
        Play play(TestRoom().place<planting_ground>({200, floor_y}, {{"height", height}}).place<pick_seed>({200, 190}));
        play.run(300);
        EXPECT_EQ(play.game.count<ladder>(), ladders) << height;
    }
}

TEST(Switches, ButtonOpensOnlyTheNearestTrapdoorWhichCanBeShutAgain) {
    Play play(TestRoom()
                  .place<Switch>({160, floor_y}, {{"object", "Trapdoor"}, {"xpos", "240"}, {"ypos", "96"}})
                  .place<Trapdoor>({240, 96})
                  .place<Trapdoor>({320, 96}));
    play.drop_hero_at({160, 170});
    play.run(40);
    EXPECT_FALSE(play.game.at_point<block>({256, 100}));
    EXPECT_TRUE(play.game.at_point<block>({336, 100}));

    static_cast<Actor&>(play.the(type_of<Trapdoor>())).active = 0;
    play.run(10);
    EXPECT_TRUE(play.game.at_point<block>({240, 100}));
}

TEST(LevelMemory, AnOpenedChestAndAPressedButtonStaySoAfterADeath) {
    Play play(TestRoom()
                  .place<Chest>({160, floor_y}, {{"coins", "3"}})
                  .place<Switch>({300, floor_y}, {{"object", "Trapdoor"}, {"xpos", "400"}, {"ypos", "96"}})
                  .place<Trapdoor>({400, 96})
                  .place<Checkpoint>({560, floor_y}));
    play.drop_hero_at({160, 150});
    play.run(90);
    const int paid = play.global.money;
    ASSERT_GT(paid, 0);
    play.drop_hero_at({300, 170});
    play.run(40);
    ASSERT_FALSE(play.game.at_point<block>({416, 100}));
    play.drop_hero_at({560, 180});
    play.run(30);

    play.die_and_return();
    play.run(60);
    EXPECT_EQ(play.global.money, paid);
    EXPECT_FALSE(play.game.at_point<block>({416, 100})) << "the button opens its trap door again";
    EXPECT_EQ(static_cast<Actor&>(play.the(type_of<Switch>())).active, 1);
    play.drop_hero_at({160, 150});
    play.run(90);
    EXPECT_EQ(play.global.money, paid) << "an opened chest pays once";
}

TEST(Springs, ThrowTheHeroAsHighAsRoomsRelyOn) {
    for (const auto& [spring, rise] : {std::pair{type_of<Spring>(), 176}, {type_of<Vine>(), 105}}) {
        Play play(TestRoom().place(spring, {160, floor_y}));
        play.drop_hero_at({160, 160});
        ASSERT_TRUE(play.until([&] { return play.hero().velocity.y() < 0; }));
        const double from = play.hero().y;
        ASSERT_TRUE(play.until([&] { return play.hero().velocity.y() >= 0; }));
        EXPECT_NEAR(from - play.hero().y, rise, 2) << spring->name;
    }
}

}  // namespace
}  // namespace acornaut
