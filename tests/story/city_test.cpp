#include "core/speech/dialog.h"
#include "sprites/story/city/cassy.h"
#include "story/city/cassy.h"
#include "story/city/van.h"
#include "support/play.h"

namespace acornaut {

class Greatfairy;

namespace {

TEST(City, CassyHopsOffARoofAndLandsOnTheLedgeBelow) {
    Play play(TestRoom()
                  .fill<block>({0, 160}, 160, 80)
                  .fill<owblock>({224, 176}, 96)
                  .place<Cassy>({100, 160})
                  .hero_at({400, 208}));
    auto& cassy = play.the<Cassy>();
    cassy.velocity.set_x(3.5);
    double highest = cassy.y;
    ASSERT_TRUE(play.until([&] {
        highest = std::min(highest, cassy.y);
        return cassy.x > 224 && cassy.grounded();
    }));
    EXPECT_LT(highest, 160 - 40) << "she hops rather than drops";
    EXPECT_EQ(cassy.y, 176);
    cassy.velocity.set_x(0);
    play.run(2);
    EXPECT_EQ(cassy.sprite, Sprite::s_cassy);
    EXPECT_EQ(cassy.y, 176);
}

TEST(City, TheVanHonksRacesPastAndFreesTheFairy) {
    Play play(TestRoom(Room::Level_6a, 1200).place<Van>({200, 208}).hero_at({500, 140}).fill<block>({480, 140}, 400));
    auto& van = play.the<Van>();
    EXPECT_FALSE(van.visible);
    play.run(10, Key::right);
    EXPECT_EQ(van.index, Van::Index::horn);
    EXPECT_EQ(play.heard(Sound::sound_horn), 1);
    play.run(20);
    EXPECT_TRUE(van.visible);
    EXPECT_EQ(van.velocity.x(), Van::top_speed);
    EXPECT_TRUE(play.game.exists<Greatfairy>());

    ASSERT_TRUE(play.until([&] { return play.game.exists<dialog>(); }, Key::right, 200));
    play.read_dialog();
    ASSERT_TRUE(play.until([&] { return !play.game.exists<Van>(); }, {}, 200));
    EXPECT_FALSE(play.game.exists<Greatfairy>());
    EXPECT_EQ(play.global.musicname, Sound::music_caves);
    EXPECT_FALSE(play.hero().dead());
}

TEST(City, TheVanKillsOnTheRoadOnly) {
    for (const auto& [room, kills] : {std::pair{Room::Level_6a, true}, {Room::Level_6e, false}}) {
        Play play(TestRoom(room).place<Van>({140, 208}));
        play.run(10);
        EXPECT_EQ(play.hero().dead() || play.global.health == 0, kills);
    }
}

}  // namespace
}  // namespace acornaut
