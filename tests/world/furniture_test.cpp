// Carried things, containers, switches and springs, worked by the real hero.
#include "core/contracts/enemy.h"
#include "sprites/world/plants.h"
#include "support/play.h"
#include "world/carried/pickup.h"
#include "world/containers/container.h"

namespace acornaut {

// Declared without their headers: the tests only name these types to place, find or count objects.
// Whatever a test reads from one goes through a base whose header is included, such as enemy,
// Container or Actor.
class Checkpoint;
class Bandit;
class Cbelt;
class Chest;
class Coin;
class Crate;
class Flower;
class Icechest;
class Jackpot;
class Machine;
class Zeppelin;
class shop;
class Mushroom;
class Painting;
class Spring;
class Suprise;
class Switch;
class Trapdoor;
class Vine;
class Wolf;
class planting_ground;

namespace {

constexpr double floor_y = TestRoom::floor_y;

TEST(Carried, ThrownKeyBeatsAnEnemyAndLaterGoesHome) {
    Play play(TestRoom().place<pickup>({200, floor_y}).place<Mushroom>({250, floor_y}));
    play.the<pickup>().throw_at(4, -3);
    play.run(40);
    EXPECT_FALSE(play.game.exists<Mushroom>());
    // Together with the 10 frames further down this brackets the return: 40 + 155 = 195 frames
    // after the throw the key is still away, and by frame 205 it is back at exactly x 200.
    play.run(155);
    EXPECT_NE(play.the<pickup>().x, 200);
    play.run(10);
    EXPECT_EQ(play.the<pickup>().x, 200);
}

TEST(Containers, KeyChestIsSpentOnlyOnceItsKeyHasOpenedTheBox) {
    Play play(TestRoom()
                  .place<Chest>({160, floor_y}, {{"invitem", "key"}})
                  .place<Suprise>({300, floor_y}, {{"item", "Spring"}}));
    // The id is worked out from the place and the room, so it must use the very point at which the
    // chest was placed.
    const std::string chest = get_saveid({160, floor_y}, play.game.room());
    play.drop_hero_at({160, 150});
    ASSERT_TRUE(play.until([&] { return play.game.exists<pickup>(); }));
    // The key now lies loose for a second. Had the chest been recorded on opening, it would show
    // here, before the key has been of any use.
    play.run(60);
    EXPECT_FALSE(play.global.save.holds(chest));

    // Puts the key straight into his hands, so the test doesn't depend on where it landed. Holding
    // right then walks him from the chest at 160 to the box at 300.
    play.hero().carry(play.the<pickup>());
    ASSERT_TRUE(play.until([&] { return play.game.exists<Spring>(); }, Key::right));
    EXPECT_TRUE(play.global.save.holds(chest));
    EXPECT_FALSE(play.game.exists<pickup>());
}

TEST(Containers, AThrownKeyBreaksAnIceChestWhichPaysAndIsRememberedAtOnce) {
    Play play(TestRoom().place<pickup>({96, floor_y}).place<Icechest>({140, floor_y}, {{"coins", "2"}}));
    const std::string chest = get_saveid({140, floor_y}, play.game.room());
    play.run(2);
    play.tap(Key::down);
    // Without the key in hand the next tap would throw nothing, and the wait below would fail for
    // the wrong reason.
    ASSERT_TRUE(play.hero().pickedup);
    play.tap(Key::shift);
    ASSERT_TRUE(play.until([&] { return !play.game.exists<Icechest>(); }, {}, 60));
    // Asked in the very frame in which the chest is found gone, with no run in between: a chest
    // recorded any later fails here, unlike the key chest above, which waits for its key.
    EXPECT_TRUE(play.global.save.holds(chest));
    EXPECT_GT(play.game.count<Coin>(), 0);
}

TEST(Containers, ACrateFallsFromItsPoppedBlimpOntoAnEnemy) {
    Play play(TestRoom().place<Zeppelin>({300, 60}).place<Crate>({300, 95}).place<Mushroom>(
        {330, floor_y}, {{"coins", "0"}}));  // It walks under the crate.
    play.run(2);
    const enemy& foe = *play.the(type_of<Mushroom>()).as<enemy>();
    // Read before the blimp is popped, as the damage is checked as a difference from it.
    const int life = foe.life;
    play.drop_hero_at({300, 20});
    ASSERT_TRUE(play.until([&] { return !play.game.exists<Zeppelin>(); }, {}, 40));
    ASSERT_TRUE(play.until([&] { return foe.life < life; }, {}, 60));
    // The wait stops at the first frame with any loss, so this is the size of a single hit:
    // exactly 20.
    EXPECT_EQ(foe.life, life - 20);
    play.run(21);
    EXPECT_FALSE(play.game.exists<Crate>()) << "it breaks on the enemy";
}

TEST(Containers, TheBanditPaysOneRouletteAndTheFlowerItsCoinsOnce) {
    Play play(TestRoom().place<Bandit>({200, floor_y}).place<Flower>({400, floor_y}));
    play.run(2);
    play.drop_hero_at({214, 150});
    ASSERT_TRUE(play.until([&] { return play.game.exists<Jackpot>(); }, {}, 120));
    ASSERT_TRUE(play.until([&] { return !play.game.exists<Jackpot>(); }, {}, 2000));
    // The same drop as the first time, and the same 120 frames in which the first roulette had to
    // appear, so its absence means that the bandit has nothing left to pay.
    play.drop_hero_at({214, 150});
    play.run(120);
    EXPECT_FALSE(play.game.exists<Jackpot>()) << "a bandit pays once";

    play.drop_hero_at({400, 190});
    EXPECT_TRUE(play.until([&] { return play.game.exists<Coin>(); }, {}, 60));
    EXPECT_EQ(play.the(type_of<Flower>()).sprite, Sprite::s_flowerdance);
    // The first coins have to be gone before he lands again, or the last check would count them as
    // a second payment.
    play.run(300);
    ASSERT_FALSE(play.game.exists<Coin>());
    play.drop_hero_at({400, 190});
    play.run(60);
    EXPECT_FALSE(play.game.exists<Coin>()) << "it tips the hero once";
}

TEST(Containers, TheVendingMachineOpensItsShopToTheUpKey) {
    Play play(TestRoom().place<Machine>({200, floor_y}));
    play.run(2);
    play.drop_hero_at({200, 150});
    // Gives him time to come down from 150 to the machine before the key is tapped.
    play.run(30);
    play.tap(Key::up);
    play.run(2);
    EXPECT_TRUE(play.game.exists<shop>());
}

/// Rooms lean on these: the mansion's wolves, and the boxes and chests that they say nothing about.
TEST(Containers, WhatTheRoomLeavesUnsetIsAMushroomAWolfOrNothing) {
    {
        // The box is given no item, yet it still takes a carried key to open it. Each case has a
        // Play of its own, so nothing carries over from one to the next.
        Play play(TestRoom().place<pickup>({250, floor_y}).place<Suprise>({300, floor_y}));
        play.run(2);
        play.hero().carry(play.the<pickup>());
        EXPECT_TRUE(play.until([&] { return play.game.exists<Mushroom>(); }, Key::right)) << "from the box";
    }
    {
        Play play(TestRoom().place<Painting>({200, 180}));
        EXPECT_TRUE(play.until([&] { return play.game.exists<Wolf>(); }, Key::right, 200)) << "from the painting";
    }
    {
        Play play(TestRoom().place<Chest>({160, floor_y}));
        play.drop_hero_at({160, 150});
        ASSERT_TRUE(play.until([&] { return static_cast<Container&>(play.the(type_of<Chest>())).opened; }, {}, 60));
        // The lid is already open here. The extra frames give a late coin, item or weapon time to
        // turn up before the checks for nothing.
        play.run(60);
        EXPECT_FALSE(play.game.exists<Coin>());
        EXPECT_EQ(play.global.money, 0);
        EXPECT_EQ(play.global.items[0], Kind::no_item);
        EXPECT_EQ(play.global.weapons[0].kind, Kind::none);
    }
}

TEST(Conveyor, CarriesWhatStandsOnItOnePixelAFrame) {
    Play play(TestRoom().place<Cbelt>({160, floor_y - 16}).place<pickup>({190, floor_y - 16}));
    play.run(2);
    play.drop_hero_at({170, floor_y - 20});
    play.run(20);
    // Measured only after 20 frames, so that his fall onto the belt is over and the 10 frames that
    // follow hold nothing but the belt's own motion.
    const double hero = play.hero().x, key = play.the<pickup>().x;
    play.run(10);
    EXPECT_EQ(play.hero().x, hero + 10);
    EXPECT_EQ(play.the<pickup>().x, key + 10);
}

TEST(Beanstalk, HasALadderForEveryPieceButItsTipAndAtLeastOne) {
    // Height 6 less the tip makes 5 ladders. Height 0 would make -1 by the same sum, so there the
    // minimum of one ladder holds.
    for (const auto& [height, ladders] : {std::pair{"6", 5}, {"0", 1}}) {
        Play play(TestRoom().place<planting_ground>({200, floor_y}, {{"height", height}}).place<pick_seed>({200, 190}));
        play.run(300);
        EXPECT_EQ(play.game.count<ladder>(), ladders) << height;
    }
}

TEST(Switches, ButtonOpensOnlyTheNearestTrapdoorWhichCanBeShutAgain) {
    // The button names its door by a point, not by a reference: xpos and ypos match the first
    // trapdoor, and the second lies 80 pixels further on.
    Play play(TestRoom()
                  .place<Switch>({160, floor_y}, {{"object", "Trapdoor"}, {"xpos", "240"}, {"ypos", "96"}})
                  .place<Trapdoor>({240, 96})
                  .place<Trapdoor>({320, 96}));
    play.drop_hero_at({160, 170});
    play.run(40);
    // Both probes lie 16 pixels in from their door's x (240 + 16 and 320 + 16), so the open door
    // and the closed one are tested at the same spot.
    EXPECT_FALSE(play.game.at_point<block>({256, 100}));
    EXPECT_TRUE(play.game.at_point<block>({336, 100}));

    // Clearing active by hand stands in for whatever else may shut the door. The button has been
    // pressed already and must not force it open again.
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
    // The sum after the first opening is what both later checks compare with: once after the
    // return, and once after landing on the chest again.
    const int paid = play.global.money;
    ASSERT_GT(paid, 0);
    play.drop_hero_at({300, 170});
    play.run(40);
    ASSERT_FALSE(play.game.at_point<block>({416, 100}));
    // The checkpoint comes last, once the chest is open and the button pressed, so both changes
    // are there before he dies.
    play.drop_hero_at({560, 180});
    play.run(30);

    play.die_and_return();
    // Nobody touches the button in these frames: the door has to open from what was remembered,
    // not from a new press.
    play.run(60);
    EXPECT_EQ(play.global.money, paid);
    EXPECT_FALSE(play.game.at_point<block>({416, 100})) << "the button opens its trap door again";
    EXPECT_EQ(static_cast<Actor&>(play.the(type_of<Switch>())).active, 1);
    play.drop_hero_at({160, 150});
    play.run(90);
    EXPECT_EQ(play.global.money, paid) << "an opened chest pays once";
}

TEST(Springs, ThrowTheHeroAsHighAsRoomsRelyOn) {
    // The second number is the rise in pixels, with 2 either way allowed below.
    for (const auto& [spring, rise] : {std::pair{type_of<Spring>(), 176}, {type_of<Vine>(), 105}}) {
        Play play(TestRoom().place(spring, {160, floor_y}));
        play.drop_hero_at({160, 160});
        ASSERT_TRUE(play.until([&] { return play.hero().velocity.y() < 0; }));
        // Taken at the first upward frame, not at the drop, so the height he fell from doesn't
        // count. The top is the first frame in which he no longer rises, and as y shrinks upwards,
        // from - y is the rise.
        const double from = play.hero().y;
        ASSERT_TRUE(play.until([&] { return play.hero().velocity.y() >= 0; }));
        EXPECT_NEAR(from - play.hero().y, rise, 2) << spring->name;
    }
}

}  // namespace
}  // namespace acornaut
