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

namespace {

TEST(SnowEnemies, ThiefTakesAnArmfulInsteadOfHealth) {
    Play play(TestRoom().place<Thief>({140, 208}));
    play.global.weapons[0] = {Kind::acorns, 11};
    play.run(40);
    EXPECT_EQ(play.global.weapons[0].ammunition, 1);
    EXPECT_EQ(play.global.health, normal_health);
}

TEST(SnowEnemies, APenguinWaddlesEitherWayButInTheTitlesParadeOnlyOn) {
    for (const Room room : {Room::Level_practice, Room::Menu}) {
        Play play(TestRoom(room).place<Penguin>({40, TestRoom::floor_y}));
        const Object& penguin = play.the(type_of<Penguin>());
        bool went_left = false;
        for (int frame = 0; frame < 3000; ++frame) {
            play.run(1);
            went_left |= penguin.x < penguin.previous.x;
        }
        EXPECT_EQ(went_left, room != Room::Menu);
        if (room == Room::Menu) {
            EXPECT_GT(penguin.x, 300);
        }
    }
}

TEST(SnowEnemies, SabreLeftBehindInMidRoarSniffsAgain) {
    Play play(TestRoom(Room::Level_practice, 1600).place<Sabre>({180, 208}));
    play.run(5);
    ASSERT_EQ(play.the(type_of<Sabre>()).sprite, Sprite::s_sabre_alert);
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
    ASSERT_TRUE(play.until([&] { return about(sabre.velocity.x(), 0); }));
    // It stands for a frame, not for a roar, and charges again.
    play.run(2);
    EXPECT_EQ(sabre.sprite, Sprite::s_sabre_run);
    EXPECT_EQ(std::abs(sabre.velocity.x()), 4);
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
    for (const int side : {1, -1}) {
        SCOPED_TRACE(side);
        Play play(TestRoom()
                      .fill<block>({300, 160}, 16, 48)
                      .place<Icecrystal>({308 - 30 * side, 196})
                      .hero_at({308 + 60 * side, 208}));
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
    play.hero().velocity.set(0, 5);
    play.run(1);
    EXPECT_LT(play.hero().velocity.y(), 0);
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
    play.run(60);
    EXPECT_FALSE(play.game.exists<Santasled>());
}

}  // namespace
}  // namespace acornaut
