#include "sprites/enemies/snow/sabre.h"
#include "support/play.h"

namespace acornaut {

class Icecrystal;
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

TEST(SnowEnemies, CrystalMovesOnlyWhileTheHeroDoes) {
    Play play(TestRoom().place<Icecrystal>({280, 150}));
    play.run(20);
    EXPECT_EQ(play.the(type_of<Icecrystal>()).x, 280);
    play.run(20, Key::right);
    EXPECT_LT(play.the(type_of<Icecrystal>()).x, 270);
}

TEST(SnowEnemies, SnowmanBombsReachAHeroWhoStandsStill) {
    Play play(TestRoom().place<Snowman>({190, 208}));
    EXPECT_TRUE(play.until([&] { return play.global.health < normal_health; }));
}

}  // namespace
}  // namespace acornaut
