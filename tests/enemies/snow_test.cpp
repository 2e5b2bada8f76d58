/*
 * Checks the snow enemies through what they do to the hero and his belongings: theft, pounces,
 * bombs and pursuit. Most outcomes are read from play.global, such as health, items, weapons and
 * the kill count, or from whether a type of object exists in the room. Several tests hold a
 * reference to an enemy, which is good only while that enemy lasts.
 */
#include "core/contracts/enemy.h"
#include "sprites/enemies/snow/sabre.h"
#include "support/play.h"

namespace acornaut {

class Icecrystal;
class Penguin;
class Santa_caller;
class Santa_present;
class Santasled;
class pick_penguin;
class Sabre;
class Snowman;
class Thief;
class item_bubble;

namespace {

TEST(SnowEnemies, ThiefTakesAnArmfulInsteadOfHealth) {
    Play play(TestRoom().place<Thief>({140, 208}));
    play.global.weapons[0] = {Kind::acorns, 11};
    play.run(40);
    // An armful is 10: 11 acorns leave 1, and health stays whole because something was taken.
    EXPECT_EQ(play.global.weapons[0].ammunition, 1);
    EXPECT_EQ(play.global.health, normal_health);
}

/// The first item, unless he takes ammunition from the first weapon slot, whichever is current. Only a hero with
/// nothing to take is hurt.
TEST(SnowEnemies, TheThiefTakesTheFirstItemOrTheFirstArmful) {
    constexpr ItemSlots no_items{Kind::no_item, Kind::no_item, Kind::no_item};
    // In the first row the heart is taken from the second slot and the shield stays. In the second
    // the 10 acorns go although gun points at slot 1, and the 5 thunder move down into slot 0. In
    // the third there is nothing to take, so the hero is hurt.
    const struct {
        ItemSlots items;
        WeaponSlot first, second;
        int gun;
        ItemSlots items_left;
        WeaponSlot first_left;
        bool hurt;
    } cases[]{
        {{Kind::no_item, Kind::heart, Kind::shield},
         {},
         {},
         0,
         {Kind::no_item, Kind::no_item, Kind::shield},
         {},
         false},
        {no_items, {Kind::acorns, 10}, {Kind::thunder, 5}, 1, no_items, {Kind::thunder, 5}, false},
        {no_items, {}, {}, 0, no_items, {}, true},
    };
    int row = 0;
    for (const auto& [items, first, second, gun, items_left, first_left, hurt] : cases) {
        SCOPED_TRACE(row++);
        Play play(TestRoom().place<Thief>({140, TestRoom::floor_y}));
        play.global.items = items;
        play.global.weapons[0] = first;
        play.global.weapons[1] = second;
        play.global.gun = gun;
        play.run(40);
        EXPECT_EQ(play.global.items, items_left);
        EXPECT_EQ(play.global.weapons[0].kind, first_left.kind);
        EXPECT_EQ(play.global.weapons[0].ammunition, first_left.ammunition);
        // Empty in every row: it either began empty or its weapon moved down into the first slot.
        EXPECT_EQ(play.global.weapons[1].kind, Kind::none);
        EXPECT_EQ(play.global.health < normal_health, hurt);
    }
}

/// Caught, even while he runs, he lets go of the loot at once, and only once; out of sight he is gone with it, and
/// nothing remembers him.
TEST(SnowEnemies, ACaughtThiefDropsHisLootOnceAndOneWhoGetsAwayKeepsIt) {
    for (const bool caught : {true, false}) {
        SCOPED_TRACE(caught);
        // Walled in, so that he does not run out of the room at its near end.
        Play play(TestRoom(Room::Level_practice, 1600)
                      .fill<block>({0, 0}, 16, 240)
                      .fill<block>({1584, 0}, 16, 240)
                      .place<Thief>({140, TestRoom::floor_y}));
        play.global.items[0] = Kind::heart;
        ASSERT_TRUE(play.until([&] { return play.global.items[0] == Kind::no_item; }));
        enemy& thief = play.the<enemy>();
        // Copied now, because the thief is gone by the time the save is asked about him.
        const std::string id = thief.save_id;
        if (caught) {
            thief.capture();
            play.run(2);
            EXPECT_EQ(play.game.count<item_bubble>(), 1);
            // His end after the capture must not drop the loot a second time, so the bubble count
            // below is still 1.
            thief.life = 0;
        } else {
            ASSERT_TRUE(play.until([&] { return !play.game.exists<Thief>(); }));
        }
        play.run(2);
        EXPECT_FALSE(play.game.exists<Thief>());
        EXPECT_EQ(play.game.count<item_bubble>(), caught ? 1 : 0);
        // A caught thief is remembered and counted as a kill; one who got away is neither.
        EXPECT_EQ(play.global.save.holds(id), caught);
        EXPECT_EQ(play.global.statkills, caught ? 1 : 0);
    }
}

TEST(SnowEnemies, APenguinWaddlesEitherWayButInTheTitlesParadeOnlyOn) {
    for (const Room room : {Room::Level_practice, Room::Menu}) {
        Play play(TestRoom(room).place<Penguin>({40, TestRoom::floor_y}));
        const Object& penguin = play.the(type_of<Penguin>());
        bool went_left = false;
        for (int frame = 0; frame < 3000; ++frame) {
            play.run(1);
            // Any single step to the left is kept, since the penguin may have turned round again
            // by the last frame.
            went_left |= penguin.x < penguin.previous.x;
        }
        EXPECT_EQ(went_left, room != Room::Menu);
        if (room == Room::Menu) {
            // A penguin standing still would never go left either, so it must also have covered
            // the way from 40 past 300.
            EXPECT_GT(penguin.x, 300);
        }
    }
}

TEST(SnowEnemies, SabreLeftBehindInMidRoarSniffsAgain) {
    Play play(TestRoom(Room::Level_practice, 1600).place<Sabre>({180, 208}));
    play.run(5);
    ASSERT_EQ(play.the(type_of<Sabre>()).sprite, Sprite::s_sabre_alert);
    // The hero leaves while the sabre is still in its alert sprite. On his return it must start
    // from sniffing, not carry on with the roar it was in, hence the wide room and the short runs
    // of 5 frames.
    play.drop_hero_at({1400, 200});
    play.run(5);
    play.drop_hero_at({32, 200});
    play.run(5);
    EXPECT_EQ(play.the(type_of<Sabre>()).sprite, Sprite::s_sabre_sniff);
}

TEST(SnowEnemies, ASabreThatPouncesOntoIceSkidsToAStopAndChargesAgainWithoutASecondRoar) {
    Play play(TestRoom(Room::Level_practice, 1200)
                  .fill<block_ice>({0, TestRoom::floor_y}, 1200)
                  .place<Sabre>({300, TestRoom::floor_y})
                  .hero_at({250, TestRoom::floor_y}));
    const Object& sabre = play.the(type_of<Sabre>());
    ASSERT_TRUE(play.until([&] { return sabre.sprite == Sprite::s_sabre_brake; }));
    // On ice the brake takes a while, so the test waits for the speed to run out before it counts
    // the frames of standing.
    ASSERT_TRUE(play.until([&] { return about(sabre.velocity.x(), 0); }));
    // It stands for a frame, not for a roar, and charges again.
    play.run(2);
    EXPECT_EQ(sabre.sprite, Sprite::s_sabre_run);
    EXPECT_EQ(std::abs(sabre.velocity.x()), 4);
    // One roar in the whole test: the first charge had it, the second did not.
    EXPECT_EQ(play.heard(Sound::sound_monster2), 1);
}

TEST(SnowEnemies, CrystalMovesOnlyWhileTheHeroDoes) {
    Play play(TestRoom().place<Icecrystal>({280, 150}));
    play.run(20);
    EXPECT_EQ(play.the(type_of<Icecrystal>()).x, 280);
    play.run(20, Key::right);
    EXPECT_LT(play.the(type_of<Icecrystal>()).x, 270);
}

TEST(SnowEnemies, ACrystalFollowsTheWallRoundToAHeroWhoPacesBehindIt) {
    // The wall is centred on 308. For side 1 the crystal starts at 278 and the hero at 368; for
    // side -1 they start at 338 and 248, so both ways round are tried.
    for (const int side : {1, -1}) {
        SCOPED_TRACE(side);
        Play play(TestRoom()
                      .fill<block>({300, 160}, 16, 48)
                      .place<Icecrystal>({308 - 30 * side, 196})
                      .hero_at({308 + 60 * side, 208}));
        // The crystal moves only while the hero does, so he walks 12 frames left, then 12 right,
        // for up to 240 frames. That keeps it moving while he stays behind the wall.
        const auto pace = [&] {
            for (int turn = 0; turn < 20; ++turn) {
                play.run(12, turn % 2 ? Key::right : Key::left);
                if (play.global.health < 60) return true;
            }
            return false;
        };
        EXPECT_TRUE(pace());
    }
}

TEST(SnowEnemies, SnowmanBombsReachAHeroWhoStandsStill) {
    Play play(TestRoom().place<Snowman>({190, 208}));
    EXPECT_TRUE(play.until([&] { return play.global.health < normal_health; }));
}

TEST(SnowEnemies, APenguinWaddlesHarmlesslyAndAStompStunsItIntoSomethingToCarry) {
    Play play(TestRoom().place<Penguin>({140, TestRoom::floor_y}));
    play.run(40, Key::right);
    EXPECT_EQ(play.global.health, 60);
    const Object& penguin = play.the(type_of<Penguin>());
    play.drop_hero_at({penguin.x, penguin.box().top - 4.0});
    // He starts 4 pixels above the penguin's box and falls 5 a frame, so the next frame brings him
    // onto it from above. The upward speed afterwards is the bounce of the stomp.
    play.hero().velocity.set(0, 5);
    play.run(1);
    EXPECT_LT(play.hero().velocity.y(), 0);
    // The stomp replaces the penguin with another object, so the reference to it must not be used
    // from here on, and no kill is counted.
    EXPECT_FALSE(play.game.exists<Penguin>());
    EXPECT_TRUE(play.game.exists<pick_penguin>());
    EXPECT_EQ(play.global.statkills, 0);
}

TEST(SnowEnemies, TheSledPassesOnceAndItsPresentsBlowUpOnTheGround) {
    Play play(TestRoom().place<Santa_caller>({200, 150}, {}, {4, 4}));
    play.drop_hero_at({210, 207});
    ASSERT_TRUE(play.until([&] { return play.game.exists<Santasled>(); }, {}, 30));
    EXPECT_TRUE(play.until([&] { return play.game.exists<Santa_present>(); }, {}, 30));
    EXPECT_TRUE(
        play.until([&] { return !play.game.exists<Santasled>() && !play.game.exists<Santa_present>(); }, {}, 300));
    play.drop_hero_at({220, 207});
    // The first sled had to come within 30 frames; twice that without a second one shows that the
    // caller works once.
    play.run(60);
    EXPECT_FALSE(play.game.exists<Santasled>());
}

}  // namespace
}  // namespace acornaut
